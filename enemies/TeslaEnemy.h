#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
}

namespace gw {

// The two-headed tesla goblin: once a head is lost, the goblin plays the side
// clip of the head it lost, once. Both lost in one frame count as the left.
class TeslaEnemy : public platform::Behaviour {
public:
    // Each head is found at <side>/<holder>/<head> below the goblin.
    static constexpr const char* kLeftSide = "EnemyTeslaHeadLeft";
    static constexpr const char* kRightSide = "EnemyTeslaHeadRight";
    static constexpr const char* kHeadHolder = "AnimationHolder";
    static constexpr const char* kHead = "RocketKamikazeHolder";
    static constexpr const char* kDeathLeftClip = "TeslaDeathLeft";
    static constexpr const char* kDeathRightClip = "TeslaDeathRight";

    platform::Ref<platform::GameObject> LeftPlane;
    platform::Ref<platform::GameObject> RightPlane;
    bool animPlayed = false;

    void Start() override;
    void Update() override;

private:
    // Both heads were there when the goblin started; one removed since counts as lost.
    bool headsFound_ = false;
};

}  // namespace gw
