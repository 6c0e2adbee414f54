#pragma once

#include "platform/Behaviour.h"

namespace gw {

// Starts an enemy's own act when it comes into view: its first child's
// default clip plays while the enemy's renderer is seen. Out of view the clip
// stops and the first child is switched back on, ready for the next time.
// Needs a renderer on its own object.
class EnemyInstance : public platform::Behaviour {
public:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace gw
