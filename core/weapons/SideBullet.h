#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace platform {
class GameObject;
}

namespace gw {

struct SideBulletStatics {
    int speed = 35;  // world units per second of game time
};

// A pair of side shots: the right one climbs at `angle` above the horizontal,
// the left one mirrors it. The pair goes back to its pool only once both have
// left the play area at their sides; leaving it at the top is not enough.
class SideBullet : public platform::Behaviour {
    inline static ProcessStatics<SideBulletStatics> statics_{"SideBullet"};

public:
    static constexpr int& speed = statics_.values.speed;
    static void ResetStatics() { statics_.Reset(); }

    static constexpr const char* kLeftShot = "Bullet_L";
    static constexpr const char* kRightShot = "Bullet_R";
    static constexpr platform::Vector3 kLeftHolderPlace{-0.5f, 0.0f, 0.0f};
    static constexpr platform::Vector3 kRightHolderPlace{0.5f, 0.0f, 0.0f};

    bool available = true;
    bool initialized = false;
    float angle = 60.0f;  // degrees above the horizontal
    platform::Vector3 direction{};
    platform::Vector3 minusDirection{};

    // The first and second child, and the shot under each.
    platform::Ref<platform::GameObject> leftBulletHolder;
    platform::Ref<platform::GameObject> rightBulletHolder;
    platform::Ref<platform::GameObject> leftBullet;
    platform::Ref<platform::GameObject> rightBullet;

    void Start() override;
    void Update() override;

private:
    void ReturnToPool();
};

}  // namespace gw
