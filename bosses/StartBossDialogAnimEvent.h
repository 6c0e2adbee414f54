#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// On the boss-time banner: its clip's event brings in the boss's bubble.
class StartBossDialogAnimEvent : public platform::Behaviour {
public:
    static constexpr const char* kStartConversation = "StartConversationBetweenBossAndTovik";

    static void Methods(platform::MethodTable<StartBossDialogAnimEvent>& table);

    void StartConversationBetweenBossAndTovik();
};

}  // namespace gw
