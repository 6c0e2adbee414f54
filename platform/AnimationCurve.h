#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// A value over clip time, given by keys. Between keys it is either the
// straight line between them or, for switches and sprite flips, the value of
// the last key passed (step). Outside the keys it holds the nearest one.
class AnimationCurve {
public:
    enum class Interpolation { Linear, Constant };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys, Interpolation interpolation = Interpolation::Linear);

    static AnimationCurve Line(float time0, float value0, float time1, float value1) {
        return {{time0, value0}, {time1, value1}};
    }
    static AnimationCurve Steps(std::initializer_list<Keyframe> keys) { return {keys, Interpolation::Constant}; }

    // Keys stay sorted by time; a key at the time of another one goes after it.
    void AddKey(float time, float value);
    float Evaluate(float time) const;
    // The same value, starting the search from `segment` (the key the last
    // evaluation of this player started from, updated here): a clip's time
    // moves a little each frame, mostly within the same pair of keys.
    float Evaluate(float time, std::uint32_t& segment) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    Interpolation interpolation() const { return interpolation_; }

private:
    // Index of the key a time between the first and the last key starts from.
    std::size_t SegmentOf(float time) const;
    float Between(std::size_t before, float time) const;

    std::vector<Keyframe> keys_;
    Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace platform
