/*
 * Brings in the boss's bubble: a clip event calls the method registered here by name, which plays
 * the bubble's arrival clip and the popup sound but types no text.
 */
#include "bosses/StartBossDialogAnimEvent.h"

#include "bosses/DialogBoss.h"
#include "bosses/DialogTyping.h"
#include "core/sound/SoundManager.h"

namespace gw {

void StartBossDialogAnimEvent::Methods(platform::MethodTable<StartBossDialogAnimEvent>& table) {
    table.Add(kStartConversation, &StartBossDialogAnimEvent::StartConversationBetweenBossAndTovik);
}

void StartBossDialogAnimEvent::StartConversationBetweenBossAndTovik() {
    PlayBubbleClip(DialogBoss::kBubble, DialogBoss::kArrivalClip);
    SoundManager::Call(&SoundManager::Play_DialogPopupArrival);
}

}  // namespace gw
