#pragma once

#include <array>
#include <cstddef>

#include "platform/WrapMode.h"

namespace platform {

// A stretch of clip time travelled in one step, from `from` to `to` (either
// direction). Events at `to` are crossed; an event exactly at `from` only when
// `includeFrom` (the clip starts there, or it came round to there).
// Plain values without defaults: a step sets only the spans it reports.
struct ClipSpan {
    float from;
    float to;
    bool includeFrom;
};

// One frame of a clip's clock: where its time goes, where to sample, which
// stretches of clip time it crossed, in the order travelled.
struct ClipStep {
    // A frame that passes the loop point of a very short clip many times
    // reports the first few rounds and the last; the rounds between are
    // skipped (their events do not fire).
    static constexpr std::size_t kMaxSpans = 8;

    float time = 0.0f;        // the state's new time
    float sampleTime = 0.0f;  // clip time to sample the curves at
    bool finished = false;    // a Once clip reached its end (or 0, backwards)
    bool nextInclusive = false;
    // The first `spanCount` are set; the rest are left uncleared, since every
    // playing clip takes a step each frame.
    std::array<ClipSpan, kMaxSpans> spans;
    std::size_t spanCount = 0;
};

// Advances a clip state's time by `delta` (speed already applied, negative
// plays backwards). Once and ClampForever keep time within [0, length]; Loop
// keeps it within one round, and PingPong within one back-and-forth (0 to
// twice the length, turning at the length).
ClipStep StepClipTime(WrapMode mode, float length, float time, float delta, bool includeFrom);

// Clip time shown at a state time, for the same rules.
float ClipSampleTime(WrapMode mode, float length, float time);

}  // namespace platform
