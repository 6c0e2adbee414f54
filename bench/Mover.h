#pragma once

#include "platform/Behaviour.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace gwbench {

// The cheapest useful Update: drifts its object up the screen the way a shot
// or a scrolling prop does, wrapping so positions stay small however long a
// benchmark runs.
class Mover : public platform::Behaviour {
public:
    static constexpr float kTop = 10.0f;
    static constexpr float kSpan = 20.0f;

    platform::Vector3 velocity{0.0f, 3.0f, 0.0f};

    void Update() override {
        platform::Transform& t = transform();
        t.Translate(velocity * platform::Time::deltaTime());
        if (t.localPosition().y > kTop) t.SetLocalPosition(t.localPosition() - platform::Vector3{0.0f, kSpan, 0.0f});
    }
};

}  // namespace gwbench
