/*
 * Nudges the hangar list's scroll bar by one fixed step per button call, through a reference that
 * Start looks up and both handlers test before use.
 */
#include "meta/ScrollShop.h"

#include "platform/GameObject.h"
#include "platform/Scrollbar.h"

namespace gw {

void ScrollShop::Methods(platform::MethodTable<ScrollShop>& table) {
    table.Add("ScrollUp", &ScrollShop::ScrollUp).Add("ScrollDown", &ScrollShop::ScrollDown);
}

void ScrollShop::Start() {
    platform::GameObject* bar = platform::GameObject::Find(kScrollbar);
    SC = bar != nullptr ? bar->GetComponent<platform::Scrollbar>() : nullptr;
}

// The scroll bar keeps its value within 0..1 itself.
void ScrollShop::ScrollUp() {
    // A bar at 0.50 goes to 0.55.
    if (platform::Scrollbar* bar = SC.Get()) bar->SetValue(bar->value() + kStep);
}

void ScrollShop::ScrollDown() {
    if (platform::Scrollbar* bar = SC.Get()) bar->SetValue(bar->value() - kStep);
}

}  // namespace gw
