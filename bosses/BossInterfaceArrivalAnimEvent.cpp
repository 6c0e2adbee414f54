/*
 * Answers two clip events bound by name: one looks up the health display in the scene at the
 * moment of the call and plays its animation, the other plays the boss-time sound. They share no
 * state, so either may come first.
 */
#include "bosses/BossInterfaceArrivalAnimEvent.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace gw {

void BossInterfaceArrivalAnimEvent::Methods(platform::MethodTable<BossInterfaceArrivalAnimEvent>& table) {
    table.Add(kBossInterfaceShow, &BossInterfaceArrivalAnimEvent::BossInterfaceShow)
        .Add(kBossTimeSound, &BossInterfaceArrivalAnimEvent::BossTimeSound);
}

void BossInterfaceArrivalAnimEvent::BossInterfaceShow() {
    platform::GameObject* display = platform::GameObject::Find(kHealthDisplay);
    auto* animation = display != nullptr ? display->GetComponent<platform::Animation>() : nullptr;
    // A missing object and one without an Animation both end here.
    if (animation == nullptr) {
        platform::Log::Warning(std::string("no boss display \"") + kHealthDisplay + "\" to bring in");
        return;
    }
    animation->Play();
}

void BossInterfaceArrivalAnimEvent::BossTimeSound() { SoundManager::Call(&SoundManager::Play_BossTime); }

}  // namespace gw
