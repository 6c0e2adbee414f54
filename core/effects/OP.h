#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
}

namespace gw {

// A homing projectile: every frame it turns a fixed share of the way toward
// its target and flies on along its nose; after `autoDestroyAfter` seconds it
// blows itself up, target or not. Scene events may blow it up earlier.
class OP : public platform::Behaviour {
public:
    static constexpr const char* kExplodeSelf = "ExplodeSelf";

    platform::Ref<platform::GameObject> target;
    float speed = 0.0f;                // world units per second along its forward axis
    float autoDestroyAfter = 0.0f;     // seconds of game time
    platform::Ref<platform::GameObject> explosion;  // template of what it leaves behind
    float homingSensitivity = 0.1f;    // share of the turn taken each frame

    static void Methods(platform::MethodTable<OP>& table);

    void Start() override;
    void Update() override;

    void ExplodeSelf();

private:
    platform::Routine AutoDestroy();
    bool exploded_ = false;
};

}  // namespace gw
