#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class Scrollbar;
}

namespace gw {

// The two scroll buttons of the hangar's list: each moves the list's scroll
// bar a twentieth of the way.
class ScrollShop : public platform::Behaviour {
public:
    static constexpr const char* kScrollbar = "Scrollbar";
    static constexpr float kStep = 0.05f;

    platform::Ref<platform::Scrollbar> SC;

    void Start() override;
    void ScrollUp();
    void ScrollDown();

    static void Methods(platform::MethodTable<ScrollShop>& table);
};

}  // namespace gw
