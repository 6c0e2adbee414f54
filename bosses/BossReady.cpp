/*
 * Turns the events of a clip into calls on the boss and the sound manager. The boss is looked up
 * afresh on each call as the parent of this object, so the component holds no state of its own.
 * Ready hands over the order to fire, the three plane sounds pass a check of the boss's name
 * first, and the explanation works on a separate object found by its path in the scene.
 */
#include "bosses/BossReady.h"

#include "bosses/BossController.h"
#include "core/sound/SoundManager.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace gw {

void BossReady::Methods(platform::MethodTable<BossReady>& table) {
    table.Add(kReady, &BossReady::Ready)
        .Add(kBossPlaneArrival, &BossReady::BossPlaneArrival)
        .Add(kBossPlaneMovement, &BossReady::BossPlaneMovement)
        .Add(kStopPlaneMovementSound, &BossReady::StopPlaneMovementSound)
        .Add(kSenseiExplanation, &BossReady::SenseiExplanation);
}

platform::GameObject* BossReady::Boss() const {
    platform::Transform* parent = transform().parent();
    return parent != nullptr ? &parent->gameObject() : nullptr;
}

bool BossReady::OnThePlane() const {
    const platform::GameObject* boss = Boss();
    // The mark may stand anywhere in the name, but case counts: "BossPlane2" matches, "Bossplane"
    // does not.
    return boss != nullptr && boss->name.find(kPlaneMark) != std::string::npos;
}

void BossReady::Ready() {
    // Only the boss itself: it passes the order on to its first wave.
    if (platform::GameObject* boss = Boss()) boss->SendMessage(BossNames::kFireAway);
    // Outside the condition above, so the music starts even when there is no parent to open fire.
    SoundManager::Call(&SoundManager::Play_BossMusic);
}

void BossReady::BossPlaneArrival() {
    if (OnThePlane()) SoundManager::Call(&SoundManager::Play_BossPlaneArrival);
}

void BossReady::BossPlaneMovement() {
    if (OnThePlane()) SoundManager::Call(&SoundManager::Play_BossPlaneMovement);
}

void BossReady::StopPlaneMovementSound() {
    if (OnThePlane()) SoundManager::Call(&SoundManager::Stop_BossPlaneMovement);
}

void BossReady::SenseiExplanation() {
    platform::GameObject* holder = platform::GameObject::Find(kSenseiHolder);
    auto* animation = holder != nullptr ? holder->GetComponent<platform::Animation>() : nullptr;
    // The clip is checked as well as the component, so the popup sound below is never played
    // without a clip to go with it.
    if (animation == nullptr || animation->GetState(kSenseiClip) == nullptr) {
        platform::Log::Warning(std::string("no \"") + kSenseiHolder + "\" with \"" + kSenseiClip + "\" to play");
        return;
    }
    animation->Play(kSenseiClip);
    SoundManager::Call(&SoundManager::Play_DialogPopupArrival);
}

}  // namespace gw
