/*
 * Brings in the hero's bubble with its popup sound when a clip event calls the registered method;
 * while DialogTovik::tovikCanSpeak is false, neither clip nor sound plays.
 */
#include "bosses/StartTovikDialogAnimEvent.h"

#include "bosses/DialogTovik.h"
#include "bosses/DialogTyping.h"
#include "core/sound/SoundManager.h"

namespace gw {

void StartTovikDialogAnimEvent::Methods(platform::MethodTable<StartTovikDialogAnimEvent>& table) {
    table.Add(kStartTovikAnswer, &StartTovikDialogAnimEvent::StartTovikAnswer);
}

void StartTovikDialogAnimEvent::StartTovikAnswer() {
    if (!DialogTovik::tovikCanSpeak) return;
    PlayBubbleClip(DialogTovik::kBubble, DialogTovik::kArrivalClip);
    SoundManager::Call(&SoundManager::Play_DialogPopupArrival);
}

}  // namespace gw
