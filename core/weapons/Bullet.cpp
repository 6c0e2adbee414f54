/*
 * Moves a pooled shot through waiting, launch and flight, told apart by two flags: available alone
 * is waiting, both set asks for a launch, neither is flight. Update does the launch and the first
 * flight step in the same frame, and does nothing without a PlaneManager, so a requested launch
 * stays pending.
 */
#include "core/weapons/Bullet.h"

#include "core/plane/PlaneManager.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

void Bullet::Methods(platform::MethodTable<Bullet>& table) {
    table.Add("PlayBulletLaunchAnimation", &Bullet::PlayBulletLaunchAnimation);
}

void Bullet::Update() {
    if (available && !initialized) return;
    PlaneManager* controller = PlaneManager::Instance();
    if (controller == nullptr) return;

    platform::Transform& self = transform();
    if (available && initialized) {
        available = false;
        initialized = false;
        if (platform::GameObject* from = controller->firePosition.Get()) self.SetPosition(from->transform().position());
        PlayBulletLaunchAnimation();
    }

    // Tested before the move, so a shot may overshoot the bound by one step, about 1.2 units at
    // speed 70 and 60 frames per second, and is put back on its next update.
    if (self.position().y > controller->boundUp) {
        available = true;
        self.SetLocalPosition(kWaitingPlace);
        // A hit switched the touching part off; the shot goes back whole.
        for (platform::Transform* shot : self.children()) {
            if (shot->childCount() > 0) shot->GetChild(0).gameObject().SetActive(true);
        }
        return;
    }
    self.Translate(platform::Vector3::up() * (platform::Time::deltaTime() * static_cast<float>(speed)));
}

void Bullet::PlayBulletLaunchAnimation() {
    for (platform::Transform* shot : transform().children()) {
        if (auto* animation = shot->gameObject().GetComponent<platform::Animation>()) animation->Play();
    }
}

}  // namespace gw
