#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
}

namespace gw {

// Lets a gun's clip fire pooled enemy bullets: at every event
// "BossGunFireBullet" it arms the next bullet of the "BulletPool" beside the
// gun (a child of the gun's parent), from where the gun is now. A bullet still
// in flight fires nothing for that event; the turn moves on either way.
class FireEvent : public platform::Behaviour {
public:
    static constexpr const char* kBossGunFireBullet = "BossGunFireBullet";
    static constexpr const char* kBulletPool = "BulletPool";

    platform::Ref<platform::GameObject> BossGun;  // the gun whose clip carries the event; itself
    int bulletIndex = 0;                          // the next bullet to try

    static void Methods(platform::MethodTable<FireEvent>& table);

    void Start() override;
    void BossGunFireBullet();

private:
    bool warned_ = false;
};

}  // namespace gw
