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

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& before = *(next - 1);
    if (interpolation_ == Interpolation::Constant) return before.value;
    const float fraction = (time - before.time) / (next->time - before.time);
    return before.value + (next->value - before.value) * fraction;
}

}  // namespace platform
