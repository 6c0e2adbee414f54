/*
 * Runs a controller's states on one object. Advance enters the default state if none is current,
 * takes at most one transition, moves the clocks, samples the clip and fires the events crossed.
 * Play, OnEnable, Advance and TakeTransition all start a state through Enter, which caches what a
 * step needs and raises serial_. Setting a parameter only stores it and clears
 * transitionsSettled_; the transition itself waits for a later step. The values in parameters_
 * stand in the same order as the controller's parameters, so one index serves both.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/ClipStep.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

// current_ and systemSlot_ keep their initial -1, so the copy is in no state and not yet listed
// for stepping.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      speed(other.speed),
      updateMode(other.updateMode),
      keepStateOnDisable(other.keepStateOnDisable),
      controller_(other.controller_) {
    ResetParameters();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    current_ = -1;
    // clip_ is a bare pointer into the old controller, which may be gone after the assignment
    // above. Raising serial_ stops an event dispatch still under way for the old state.
    clip_ = nullptr;
    ++serial_;
    // The default state starts on the next step or enable, once the object's
    // children (which its clips may drive) are all there.
    ResetParameters();
}

void Animator::ResetParameters() {
    transitionsSettled_ = false;
    parameters_.clear();
    if (!controller_) return;
    for (const AnimatorController::Parameter& parameter : controller_->parameters()) {
        parameters_.push_back(parameter.type == AnimatorParameterType::Bool && parameter.defaultValue ? 1 : 0);
    }
}

std::int32_t Animator::Parameter(Name name, AnimatorParameterType type, const char* use) const {
    const std::int32_t index = controller_ ? controller_->FindParameter(name) : -1;
    // A parameter of the other type counts as missing, so SetTrigger on a bool logs a warning and
    // changes nothing.
    if (index < 0 || controller_->parameters()[static_cast<std::size_t>(index)].type != type) {
        Log::Warning(std::string(use) + ": animator on \"" + gameObject().name + "\" has no " +
                     (type == AnimatorParameterType::Bool ? "bool" : "trigger") + " parameter " + name.str());
        return -1;
    }
    return index;
}

void Animator::SetBool(Name parameter, bool value) {
    const std::int32_t index = Parameter(parameter, AnimatorParameterType::Bool, "SetBool");
    if (index < 0) return;
    parameters_[static_cast<std::size_t>(index)] = value ? 1 : 0;
    transitionsSettled_ = false;
}

bool Animator::GetBool(Name parameter) const {
    const std::int32_t index = Parameter(parameter, AnimatorParameterType::Bool, "GetBool");
    return index >= 0 && parameters_[static_cast<std::size_t>(index)] != 0;
}

void Animator::SetTrigger(Name parameter) {
    const std::int32_t index = Parameter(parameter, AnimatorParameterType::Trigger, "SetTrigger");
    if (index < 0) return;
    parameters_[static_cast<std::size_t>(index)] = 1;
    transitionsSettled_ = false;
}

void Animator::ResetTrigger(Name parameter) {
    const std::int32_t index = Parameter(parameter, AnimatorParameterType::Trigger, "ResetTrigger");
    if (index < 0) return;
    parameters_[static_cast<std::size_t>(index)] = 0;
    transitionsSettled_ = false;
}

void Animator::Play(Name state, int layer, float normalizedTime) {
    (void)layer;
    const std::int32_t index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("animator on \"" + gameObject().name + "\" has no state " + state.str() + " to play");
        return;
    }
    // Negative infinity is the default argument and means that no time was given.
    const bool keepGoing = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    if (keepGoing && index == current_) return;
    AnimationSystem* system = AnimationSystem::Current();
    // Called during a pass, for instance from an event handler, the new state is held and takes
    // its first step in the next pass.
    Enter(index, keepGoing ? 0.0f : normalizedTime, system != nullptr && system->advancing());
}

void Animator::Enter(std::int32_t state, float normalizedTime, bool hold) {
    const AnimatorController::State& entered = controller_->states()[static_cast<std::size_t>(state)];
    clip_ = entered.clip.get();
    clipLength_ = clip_ != nullptr ? clip_->length() : 0.0f;
    stateSpeed_ = entered.speed;
    loop_ = entered.loop;
    current_ = state;
    transitionsSettled_ = false;
    // Half of a 2 second clip gives 1 second. Without a clip length the value is taken as seconds,
    // matching NormalizedTime.
    elapsed_ = clipLength_ > 0.0f ? normalizedTime * clipLength_ : normalizedTime;
    time_ = elapsed_;
    fromInclusive_ = true;
    ++serial_;
    AnimationSystem* system = AnimationSystem::Current();
    // 0 means not held, as passes count from 1.
    heldPass_ = hold && system != nullptr ? system->pass() : 0;
    if (clip_ != nullptr) playback_.Bind(gameObject(), *clip_);
    callsOut_ = clip_ != nullptr && playback_.mayCallOut();
}

float Animator::NormalizedTime() const {
    if (current_ < 0) return 0.0f;
    // A state without a clip counts as one second long.
    return clipLength_ > 0.0f ? elapsed_ / clipLength_ : elapsed_;
}

bool Animator::TakeTransition() {
    constexpr float kNoExitTimeAhead = std::numeric_limits<float>::infinity();
    const float normalized = NormalizedTime();
    const AnimatorController& controller = *controller_;
    float exitTimeAhead = kNoExitTimeAhead;
    for (const bool fromAny : {true, false}) {
        for (const AnimatorController::Link& link : controller.links()) {
            if (fromAny ? link.from >= 0 : link.from != current_) continue;
            if (fromAny && link.to == current_ && !link.canTransitionToSelf) continue;
            // elapsed_ is not wrapped when a clip loops, so an exit time of 1.5 on a 2 second clip
            // is reached after 3 seconds. One still ahead is remembered for the rescan.
            if (link.hasExitTime && normalized < link.exitTime) {
                exitTimeAhead = std::min(exitTimeAhead, link.exitTime);
                continue;
            }
            bool holds = true;
            for (const AnimatorController::Link::Test& test : link.tests) {
                if ((parameters_[static_cast<std::size_t>(test.parameter)] != 0) != test.value) holds = false;
            }
            if (!holds) continue;
            for (const AnimatorController::Link::Test& test : link.tests) {
                // Triggers are cleared only once every test of the link has passed; a link that
                // fails leaves them set for others.
                if (test.trigger) parameters_[static_cast<std::size_t>(test.parameter)] = 0;
            }
            // Enter clears transitionsSettled_, so the new state's own transitions are looked at
            // on the next step, not in this one.
            Enter(link.to, 0.0f, false);
            return true;
        }
    }
    transitionsSettled_ = true;
    // With exit times 0.5 and 1 both ahead, the next look comes at 0.5, unless a parameter or the
    // state changes first.
    rescanAt_ = exitTimeAhead;
    return false;
}

void Animator::Advance(float deltaTime, std::uint64_t pass) {
    if (current_ < 0) {
        if (!controller_ || controller_->defaultState() < 0) return;
        Enter(controller_->defaultState(), 0.0f, false);
    }
    if (heldPass_ == pass) return;
    if (MayTransition()) TakeTransition();
    const float delta = deltaTime * speed * stateSpeed_;
    elapsed_ += delta;
    if (clip_ == nullptr) return;
    const AnimationClip& clip = *clip_;
    // A handler (or a callback of a switch the clip makes) may hand this
    // animator another controller: the frame finishes on the clip it began with.
    const std::shared_ptr<const AnimatorController> controller =
        callsOut_ ? controller_ : std::shared_ptr<const AnimatorController>();
    // A state started right at its end still has fromInclusive_ set and takes the full step below,
    // so that an event at that point can fire.
    if (!loop_ && !fromInclusive_ && time_ == clipLength_ && clipLength_ > 0.0f && delta >= 0.0f) {
        // Holding its last frame: there is nothing to cross, and the pose is
        // written again over whatever the game did to it.
        playback_.Sample(clip, clipLength_);
        return;
    }
    const ClipStep step = StepClipTime(loop_ ? WrapMode::Loop : WrapMode::ClampForever, clipLength_, time_, delta,
                                       fromInclusive_);
    // The serial and both clock fields are settled before any game code can run. A handler that
    // starts another state writes these fields through Enter, and storing the step afterwards
    // would overwrite its start.
    const std::uint32_t serial = serial_;
    time_ = step.time;
    fromInclusive_ = step.nextInclusive;
    playback_.Sample(clip, step.sampleTime);
    GameObject& object = gameObject();
    for (std::size_t s = 0; s < step.spanCount; ++s) {
        ClipPlayback::FireEvents(object, clip, step.spans[s], [&] {
            // Asked during dispatch: a new state or controller, or the object or animator being
            // switched off, ends the old clip's claim to fire.
            return serial_ == serial && object.activeInHierarchy() && enabled();
        });
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    (void)layer;
    AnimatorStateInfo info;
    if (!controller_ || current_ < 0) return info;
    const AnimatorController::State& state = controller_->states()[static_cast<std::size_t>(current_)];
    info.name = state.name;
    info.normalizedTime = NormalizedTime();
    info.length = state.clip ? state.clip->length() : 0.0f;
    info.loop = state.loop;
    return info;
}

void Animator::OnEnable() {
    // Joins even without a controller, so one that is set later is started by Advance.
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
    if (!controller_ || controller_->defaultState() < 0) return;
    // restartOnEnable_ is set only by OnDisable, so parameters set or a state played before the
    // first enable are kept.
    if (restartOnEnable_ && !keepStateOnDisable) {
        ResetParameters();
        current_ = -1;
    }
    restartOnEnable_ = false;
    if (current_ < 0) {
        AnimationSystem* system = AnimationSystem::Current();
        Enter(controller_->defaultState(), 0.0f, system != nullptr && system->advancing());
    }
}

void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Remove(*this);
    // Only noted here; the reset waits for OnEnable, and until then the state and parameters can
    // still be read.
    restartOnEnable_ = true;
}

}  // namespace platform
