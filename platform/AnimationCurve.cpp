#include "platform/AnimationCurve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, Interpolation interpolation)
    : interpolation_(interpolation) {
    for (const Keyframe& key : keys) AddKey(key.time, key.value);
}

void AnimationCurve::AddKey(float time, float value) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
    keys_.insert(at, Keyframe{time, value});
}

std::size_t AnimationCurve::SegmentOf(float time) const {
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    return static_cast<std::size_t>(next - keys_.begin()) - 1;
}

float AnimationCurve::Between(std::size_t before, float time) const {
    const Keyframe& from = keys_[before];
    if (interpolation_ == Interpolation::Constant) return from.value;
    const Keyframe& to = keys_[before + 1];
    const float fraction = (time - from.time) / (to.time - from.time);
    return from.value + (to.value - from.value) * fraction;
}

// A time that is not a number holds the first key, as a time before it does.
float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    return Between(SegmentOf(time), time);
}

float AnimationCurve::Evaluate(float time, std::uint32_t& segment) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Here there are two keys at least and time lies within them. A segment
    // holds the time when its key is at or before it and the next one after
    // it: the one key that the search from the start would find.
    auto holds = [&](std::size_t before) {
        return before + 1 < keys_.size() && keys_[before].time <= time && time < keys_[before + 1].time;
    };
    std::size_t before = segment;
    if (!holds(before)) {
        before = holds(before + 1) ? before + 1 : SegmentOf(time);
        segment = static_cast<std::uint32_t>(before);
    }
    return Between(before, time);
}

}  // namespace platform
