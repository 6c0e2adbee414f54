#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace gwbench {

// Keeps one routine alive for as long as its object is active, waiting either
// a fixed span of game time or a single frame between resumes.
class Waiter : public platform::Behaviour {
public:
    enum class Wait { Seconds, NextFrame };

    Wait wait = Wait::Seconds;
    float period = 1.0f / 60.0f;

    void Start() override { StartRoutine(Loop()); }

    std::uint64_t resumes() const { return resumes_; }

private:
    platform::Routine Loop() {
        while (true) {
            if (wait == Wait::Seconds) {
                co_await platform::Seconds{period};
            } else {
                co_await platform::NextFrame{};
            }
            ++resumes_;
        }
    }

    std::uint64_t resumes_ = 0;
};

}  // namespace gwbench
