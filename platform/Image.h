#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Color.h"

namespace platform {

// An interface picture: a sprite by name, tinted, and filled to a share of
// its area (bars and progress rings are drawn with the fill). Switching the
// component off hides it.
class Image final : public Behaviour {
public:
    std::string sprite;
    Color color;
    // It takes touches over its rectangle (see InterfaceSystem).
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    // Kept within [0, 1]: a ratio that overshoots fills the bar, never more.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace platform
