/*
 * Plays clips through one AnimationState per clip, stepped by Advance in each animation pass.
 * StartState and StopState make the changes of play state, and each raises the state's serial_.
 * AdvanceState moves the time, samples the curves and then fires events; callbacks from either may
 * call back into this component, so it compares serial_ to notice that the state was restarted or
 * stopped meanwhile. UpdateBusy tells the animation system whether more steps are needed.
 */
#include "platform/Animation.h"

#include <algorithm>

#include "platform/ClipStep.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

Animation::Animation(const Animation& other)
    : Behaviour(other), playAutomatically(other.playAutomatically), defaultState_(other.defaultState_) {
    // States are copied in the original's order because defaultState_ is copied as an index into
    // them. Each must point to this component as its owner, not to the original.
    states_.reserve(other.states_.size());
    for (const auto& original : other.states_) {
        auto state = std::make_unique<AnimationState>(original->clip_);
        state->owner_ = this;
        state->speed = original->speed;
        state->wrapMode = original->wrapMode;
        states_.push_back(std::move(state));
    }
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    // Clips are told apart by name alone: a second clip with a known name is dropped, and SetClip
    // then makes the earlier one the default.
    if (!clip || IndexOf(clip->nameId()) >= 0) return;
    states_.push_back(std::make_unique<AnimationState>(std::move(clip)));
    states_.back()->owner_ = this;
}

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        defaultState_ = -1;
        return;
    }
    // Read before the pointer is moved into AddClip.
    const Name name = clip->nameId();
    AddClip(std::move(clip));
    defaultState_ = IndexOf(name);
}

const AnimationClip* Animation::GetClip(int index) const {
    if (index < 0 || index >= GetClipCount()) return nullptr;
    return states_[static_cast<std::size_t>(index)]->clip();
}

const AnimationClip* Animation::clip() const {
    return defaultState_ >= 0 ? states_[static_cast<std::size_t>(defaultState_)]->clip() : nullptr;
}

std::int32_t Animation::IndexOf(Name clip) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->nameId() == clip) return static_cast<std::int32_t>(i);
    }
    return -1;
}

AnimationState* Animation::GetState(Name clip) {
    const std::int32_t index = IndexOf(clip);
    return index >= 0 ? states_[static_cast<std::size_t>(index)].get() : nullptr;
}

const AnimationState* Animation::GetState(Name clip) const {
    const std::int32_t index = IndexOf(clip);
    return index >= 0 ? states_[static_cast<std::size_t>(index)].get() : nullptr;
}

AnimationState& Animation::operator[](Name clip) {
    if (AnimationState* state = GetState(clip)) return *state;
    Log::Error("animation on \"" + gameObject().name + "\" has no clip " + clip.str());
    // Reset on each miss, so values written to it after an earlier miss do not carry over. All
    // unknown names share this one object.
    missing_ = AnimationState(nullptr);
    return missing_;
}

void Animation::StartState(AnimationState& state) {
    state.enabled_ = true;
    state.running_ = true;
    // Lets an event exactly at the starting time fire. Setting lastTime_ to the current time keeps
    // AdvanceState from taking a start offset for a jump made by the game.
    state.fromInclusive_ = true;
    state.lastTime_ = state.time;
    ++state.serial_;
    AnimationSystem* system = AnimationSystem::Current();
    // A start during a pass notes that pass's number so Advance skips the state until the next
    // one. 0 means not held, so no pass may be numbered 0.
    state.heldPass_ = system != nullptr && system->advancing() ? system->pass() : 0;
    state.playback_.Bind(gameObject(), *state.clip_);
    UpdateBusy();
}

void Animation::StopState(AnimationState& state) {
    state.enabled_ = false;
    state.running_ = false;
    state.time = 0.0f;
    state.lastTime_ = 0.0f;
    state.fromInclusive_ = true;
    ++state.serial_;
    UpdateBusy();
}

bool Animation::AnyPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::Busy() const {
    // A state switched off by hand is still running_ until Advance clears it. Without that step,
    // switching it on again would skip the fresh StartState.
    return !queue_.empty() ||
           std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_ || s->running_; });
}

void Animation::UpdateBusy() {
    if (systemSlot_ < 0) return;
    if (AnimationSystem* system = AnimationSystem::Current()) system->SetBusy(*this, Busy());
}

bool Animation::Play() {
    if (defaultState_ < 0) {
        Log::Warning("animation on \"" + gameObject().name + "\" has no default clip to play");
        return false;
    }
    return Play(states_[static_cast<std::size_t>(defaultState_)]->nameId());
}

bool Animation::Play(Name clip) {
    const std::int32_t index = IndexOf(clip);
    if (index < 0) {
        Log::Error("animation on \"" + gameObject().name + "\" cannot play " + clip.str() + ": no such clip");
        return false;
    }
    queue_.clear();
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState& state = *states_[i];
        // Idle clips are left alone, since stopping them would rewind a time the game set in
        // advance. Stop() without a name does rewind them all.
        if (static_cast<std::int32_t>(i) != index && (state.enabled_ || state.running_)) StopState(state);
    }
    AnimationState& target = *states_[static_cast<std::size_t>(index)];
    if (!target.enabled_ || !target.running_) StartState(target);
    return true;
}

bool Animation::PlayQueued(Name clip) {
    const std::int32_t index = IndexOf(clip);
    if (index < 0) {
        Log::Error("animation on \"" + gameObject().name + "\" cannot queue " + clip.str() + ": no such clip");
        return false;
    }
    if (!AnyPlaying()) return Play(clip);
    // The queue holds indices, which stay valid because states are only ever appended. A clip may
    // be queued more than once, and Stop(clip) removes every entry for it.
    queue_.push_back(index);
    UpdateBusy();
    return true;
}

void Animation::Stop() {
    queue_.clear();
    for (auto& state : states_) StopState(*state);
}

void Animation::Stop(Name clip) {
    const std::int32_t index = IndexOf(clip);
    if (index < 0) return;
    std::erase(queue_, index);
    StopState(*states_[static_cast<std::size_t>(index)]);
}

bool Animation::IsPlaying(Name clip) const {
    const AnimationState* state = GetState(clip);
    return state != nullptr && state->enabled_;
}

bool Animation::isPlaying() const { return AnyPlaying(); }

void Animation::OnEnable() {
    // Registered before Play, because UpdateBusy reports nothing while systemSlot_ is negative.
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
    if (playAutomatically && defaultState_ >= 0) Play();
}

void Animation::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Remove(*this);
}

void Animation::Advance(float deltaTime, std::uint64_t pass) {
    GameObject& object = gameObject();
    // By index: a handler may add clips; states themselves never move.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        // A handler switched the object or this component off: the rest waits.
        if (!object.activeInHierarchy() || !enabled()) return;
        AnimationState& state = *states_[i];
        if (!state.enabled_) {
            state.running_ = false;  // paused by hand: binds afresh when switched back on
            continue;
        }
        if (!state.running_) {
            StartState(state);
            state.heldPass_ = 0;  // switched on by hand before the pass: steps now
        }
        // For example, a clip started by an event handler in pass 7 has heldPass_ 7 and is skipped
        // here even if its turn comes later in this loop; pass 8 steps it.
        if (state.heldPass_ == pass) continue;
        AdvanceState(state, deltaTime);
    }
    // Checked after the loop, so a clip that ended in this pass makes way at once. One entry
    // starts at a time, as the next must wait until nothing plays again.
    if (!queue_.empty() && object.activeInHierarchy() && enabled() && !AnyPlaying()) {
        const std::int32_t next = queue_.front();
        queue_.erase(queue_.begin());
        StartState(*states_[static_cast<std::size_t>(next)]);
    }
    UpdateBusy();
}

void Animation::AdvanceState(AnimationState& state, float deltaTime) {
    GameObject& object = gameObject();
    if (state.time != state.lastTime_) state.fromInclusive_ = true;  // moved by the game: starts there
    // Speed scales the step and may turn it round: a deltaTime of 0.1 at speed -2 moves the clip
    // by -0.2.
    const ClipStep step =
        StepClipTime(state.wrapMode, state.length(), state.time, deltaTime * state.speed, state.fromInclusive_);
    const std::uint32_t serial = state.serial_;
    // Stored before Sample, whose callbacks may replay or stop this state; written afterwards,
    // these values would overwrite theirs.
    state.time = step.time;
    state.lastTime_ = step.time;
    state.fromInclusive_ = step.nextInclusive;
    const AnimationClip& clip = *state.clip_;
    state.playback_.Sample(clip, step.sampleTime);
    if (state.serial_ != serial) return;  // a switched object's callback replayed or stopped it
    // Stopped and rewound before its events run, so a handler may play it again.
    if (step.finished) StopState(state);
    // Read again because StopState raises the serial itself. Entering with 4, a finished clip goes
    // to 5 and its events go on while it stays 5; a handler that plays the clip again makes it 6,
    // and the check below turns false.
    const std::uint32_t live = state.serial_;
    for (std::size_t s = 0; s < step.spanCount; ++s) {
        ClipPlayback::FireEvents(object, clip, step.spans[s], [&] {
            return state.serial_ == live && object.activeInHierarchy() && enabled();
        });
    }
}

}  // namespace platform
