#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class Animator;
}

namespace gw {

// One panel of the screen switch (a screen or a pop-up). Its own animator does
// the opening and closing; the panel only flips the animator's "IsOpen" flag.
class Menu : public platform::Behaviour {
public:
    static constexpr const char* kIsOpenParameter = "IsOpen";

    // Taken from the panel's object when the panel wakes.
    platform::Ref<platform::Animator> _animtor;

    bool IsOpen() const;
    void SetIsOpen(bool value);

    // Clip events and buttons of the panels.
    void ResetObject();
    void LoadScene(const std::string& levelName);
    void LoadSceneAsync(const std::string& levelName);
    void DisableObject(const std::string& objectName);

    void Awake() override;

    static void Methods(platform::MethodTable<Menu>& table);

private:
    // A panel that never woke (its object was off from the start) has not
    // taken its animator yet; it takes it on first use instead of failing.
    platform::Animator* PanelAnimator() const;
};

}  // namespace gw
