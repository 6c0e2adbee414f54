#pragma once

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace gw {

// The root of a wave template. Each child is a member whose first child flies
// the member's path (its animation's default clip). The wave starts its
// members one after another, rides up with the scrolling view so the paths
// play relative to the screen, and removes itself once member 0's path is
// over.
class EnemySpawn : public platform::Behaviour {
public:
    // Time after the last start before the wave goes, on top of member 0's path.
    static constexpr float kLinger = 0.5f;

    float timeBetweenSpawn = 0.35f;  // seconds of game time between two members' starts

    void Start() override;
    void Update() override;

private:
    platform::Routine Spawn();
};

}  // namespace gw
