#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/Name.h"

namespace platform {

enum class AnimatorParameterType { Bool, Trigger };

// The state machine an Animator runs, shared by every object that uses it:
// content builds it once (states and parameters first, then the transitions
// between them) and hands out std::shared_ptr<const AnimatorController>.
class AnimatorController {
public:
    struct State {
        Name name{};
        std::shared_ptr<const AnimationClip> clip{};  // may be empty: the state only waits
        float speed = 1.0f;
        bool loop = false;  // otherwise the clip holds its last frame
    };

    // A bool must equal `value`; a trigger must be set (its `value` is ignored).
    struct Condition {
        Name parameter{};
        bool value = true;
    };

    struct Transition {
        Name from{};  // AnyState (empty) leaves any state
        Name to{};
        std::vector<Condition> conditions{};
        // Waits until the state's normalised time reaches exitTime (1: its clip completed).
        bool hasExitTime = false;
        float exitTime = 1.0f;
        // From any state into the state already playing, which it then restarts.
        bool canTransitionToSelf = false;
    };

    static constexpr Name AnyState{};

    // The first state added is the default one until told otherwise.
    AnimatorController& AddState(State state);
    AnimatorController& AddBool(Name name, bool defaultValue = false);
    AnimatorController& AddTrigger(Name name);
    // Its states and parameters must exist already; a transition naming an
    // unknown one is logged and left out.
    AnimatorController& AddTransition(Transition transition);
    AnimatorController& SetDefaultState(Name name);

    struct Parameter {
        Name name;
        AnimatorParameterType type = AnimatorParameterType::Bool;
        bool defaultValue = false;
    };
    // A transition with its names looked up.
    struct Link {
        std::int32_t from = -1;  // -1: any state
        std::int32_t to = 0;
        struct Test {
            std::int32_t parameter;
            bool value;
            bool trigger;
        };
        std::vector<Test> tests;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        bool canTransitionToSelf = false;
    };

    std::int32_t FindState(Name name) const;
    std::int32_t FindParameter(Name name) const;
    std::int32_t defaultState() const { return states_.empty() ? -1 : defaultState_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<Link>& links() const { return links_; }

private:
    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<Link> links_;
    std::int32_t defaultState_ = 0;
};

}  // namespace platform
