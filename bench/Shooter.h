#pragma once

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "bench/Hittable.h"

namespace gwbench {

// Sends "Hit" to its target from Update every frame, the way a shot reports
// what it touched. The target may be switched off; then the message is dropped.
class Shooter : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> target;
    float damage = 1.0f;

    void Update() override {
        if (platform::GameObject* object = target.Get()) object->SendMessage(Hittable::kHit, damage);
    }
};

}  // namespace gwbench
