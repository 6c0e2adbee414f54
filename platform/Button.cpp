#include "platform/Button.h"

#include "platform/CanvasGroup.h"
#include "platform/Log.h"

namespace platform {

void Button::AddListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group == nullptr) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // By index and by copy: a bound method may rewire this very button.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const ButtonBinding binding = bindings[i];
        Run(binding);
    }
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        const std::function<void()> listener = listeners_[i];
        listener();
    }
}

void Button::Run(const ButtonBinding& binding) {
    GameObject* target = binding.target.Get();
    // A target destroyed since the scene was made has nobody left to answer.
    if (target == nullptr || binding.method.empty()) return;
    bool answered = false;
    // A bound call reaches its component directly, like a wired delegate: an
    // inactive or disabled target still answers.
    for (std::size_t c = 0; c < target->componentCount(); ++c) {
        Behaviour& component = target->componentAt(c);
        if (!binding.component.empty() && component.type().name != binding.component) continue;
        Routine routine;
        const CallResult result = component.type().call(component, binding.method, binding.argument, &routine);
        if (result == CallResult::NotFound) continue;
        answered = true;
        if (result == CallResult::StartedRoutine) component.StartRoutine(std::move(routine));
        if (result == CallResult::WrongArgument) {
            Log::Error("button \"" + gameObject().name + "\": " + component.type().name + "." +
                       binding.method.str() + " takes another argument");
        }
        // A named class means one component, as the scene picked it.
        if (!binding.component.empty()) break;
    }
    if (!answered) {
        Log::Error("button \"" + gameObject().name + "\": nothing on \"" + target->name + "\" answers " +
                   (binding.component.empty() ? "" : binding.component + ".") + binding.method.str());
    }
}

}  // namespace platform
