#include "enemies/EnemyTriggerEvent.h"

#include "core/TovikPlane.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"

namespace gw {

void EnemyTriggerEvent::OnTriggerEnter2D(platform::Collider2D& other) {
    static const platform::Name mainGunShot{kTagPlayerBullet};
    platform::GameObject& shot = other.gameObject();
    if (!shot.CompareTag(mainGunShot)) return;
    gameObject().SetActive(false);
    shot.SetActive(false);
}

}  // namespace gw
