#pragma once

#include <optional>

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/MessageArg.h"
#include "platform/Name.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace platform {

// What a tween does, written with designated initialisers:
//   Tween::MoveTo(plane, {.y = 5.0f, .time = 0.5f, .easeType = EaseType::Linear});
// Only the axes given are driven; the others keep the value they had when the
// tween began. The defaults are those of the tween library the game's scenes
// were tuned with: one second, no delay, ease-out expo, world space.
struct TweenArgs {
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> z{};
    // Position and rotation in the parent's space instead of the world's.
    // Scale is always the object's own.
    bool isLocal = false;
    float time = 1.0f;   // seconds of game time; 0 or less jumps to the end
    float delay = 0.0f;  // before it begins, and again before each repeat of a loop
    EaseType easeType = EaseType::EaseOutExpo;
    LoopType loopType = LoopType::None;
    // Sent when the tween ends (and at the end of each round of a loop), to
    // oncompleteTarget or, when that is not set, to the tweened object.
    Name oncomplete{};
    Ref<GameObject> oncompleteTarget{};
    MessageArg oncompleteParams{};

    // All three axes at once.
    TweenArgs& SetValue(const Vector3& value) {
        x = value.x;
        y = value.y;
        z = value.z;
        return *this;
    }
};

}  // namespace platform
