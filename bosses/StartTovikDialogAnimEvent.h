#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// On the boss's bubble: its clip's event brings in the hero's answer, if he may speak.
class StartTovikDialogAnimEvent : public platform::Behaviour {
public:
    static constexpr const char* kStartTovikAnswer = "StartTovikAnswer";

    static void Methods(platform::MethodTable<StartTovikDialogAnimEvent>& table);

    void StartTovikAnswer();
};

}  // namespace gw
