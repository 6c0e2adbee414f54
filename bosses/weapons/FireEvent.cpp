#include "bosses/weapons/FireEvent.h"

#include "enemies/EnemyBullet.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace gw {

void FireEvent::Methods(platform::MethodTable<FireEvent>& table) {
    table.Add(kBossGunFireBullet, &FireEvent::BossGunFireBullet);
}

void FireEvent::Start() { BossGun = &gameObject(); }

void FireEvent::BossGunFireBullet() {
    platform::GameObject* gun = BossGun.Get();
    platform::Transform* parent = gun != nullptr ? gun->transform().parent() : nullptr;
    platform::Transform* pool = parent != nullptr ? parent->Find(kBulletPool) : nullptr;
    const int count = pool != nullptr ? pool->childCount() : 0;
    if (count == 0) {
        // Nothing to fire from: the clip goes on without a shot.
        if (!warned_) platform::Log::Warning(gameObject().name + ": no \"" + kBulletPool + "\" with bullets beside it");
        warned_ = true;
        return;
    }
    if (bulletIndex >= count || bulletIndex < 0) bulletIndex = 0;
    auto* bullet = pool->GetChild(bulletIndex).gameObject().GetComponent<EnemyBullet>();
    if (bullet != nullptr && bullet->available && !bullet->initialized) {
        // It leaves from the gun as it stands now, wherever the boss has moved it.
        bullet->enemyPosition = gun->transform().position();
        bullet->initialized = true;
    }
    ++bulletIndex;
}

}  // namespace gw
