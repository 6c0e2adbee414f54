#include "platform/AnimationSystem.h"

#include "platform/Engine.h"

#include <algorithm>

#include "platform/Animation.h"
#include "platform/Animator.h"

namespace platform {

AnimationSystem* AnimationSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? &engine->animation() : nullptr;
}

template <class T>
void AnimationSystem::AddTo(std::vector<T*>& list, T& item) {
    if (item.systemSlot_ >= 0) return;
    item.systemSlot_ = static_cast<std::int32_t>(list.size());
    list.push_back(&item);
}

template <class T>
void AnimationSystem::RemoveFrom(std::vector<T*>& list, T& item) {
    if (item.systemSlot_ < 0) return;
    const auto slot = static_cast<std::size_t>(item.systemSlot_);
    item.systemSlot_ = -1;
    if (advancing_) {
        // The pass walks the list by index: leave a hole, close it afterwards.
        list[slot] = nullptr;
        holes_ = true;
        return;
    }
    if (slot + 1 != list.size()) {
        list[slot] = list.back();
        list[slot]->systemSlot_ = static_cast<std::int32_t>(slot);
    }
    list.pop_back();
}

template <class T>
void AnimationSystem::Compact(std::vector<T*>& list) {
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->systemSlot_ = static_cast<std::int32_t>(i);
}

void AnimationSystem::Add(Animation& animation) { AddTo(animations_, animation); }
void AnimationSystem::Remove(Animation& animation) { RemoveFrom(animations_, animation); }
void AnimationSystem::Add(Animator& animator) { AddTo(animators_, animator); }
void AnimationSystem::Remove(Animator& animator) { RemoveFrom(animators_, animator); }

void AnimationSystem::Advance(float scaledDelta, float unscaledDelta) {
    ++pass_;
    advancing_ = true;
    // By index: event handlers may switch animated objects on (appending) or off (leaving holes).
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        Animation* animation = animations_[i];
        // Switched off and on again during this pass: it has had its step.
        if (animation == nullptr || animation->advancedPass_ == pass_) continue;
        animation->advancedPass_ = pass_;
        animation->Advance(scaledDelta, pass_);
    }
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* animator = animators_[i];
        if (animator == nullptr || animator->advancedPass_ == pass_) continue;
        animator->advancedPass_ = pass_;
        animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta,
                          pass_);
    }
    advancing_ = false;
    if (holes_) {
        holes_ = false;
        Compact(animations_);
        Compact(animators_);
    }
}

std::size_t AnimationSystem::animationCount() const {
    return static_cast<std::size_t>(std::count_if(animations_.begin(), animations_.end(),
                                                  [](const Animation* a) { return a != nullptr; }));
}

std::size_t AnimationSystem::animatorCount() const {
    return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(),
                                                  [](const Animator* a) { return a != nullptr; }));
}

}  // namespace platform
