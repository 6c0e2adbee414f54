/*
 * Builds the tables of a state machine and turns names into indices on the way. AddTransition
 * resolves a transition into a Link, so the states and parameters it names have to be added first;
 * an Animator then walks the links by index, with no name lookups. The Add calls return the
 * controller, so they can be chained.
 */
#include "platform/AnimatorController.h"

#include "platform/Log.h"

namespace platform {

AnimatorController& AnimatorController::AddState(State state) {
    states_.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddBool(Name name, bool defaultValue) {
    parameters_.push_back({name, AnimatorParameterType::Bool, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(Name name) {
    parameters_.push_back({name, AnimatorParameterType::Trigger, false});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
    Link link;
    // -1 stands both for any state and for a failed lookup, so the check below tests the name as
    // well.
    link.from = transition.from == AnyState ? -1 : FindState(transition.from);
    link.to = FindState(transition.to);
    if ((transition.from != AnyState && link.from < 0) || link.to < 0) {
        Log::Error("animator transition " + transition.from.str() + " -> " + transition.to.str() +
                   " names an unknown state; left out");
        return *this;
    }
    for (const Condition& condition : transition.conditions) {
        const std::int32_t parameter = FindParameter(condition.parameter);
        if (parameter < 0) {
            Log::Error("animator transition " + transition.from.str() + " -> " + transition.to.str() +
                       " tests unknown parameter " + condition.parameter.str() + "; left out");
            // The whole transition is dropped, since without this condition it could be taken too
            // easily.
            return *this;
        }
        const bool trigger = parameters_[static_cast<std::size_t>(parameter)].type == AnimatorParameterType::Trigger;
        // For a trigger the wanted value is forced to true, so a condition with value false still
        // waits for it to be set.
        link.tests.push_back({parameter, trigger || condition.value, trigger});
    }
    link.hasExitTime = transition.hasExitTime;
    link.exitTime = transition.exitTime;
    link.canTransitionToSelf = transition.canTransitionToSelf;
    links_.push_back(std::move(link));
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(Name name) {
    const std::int32_t index = FindState(name);
    if (index < 0) {
        Log::Error("animator has no state " + name.str() + " to start in");
    } else {
        defaultState_ = index;
    }
    return *this;
}

// Searches in the order added, so the first of several states with one name is found.
std::int32_t AnimatorController::FindState(Name name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t AnimatorController::FindParameter(Name name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<std::int32_t>(i);
    }
    return -1;
}

}  // namespace platform
