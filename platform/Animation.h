#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/AnimationState.h"
#include "platform/Behaviour.h"
#include "platform/Name.h"

namespace platform {

class AnimationSystem;

// The legacy animation component: named clips on one object, one default.
//
// - Play(name) stops the object's other clips (rewinding them) and drops the
//   queue; a clip already playing plays on without rewinding; a clip not
//   playing starts from the time and speed its state holds.
// - A Once clip that reaches its end (or 0, played backwards) stops, keeps the
//   values it last applied, and its time is rewound to 0; ClampForever holds
//   its last frame and keeps playing; Loop starts over; PingPong turns back.
// - Events fire when the clip's time crosses them, either way, including
//   events at 0 and at the end.
// - A clip started before the animation phase (in Update, a routine...) takes
//   its first step in that frame's phase; one started during the phase (from
//   an event handler, or a queued clip) takes it on the next frame.
// - While the object is inactive or the component disabled nothing advances,
//   but nothing is stopped either: IsPlaying still answers true and the clip
//   goes on from where it was once the object is back. With
//   playAutomatically, every enable plays the default clip (from the start
//   unless it is still playing).
class Animation : public Behaviour {
public:
    Animation() = default;
    // A copy has the clips and settings of the original, none of its play state.
    Animation(const Animation& other);

    bool playAutomatically = true;

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    // The default clip (added if new), played by Play() and on enable.
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* clip() const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The clips in the order added (null outside 0 .. count - 1).
    const AnimationClip* GetClip(int index) const;

    bool Play();
    bool Play(Name clip);
    // Starts once every other clip of the object has completed; at once when none plays.
    bool PlayQueued(Name clip);
    void Stop();
    void Stop(Name clip);
    bool IsPlaying(Name clip) const;
    bool isPlaying() const;

    // The state of a clip; an unknown name is logged and answered with a
    // detached state that plays nothing.
    AnimationState& operator[](Name clip);
    AnimationState* GetState(Name clip);
    const AnimationState* GetState(Name clip) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    friend class AnimationState;

    void Advance(float deltaTime, std::uint64_t pass);
    void AdvanceState(AnimationState& state, float deltaTime);
    std::int32_t IndexOf(Name clip) const;
    void StartState(AnimationState& state);
    void StopState(AnimationState& state);
    bool AnyPlaying() const;
    // Something for the animation step to do: a clip playing, one switched
    // off by hand since the last step, or a queue waiting.
    bool Busy() const;
    // Tells the animation system whether this component needs its step.
    void UpdateBusy();

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::int32_t defaultState_ = -1;
    std::vector<std::int32_t> queue_;
    AnimationState missing_{nullptr};
    std::int32_t systemSlot_ = -1;
    std::uint64_t advancedPass_ = 0;
};

}  // namespace platform
