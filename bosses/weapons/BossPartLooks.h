#pragma once

#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace gw {

// How a boss part switches its looks: the hit flashes, the wrecks, the intact
// and damaged wings and engines. A look is shown when its object is active and
// its sprites are drawn, hidden when its object is off. A missing look is a
// fault of the template and changes nothing.

void ShowLook(platform::GameObject* look, bool shown);
inline void ShowLook(const platform::Ref<platform::GameObject>& look, bool shown) { ShowLook(look.Get(), shown); }

bool LookShown(const platform::Ref<platform::GameObject>& look);

// When `intact` is shown: hides it and shows `damaged` in its place. True when
// it swapped.
bool SwapToDamaged(const platform::Ref<platform::GameObject>& intact, const platform::Ref<platform::GameObject>& damaged);

}  // namespace gw
