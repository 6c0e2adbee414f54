/*
 * Gives one clip's play state its starting values and answers for its name and progress, even
 * without a clip.
 */
#include "platform/AnimationState.h"

#include "platform/Animation.h"

namespace platform {

// wrapMode is declared before clip_, so it reads the parameter before the move empties it.
AnimationState::AnimationState(std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip ? clip->wrapMode() : WrapMode::Once), clip_(std::move(clip)) {
    if (clip_) playback_.Reserve(*clip_);
}

void AnimationState::SetEnabled(bool on) {
    enabled_ = on;
    if (owner_ != nullptr) owner_->UpdateBusy();
}

const std::string& AnimationState::name() const {
    static const std::string none;
    return clip_ ? clip_->name() : none;
}

float AnimationState::normalizedTime() const {
    const float l = length();
    return l > 0.0f ? time / l : 0.0f;
}

}  // namespace platform
