#include "platform/ClipStep.h"

#include <cmath>

#include "platform/Mathf.h"

namespace platform {

namespace {

void AddSpan(ClipStep& step, float from, float to, bool includeFrom) {
    if (step.spanCount < ClipStep::kMaxSpans) step.spans[step.spanCount++] = ClipSpan{from, to, includeFrom};
}

// A time outside [0, period] is brought into one round; the ends themselves
// are kept, since "at the end" and "at the start" cross different events.
float IntoRound(float time, float period) {
    if (time >= 0.0f && time <= period) return time;
    float wrapped = std::fmod(time, period);
    if (wrapped < 0.0f) wrapped += period;
    return wrapped;
}

// Leaves room for the last rounds of a step that would report too many.
void FoldRounds(const ClipStep& step, float& remaining, float period) {
    if (step.spanCount + 3 >= ClipStep::kMaxSpans && remaining >= period) remaining = std::fmod(remaining, period);
}

void StepClamped(ClipStep& step, WrapMode mode, float length, float time, float delta, bool includeFrom) {
    const float from = Mathf::Clamp(time, 0.0f, length);
    const float to = Mathf::Clamp(from + delta, 0.0f, length);
    AddSpan(step, from, to, includeFrom);
    step.time = to;
    step.sampleTime = to;
    step.finished = mode == WrapMode::Once && ((delta > 0.0f && to >= length) || (delta < 0.0f && to <= 0.0f));
}

// Loop: the end and the start are the same moment, but an event at the end
// and one at the start both fire once per round.
void StepLoop(ClipStep& step, float length, float time, float delta, bool includeFrom) {
    float pos = IntoRound(time, length);
    float remaining = std::fabs(delta);
    bool inclusive = includeFrom;
    for (;;) {
        if (delta > 0.0f) {
            const float end = pos + remaining;
            if (end < length) {
                AddSpan(step, pos, end, inclusive);
                pos = end;
                inclusive = false;
                break;
            }
            AddSpan(step, pos, length, inclusive);
            remaining = end - length;
            pos = 0.0f;
        } else {
            const float end = pos - remaining;
            if (end > 0.0f) {
                AddSpan(step, pos, end, inclusive);
                pos = end;
                inclusive = false;
                break;
            }
            AddSpan(step, pos, 0.0f, inclusive);
            remaining = -end;
            pos = length;
        }
        // Came round: the events at the other end are next, from this step or
        // from the next one if the step stopped right on the loop point.
        inclusive = true;
        if (remaining <= 0.0f) break;
        FoldRounds(step, remaining, length);
        if (remaining <= 0.0f) break;
    }
    step.time = pos;
    step.sampleTime = pos;
    step.nextInclusive = inclusive;
}

float PingPongClipTime(float phase, float length) { return phase <= length ? phase : 2.0f * length - phase; }

// PingPong: the phase runs over [0, 2 * length]; the turning points belong to
// the half that reaches them, so their events fire once per turn.
void StepPingPong(ClipStep& step, float length, float time, float delta, bool includeFrom) {
    const float period = 2.0f * length;
    float phase = IntoRound(time, period);
    float remaining = std::fabs(delta);
    bool inclusive = includeFrom;
    for (;;) {
        if (delta > 0.0f) {
            const float halfEnd = phase < length ? length : period;
            const float end = phase + remaining;
            if (end < halfEnd) {
                AddSpan(step, PingPongClipTime(phase, length), PingPongClipTime(end, length), inclusive);
                phase = end;
                inclusive = false;
                break;
            }
            AddSpan(step, PingPongClipTime(phase, length), PingPongClipTime(halfEnd, length), inclusive);
            remaining = end - halfEnd;
            phase = halfEnd == period ? 0.0f : length;
        } else {
            const float halfStart = phase > length ? length : 0.0f;
            const float end = phase - remaining;
            if (end > halfStart) {
                AddSpan(step, PingPongClipTime(phase, length), PingPongClipTime(end, length), inclusive);
                phase = end;
                inclusive = false;
                break;
            }
            AddSpan(step, PingPongClipTime(phase, length), PingPongClipTime(halfStart, length), inclusive);
            remaining = halfStart - end;
            phase = halfStart == 0.0f ? period : length;
        }
        inclusive = false;
        if (remaining <= 0.0f) break;
        FoldRounds(step, remaining, period);
        if (remaining <= 0.0f) break;
    }
    step.time = phase;
    step.sampleTime = PingPongClipTime(phase, length);
    step.nextInclusive = inclusive;
}

}  // namespace

ClipStep StepClipTime(WrapMode mode, float length, float time, float delta, bool includeFrom) {
    ClipStep step;
    step.nextInclusive = includeFrom;
    if (!(length > 0.0f)) {
        // A clip without length is a single pose at 0.
        if (delta != 0.0f) {
            AddSpan(step, 0.0f, 0.0f, includeFrom);
            step.nextInclusive = false;
            step.finished = mode == WrapMode::Once;
        }
        return step;
    }
    if (delta == 0.0f) {
        step.time = time;
        step.sampleTime = ClipSampleTime(mode, length, time);
        return step;
    }
    step.nextInclusive = false;
    switch (mode) {
        case WrapMode::Once:
        case WrapMode::ClampForever: StepClamped(step, mode, length, time, delta, includeFrom); break;
        case WrapMode::Loop: StepLoop(step, length, time, delta, includeFrom); break;
        case WrapMode::PingPong: StepPingPong(step, length, time, delta, includeFrom); break;
    }
    return step;
}

float ClipSampleTime(WrapMode mode, float length, float time) {
    if (!(length > 0.0f)) return 0.0f;
    switch (mode) {
        case WrapMode::Loop: return IntoRound(time, length);
        case WrapMode::PingPong: return PingPongClipTime(IntoRound(time, 2.0f * length), length);
        case WrapMode::Once:
        case WrapMode::ClampForever: break;
    }
    return Mathf::Clamp(time, 0.0f, length);
}

}  // namespace platform
