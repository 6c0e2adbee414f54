#include "bosses/weapons/BossPartLooks.h"

#include "platform/Renderer.h"

namespace gw {

namespace {

// Every renderer of the look, inactive parts included, in the order
// GetComponentsInChildren lists them; walked in place, since a hit flash
// shows on every hit and must not allocate.
void EnableRenderers(platform::GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        if (auto* renderer = dynamic_cast<platform::Renderer*>(&object.componentAt(i))) renderer->SetEnabled(true);
    }
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) EnableRenderers(children[i]->gameObject());
}

}  // namespace

void ShowLook(platform::GameObject* look, bool shown) {
    if (look == nullptr) return;
    look->SetActive(shown);
    if (!shown) return;
    // A look may have been drawn off in the template rather than switched off.
    EnableRenderers(*look);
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
