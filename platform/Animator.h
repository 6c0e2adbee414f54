#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/AnimatorController.h"
#include "platform/Behaviour.h"
#include "platform/ClipPlayback.h"
#include "platform/Name.h"

namespace platform {

class AnimationSystem;

enum class AnimatorUpdateMode {
    Normal,        // scaled game time: stands still in pause
    UnscaledTime,  // device time: menus that move while the game is paused
};

struct AnimatorStateInfo {
    Name name;
    float normalizedTime = 0.0f;  // goes past 1 as the clip holds or loops
    float length = 0.0f;
    bool loop = false;
    bool IsName(Name other) const { return name == other; }
};

// Runs an AnimatorController on its object: one layer, one state at a time.
// Each frame the transitions are looked at first (from any state, then from
// the current one, each in the order added), at most one is taken, and the
// state it leads to starts at once, without blending; then the current state's
// clip advances, is sampled and fires its events like a legacy clip. A
// trigger stays set until a transition uses it (or ResetTrigger).
//
// The state machine starts in its default state when first enabled. Switched
// off and on again, it starts over with its parameters at their defaults, as
// the engine the game was made for does, unless keepStateOnDisable is set.
class Animator : public Behaviour {
public:
    Animator() = default;
    // A copy has the controller and settings, not the play state.
    Animator(const Animator& other);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    // Parameters take their defaults; the default state starts when enabled.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Without a time, a state that is playing plays on and another starts
    // from its beginning; with one (normalised), the state starts there. There
    // is one layer: `layer` is accepted for the game's calls and not used.
    void Play(Name state, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    void SetBool(Name parameter, bool value);
    bool GetBool(Name parameter) const;
    void SetTrigger(Name parameter);
    void ResetTrigger(Name parameter);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    void Advance(float deltaTime, std::uint64_t pass);
    void Enter(std::int32_t state, float normalizedTime, bool hold);
    // Whether the transitions need a look this frame (see transitionsSettled_).
    bool MayTransition() const {
        return !transitionsSettled_ ||
               (rescanAt_ != std::numeric_limits<float>::infinity() && !(NormalizedTime() < rescanAt_));
    }
    // Called when MayTransition.
    bool TakeTransition();
    void ResetParameters();
    float NormalizedTime() const;
    std::int32_t Parameter(Name name, AnimatorParameterType type, const char* use) const;

    // What a frame's step reads, side by side. The current state's clip,
    // length, speed and loop are kept here when it is entered, so a step does
    // not go through the controller to find them.
    std::uint64_t advancedPass_ = 0;
    std::uint64_t heldPass_ = 0;
    std::int32_t current_ = -1;
    float time_ = 0.0f;     // clip clock of the current state
    float elapsed_ = 0.0f;  // clip seconds since the state started, for its normalised time
    const AnimationClip* clip_ = nullptr;  // the current state's, owned by controller_
    float clipLength_ = 0.0f;
    float stateSpeed_ = 1.0f;
    bool loop_ = false;
    bool callsOut_ = false;  // the clip bound may run game code (ClipPlayback::mayCallOut)
    bool fromInclusive_ = true;
    // The last look at the transitions found none to take. That holds until a
    // parameter or the state changes, or the state's normalised time reaches
    // `rescanAt_`, the nearest exit time that was still ahead (infinite: none).
    bool transitionsSettled_ = false;
    float rescanAt_ = 0.0f;
    ClipPlayback playback_;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<char> parameters_;
    bool restartOnEnable_ = false;
    std::uint32_t serial_ = 0;
    std::int32_t systemSlot_ = -1;
};

}  // namespace platform
