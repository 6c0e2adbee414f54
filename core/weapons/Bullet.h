#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Vector3.h"

namespace gw {

struct BulletStatics {
    int speed = 70;  // world units per second of game time
};

// A shot of the main or the wing guns: a pair of shots that flies straight
// ahead. It waits in its pool until its gun sets `initialized`, takes off from
// the controller's fire point on its next frame, and puts itself back, whole
// again, once it has passed the top of the play area.
class Bullet : public platform::Behaviour {
    inline static ProcessStatics<BulletStatics> statics_{"Bullet"};

public:
    static constexpr int& speed = statics_.values.speed;
    static void ResetStatics() { statics_.Reset(); }

    // Where the pool's shots wait, relative to the pool.
    static constexpr platform::Vector3 kWaitingPlace{-35.0f, 0.0f, 0.0f};

    bool available = true;
    bool initialized = false;

    static void Methods(platform::MethodTable<Bullet>& table);

    void Update() override;

    // The launch effect of both shots; the templates' clip events may call it.
    void PlayBulletLaunchAnimation();
};

}  // namespace gw
