#pragma once

#include "platform/Behaviour.h"

namespace gw {

// One destructible part of an enemy's shield: a main-gun shot that touches it
// is stopped, and the part goes with it. Wing and side shots and the super
// weapons pass through to the enemy behind.
class EnemyTriggerEvent : public platform::Behaviour {
public:
    void OnTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace gw
