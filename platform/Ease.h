#pragma once

namespace platform {

// The curves a tween can follow between its start and end values. The set and
// the shapes are the ones the tween libraries of the engine the game was
// designed for offer: Robert Penner's equations, plus a spring and a punch.
enum class EaseType {
    Linear,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    // Overshoots the end, swings back and settles on it.
    Spring,
    // A blow towards the end value that shakes out and comes back to rest at
    // the start: the end is the direction and size of the blow, not where the
    // tween stops. It peaks at about 0.6 of the way, early on.
    Punch,
};

// How a tween's clock runs once it reaches its duration.
enum class LoopType {
    // Plays once and stops at the end.
    None,
    // Starts over from the beginning.
    Loop,
    // Plays back to the beginning, then forth again, and so on.
    PingPong,
};

// The value at progress t of a tween from start to end. t is clamped to
// [0, 1] (NaN counts as 0). t = 0 gives start exactly and t = 1 gives end
// exactly, except for Punch, which is back at start at both ends. Back,
// Elastic, Spring and Punch leave the range between start and end on the way.
float Evaluate(EaseType ease, float start, float end, float t);

// Maps the time a tween has run (its delay already taken off) to the progress
// that Evaluate takes, and tells whether the tween is over. None runs once and
// finishes at the duration; Loop and PingPong never finish. Before it starts
// (elapsed below 0) the progress is 0. A duration that is not positive
// finishes at once at progress 1, whatever the loop type: a loop of no length
// has nothing to repeat.
float TweenProgress(LoopType loop, float elapsed, float duration, bool& finished);

}  // namespace platform
