#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"
#include "platform/Time.h"

// Components that clips drive and that clip events reach, shared by the
// Animation and Animator tests.
namespace gwtest {

// A tint, as sprite renderers and images have.
class Tint : public platform::Behaviour {
public:
    platform::Color color;
};

// A second class with a tint, to tell bindings by class name apart.
class Backdrop : public platform::Behaviour {
public:
    platform::Color color;
};

// A fade of its own, as canvas groups have.
class Fader : public platform::Behaviour {
public:
    float alpha = 1.0f;
};

// Something a clip switches on and off.
class Glow : public platform::Behaviour {};

// Receives clip events and writes "<label>@<frame>" lines; `onMark` lets a
// test act from inside a handler.
class Recorder : public platform::Behaviour {
public:
    static void Methods(platform::MethodTable<Recorder>& table) {
        table.Add("Mark", &Recorder::Mark)
            .Add("Count", &Recorder::Count)
            .Add("Scale", &Recorder::Scale)
            .Add("Touch", &Recorder::Touch)
            .Add("Wait", &Recorder::Wait);
    }

    void Mark(const std::string& label) {
        log.push_back(label + "@" + std::to_string(platform::Time::frameCount()));
        if (onMark) onMark(label);
    }
    void Count(int n) { log.push_back("count " + std::to_string(n)); }
    void Scale(float f) { log.push_back("scale " + std::to_string(f)); }
    void Touch(platform::GameObject& other) { log.push_back("touch " + other.name); }
    platform::Routine Wait() {
        for (;;) {
            log.push_back("wait@" + std::to_string(platform::Time::frameCount()));
            co_await platform::NextFrame{};
        }
    }

    std::vector<std::string> log;
    std::function<void(const std::string&)> onMark;
};

}  // namespace gwtest
