#pragma once

#include <utility>

#include "core/effects/EffectRules.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Time.h"

namespace gw {

// Frames per second on a text of its own object, refreshed every
// `updateInterval` seconds of game time (so less often in slow time, and not
// in pause). It counts the real frame rate whatever the time scale: each
// frame adds the time scale over the frame's game time. A frame that moves no
// game time says nothing of the rate and is left out.
//
// The two counters differ in the text they write to; `Traits` names it:
//     using Text = ...;  // a component with `std::string text` and `Color color`
template <class Traits>
class FrameRateCounter : public platform::Behaviour {
public:
    using Text = typename Traits::Text;

    float updateInterval = 0.5f;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    platform::Ref<Text> guiText1;

    void Start() override {
        timeleft = updateInterval;
        guiText1 = GetComponent<Text>();
    }

    void Update() override {
        const float frameTime = platform::Time::deltaTime();
        if (!(frameTime > 0.0f)) return;
        timeleft -= frameTime;
        accum += platform::Time::timeScale() / frameTime;
        ++frames;
        if (timeleft > 0.0f) return;
        if (Text* text = guiText1.Get(); text != nullptr && frames > 0) {
            effects::FrameRateLabel label = effects::FrameRateLabelFor(accum / static_cast<float>(frames));
            text->text = std::move(label.text);
            text->color = label.color;
        }
        accum = 0.0f;
        frames = 0;
        timeleft = updateInterval;
    }
};

}  // namespace gw
