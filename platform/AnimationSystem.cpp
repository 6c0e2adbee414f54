/*
 * Keeps one list of Animations and one of Animators and steps their entries once per pass,
 * Animations first. Each component stores its own slot, so leaving and changing the busy flag need
 * no search. Outside a pass a removal closes the gap at once; during one it leaves a hole that is
 * closed when the pass ends. The pass number stamped on a component keeps it from being stepped
 * twice when it leaves and rejoins midway.
 */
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
void AnimationSystem::AddTo(std::vector<Entry<T>>& list, T& item, bool busy) {
    if (item.systemSlot_ >= 0) return;
    item.systemSlot_ = static_cast<std::int32_t>(list.size());
    list.push_back({&item, busy});
}

template <class T>
void AnimationSystem::RemoveFrom(std::vector<Entry<T>>& list, T& item, std::size_t walked) {
    if (item.systemSlot_ < 0) return;
    const auto slot = static_cast<std::size_t>(item.systemSlot_);
    item.systemSlot_ = -1;
    if (advancing_) {
        // Its turn has come (an idle Animation's too, though it was not looked
        // at): back in the list during this pass, it waits for the next one.
        if (slot < walked) item.advancedPass_ = pass_;
        // The pass walks the list by index: leave a hole, close it afterwards.
        list[slot] = Entry<T>{nullptr, false};
        holes_ = true;
        return;
    }
    // The last entry fills the gap: removing slot 1 of 4 moves the entry of slot 3 there, and its
    // stored slot has to follow.
    if (slot + 1 != list.size()) {
        list[slot] = list.back();
        list[slot].item->systemSlot_ = static_cast<std::int32_t>(slot);
    }
    list.pop_back();
}

template <class T>
void AnimationSystem::Compact(std::vector<Entry<T>>& list) {
    std::erase_if(list, [](const Entry<T>& entry) { return entry.item == nullptr; });
    // Entries behind a hole have moved down, so each stored slot is written anew.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].item->systemSlot_ = static_cast<std::int32_t>(i);
}

template <class T>
std::size_t AnimationSystem::CountListed(const std::vector<Entry<T>>& list) {
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](const Entry<T>& entry) { return entry.item != nullptr; }));
}

void AnimationSystem::Add(Animation& animation) { AddTo(animations_, animation, animation.Busy()); }
void AnimationSystem::Remove(Animation& animation) { RemoveFrom(animations_, animation, animationsWalked_); }
void AnimationSystem::Add(Animator& animator) { AddTo(animators_, animator, true); }
void AnimationSystem::Remove(Animator& animator) { RemoveFrom(animators_, animator, animatorsWalked_); }

void AnimationSystem::SetBusy(const Animation& animation, bool busy) {
    if (animation.systemSlot_ < 0) return;
    animations_[static_cast<std::size_t>(animation.systemSlot_)].busy = busy;
}

void AnimationSystem::Advance(float scaledDelta, float unscaledDelta) {
    // Counted up before any step, so the first pass is 1 and the 0 in a fresh Animator's heldPass_
    // does not match it.
    ++pass_;
    advancing_ = true;
    animationsWalked_ = 0;
    animatorsWalked_ = 0;
    // By index: event handlers may switch animated objects on (appending) or off (leaving holes).
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        animationsWalked_ = i + 1;
        // A hole has busy set to false, so it is passed over here as well.
        if (!animations_[i].busy) continue;
        Animation* animation = animations_[i].item;
        // Switched off and on again during this pass: it has had its step.
        if (animation == nullptr || animation->advancedPass_ == pass_) continue;
        animation->advancedPass_ = pass_;
        animation->Advance(scaledDelta, pass_);
    }
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        // Set before the step, so an animator that leaves during its own step already counts as
        // reached.
        animatorsWalked_ = i + 1;
        Animator* animator = animators_[i].item;
        if (animator == nullptr || animator->advancedPass_ == pass_) continue;
        animator->advancedPass_ = pass_;
        animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta,
                          pass_);
    }
    advancing_ = false;
    if (holes_) {
        holes_ = false;
        // Both lists share the one flag, so both are compacted.
        Compact(animations_);
        Compact(animators_);
    }
}

std::size_t AnimationSystem::animationCount() const { return CountListed(animations_); }

std::size_t AnimationSystem::animatorCount() const { return CountListed(animators_); }

}  // namespace platform
