#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Animation;
class Animator;

// Advances every enabled Animation and Animator on an active object, once a
// frame after Update and before LateUpdate, so clips override what the frame's
// updates did to the values they animate. Components join on OnEnable and
// leave on OnDisable; their entries are reused, so pooled objects switching on
// and off do not allocate.
class AnimationSystem {
public:
    // The running engine's, or null when none runs.
    static AnimationSystem* Current();

    void Add(Animation& animation);
    void Remove(Animation& animation);
    void Add(Animator& animator);
    void Remove(Animator& animator);

    // Legacy clips and normal animators advance by scaled time; animators in
    // unscaled mode by device time (they play on in pause).
    void Advance(float scaledDelta, float unscaledDelta);
    void Advance(float scaledDelta) { Advance(scaledDelta, scaledDelta); }

    // During Advance: clips started now take their first step next frame.
    bool advancing() const { return advancing_; }
    std::uint64_t pass() const { return pass_; }

    std::size_t animationCount() const;
    std::size_t animatorCount() const;

private:
    template <class T>
    void AddTo(std::vector<T*>& list, T& item);
    template <class T>
    void RemoveFrom(std::vector<T*>& list, T& item);
    template <class T>
    static void Compact(std::vector<T*>& list);

    std::vector<Animation*> animations_;
    std::vector<Animator*> animators_;
    std::uint64_t pass_ = 0;
    bool advancing_ = false;
    bool holes_ = false;  // entries left empty by removals during a pass
};

}  // namespace platform
