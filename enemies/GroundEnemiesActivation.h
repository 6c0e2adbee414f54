#pragma once

#include "platform/Behaviour.h"

namespace platform {
class Collider2D;
}

namespace gw {

// The activator of a ground group: one child of the group, whose other
// children are ground enemies placed in the terrain, switched off. When the
// rig's "Spawn" collider reaches it, it switches a random number of them on,
// in order; when "EnemyKill" reaches it, the whole group goes off, activator
// and all, and stays off.
class GroundEnemiesActivation : public platform::Behaviour {
public:
    int currentTerrainInStage = 0;  // terrain count at the last "Spawn"
    int randomNumber = 0;           // members switched on at the last draw

    void OnTriggerEnter2D(platform::Collider2D& other) override;

    void ActivateGroup();
    void DeactivateGroup();
};

}  // namespace gw
