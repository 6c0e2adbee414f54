#pragma once

#include "platform/Behaviour.h"

namespace platform {

// Fades and locks a whole branch of the interface at once. A group that is not
// interactable makes every button under it refuse clicks, up to a group that
// ignores its parents.
class CanvasGroup final : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace platform
