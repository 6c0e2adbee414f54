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
// and off do not allocate. Most legacy Animations hold clips that are not
// playing: each entry says whether its Animation has anything to do, so the
// idle ones are passed over without being looked at.
class AnimationSystem {
public:
    // The running engine's, or null when none runs.
    static AnimationSystem* Current();

    void Add(Animation& animation);
    void Remove(Animation& animation);
    // Whether a listed Animation needs its step (see Animation::Busy).
    void SetBusy(const Animation& animation, bool busy);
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
    // An animator always has its step; an Animation only when busy.
    template <class T>
    struct Entry {
        T* item = nullptr;
        bool busy = true;
    };

    template <class T>
    void AddTo(std::vector<Entry<T>>& list, T& item, bool busy);
    template <class T>
    void RemoveFrom(std::vector<Entry<T>>& list, T& item, std::size_t walked);
    template <class T>
    static void Compact(std::vector<Entry<T>>& list);
    template <class T>
    static std::size_t CountListed(const std::vector<Entry<T>>& list);

    std::vector<Entry<Animation>> animations_;
    std::vector<Entry<Animator>> animators_;
    // During a pass, how many entries of each list have been reached: one
    // that leaves after its turn has had its step, even if it was idle and so
    // not looked at.
    std::size_t animationsWalked_ = 0;
    std::size_t animatorsWalked_ = 0;
    std::uint64_t pass_ = 0;
    bool advancing_ = false;
    bool holes_ = false;  // entries left empty by removals during a pass
};

}  // namespace platform
