#include "bosses/weapons/BossPartLooks.h"

#include <vector>

#include "platform/Renderer.h"

namespace gw {

void ShowLook(platform::GameObject* look, bool shown) {
    if (look == nullptr) return;
    look->SetActive(shown);
    if (!shown) return;
    // A look may have been drawn off in the template rather than switched off.
    std::vector<platform::Renderer*> renderers;
    look->GetComponentsInChildren(renderers, true);
    for (platform::Renderer* renderer : renderers) renderer->SetEnabled(true);
}

bool LookShown(const platform::Ref<platform::GameObject>& look) {
    const platform::GameObject* object = look.Get();
    return object != nullptr && object->activeSelf();
}

bool SwapToDamaged(const platform::Ref<platform::GameObject>& intact, const platform::Ref<platform::GameObject>& damaged) {
    if (!LookShown(intact)) return false;
    ShowLook(intact, false);
    ShowLook(damaged, true);
    return true;
}

}  // namespace gw
