/*
 * Prepares the hero's answer in Start and types it when TypeTextTovik is called. The line depends
 * on the current stage and on the version the boss dialog drew in Awake, so both speakers' lines
 * belong together.
 */
#include "bosses/DialogTovik.h"

#include <string>

#include "bosses/DialogBoss.h"
#include "bosses/DialogTyping.h"
#include "core/stage/LevelGenerator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace gw {

void DialogTovik::Methods(platform::MethodTable<DialogTovik>& table) {
    table.Add(kTypeTextTovik, &DialogTovik::TypeTextTovik);
}

void DialogTovik::Start() {
    message = std::string(TovikLine(LevelGenerator::currentStage, DialogBoss::versionDialog));
    platform::GameObject* holder = platform::GameObject::Find(kTovikMessageText);
    auto* typed = holder != nullptr ? holder->GetComponent<platform::Text>() : nullptr;
    if (typed == nullptr) platform::Log::Warning(std::string("hero dialog: no \"") + kTovikMessageText + "\" in the scene");
    // Stored even when null: the typing routine then ends at its first check and does not play the
    // departing clip.
    TovikMessageText = typed;
    if (typed != nullptr) typed->text.clear();
}

void DialogTovik::TypeTextTovik() {
    // Stops a line still being typed, so its letters do not mix with the new run's.
    if (IsRunning(typing_)) StopRoutine(typing_);
    typing_ = StartRoutine(TypeDialogLine({.text = TovikMessageText,
                                           .message = message,
                                           .letterPause = letterPause,
                                           .departAfter = kTovikDepartAfter,
                                           .bubble = kBubble,
                                           .departClip = kDepartingClip}));
}

}  // namespace gw
