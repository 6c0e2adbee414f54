#pragma once

#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ButtonBinding.h"

namespace platform {

// A clickable interface element. A click runs the scene's bindings in order,
// then the listeners code added. It does nothing unless the button is
// interactable (itself and every canvas group above it), enabled and on an
// active object.
class Button final : public Behaviour {
public:
    bool interactable = true;
    std::vector<ButtonBinding> bindings;

    Button() = default;
    // A copy keeps the scene's bindings; listeners belong to the code that
    // added them on the original.
    Button(const Button& other) : Behaviour(other), interactable(other.interactable), bindings(other.bindings) {}

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Whether a click would be taken now, canvas groups included.
    bool IsInteractable() const;
    void Click();

private:
    void Run(const ButtonBinding& binding);

    std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
