#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/AnimationClip.h"
#include "platform/ClipPlayback.h"
#include "platform/Name.h"
#include "platform/WrapMode.h"

namespace platform {

class Animation;

// The play state of one clip on one Animation: its clock, speed and whether it
// plays. Time and speed set here before Play are kept by Play: set the time to
// the end and the speed to -1, then Play, and the clip plays backwards.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip);

    float time = 0.0f;  // seconds of clip time; see StepClipTime for the range of each wrap mode
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Once;

    // Playing. Switched off by hand, the clip stands still where it is; back
    // on, it goes on from there on the next animation step.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);

    const std::string& name() const;
    Name nameId() const { return clip_ ? clip_->nameId() : Name{}; }
    float length() const { return clip_ ? clip_->length() : 0.0f; }
    float normalizedTime() const;
    void SetNormalizedTime(float value) { time = value * length(); }
    const AnimationClip* clip() const { return clip_.get(); }

private:
    friend class Animation;

    Animation* owner_ = nullptr;  // told when the state is switched by hand
    std::shared_ptr<const AnimationClip> clip_;
    ClipPlayback playback_;
    bool enabled_ = false;
    float lastTime_ = 0.0f;     // where the engine left `time`; another value means the game moved it
    bool fromInclusive_ = true;  // an event exactly at `time` fires on the next step
    bool running_ = false;       // bound and advancing (differs from `enabled` when the game flips it)
    std::uint32_t serial_ = 0;   // changes on every start and stop, so event dispatch can tell
    std::uint64_t heldPass_ = 0;  // started during this animation pass: first step on the next
};

}  // namespace platform
