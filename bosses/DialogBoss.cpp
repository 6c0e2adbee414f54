/*
 * Sets up the boss's half of the dialog in Awake and types it when TypeTextBoss is called. Awake
 * draws the shared version and, on late stages, the boss number, and from these come the name, the
 * face and the message. Scene objects are looked up by name, and a missing one costs a warning and
 * its own part of the display.
 */
#include "bosses/DialogBoss.h"

#include <string>

#include "bosses/DialogTyping.h"
#include "core/stage/LevelGenerator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace gw {

namespace {

template <class T>
T* SceneComponent(const std::string& name) {
    platform::GameObject* object = platform::GameObject::Find(name);
    T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (found == nullptr) platform::Log::Warning("boss dialog: no \"" + name + "\" in the scene");
    return found;
}

}  // namespace

void DialogBoss::Methods(platform::MethodTable<DialogBoss>& table) {
    table.Add(kTypeTextBoss, &DialogBoss::TypeTextBoss);
}

void DialogBoss::Awake() {
    const int stage = DialogStage(LevelGenerator::currentStage);
    // Drawn in Awake because the hero's dialog reads it in Start to pick the matching answer.
    versionDialog = platform::Random::Range(0, kDialogVersions);
    // On stages 1 to 9 the old number stays, as BossShown ignores it there. The + 1 lets boss 9 be
    // drawn.
    if (stage > kNamedBosses) randomNumber = platform::Random::Range(1, kNamedBosses + 1);
    const int shown = BossShown(stage, randomNumber);

    if (auto* name = SceneComponent<platform::Text>(kBossNameText)) name->text = std::string(BossNameOf(shown));
    message = BossLine(stage, versionDialog, randomNumber);
    auto* face = SceneComponent<platform::Image>(kBossFace);
    // On stage 12 with a drawn 4 this looks up "BossReference4", the same boss whose name was set
    // above.
    auto* reference = SceneComponent<platform::Image>(kBossReference + std::to_string(shown));
    if (face != nullptr && reference != nullptr) face->sprite = reference->sprite;
    platform::Text* typed = SceneComponent<platform::Text>(kBossMessageText);
    BossMessageText = typed;
    if (typed != nullptr) typed->text.clear();
}

void DialogBoss::TypeTextBoss() {
    // Two routines at once would both append letters to the same text.
    if (IsRunning(typing_)) StopRoutine(typing_);
    typing_ = StartRoutine(TypeDialogLine({.text = BossMessageText,
                                           .message = message,
                                           .letterPause = letterPause,
                                           .departAfter = kBossDepartAfter,
                                           .bubble = kBubble,
                                           .departClip = kDepartingClip}));
}

}  // namespace gw
