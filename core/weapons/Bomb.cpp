/*
 * Clears enemy shots on contact and, on the shield, flashes the hit look. OnEnable resolves the
 * layer that OnTriggerEnter2D filters by and puts the flash out. A contact then goes one of three
 * ways by tag, and ShieldHit hands over to ShieldHitOff to end the flash.
 */
#include "core/weapons/Bomb.h"

#include "core/TagsAndLayers.h"
#include "enemies/EnemyBullet.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/Name.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"

namespace gw {

void Bomb::Methods(platform::MethodTable<Bomb>& table) {
    table.Add(kShieldHit, &Bomb::ShieldHit).Add(kShieldHitOff, &Bomb::ShieldHitOff);
}

// Looked up anew on each call; null when the child or its renderer is missing, and SetHitLook then
// does nothing.
platform::Renderer* Bomb::HitLook() const {
    platform::Transform* look = transform().Find(kShieldHitChild);
    return look != nullptr ? look->gameObject().GetComponent<platform::Renderer>() : nullptr;
}

void Bomb::SetHitLook(bool on) const {
    if (platform::Renderer* look = HitLook()) look->SetEnabled(on);
}

void Bomb::OnEnable() {
    enemyBulletLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyBullet);
    SetHitLook(false);
}

void Bomb::OnTriggerEnter2D(platform::Collider2D& other) {
    platform::GameObject& object = other.gameObject();
    if (object.layer != enemyBulletLayer_) return;

    if (object.CompareTag(kTags.mineExplosion)) {
        // A mine explosion loses its collider for good as far as this class goes; only the mace
        // gets a routine to switch it back on.
        other.SetEnabled(false);
    } else if (object.CompareTag(kTags.mace)) {
        other.SetEnabled(false);
        other.StartRoutine(ActivatecCol(platform::Ref<platform::Collider2D>(&other)));
    } else {
        object.SendMessage(EnemyBullet::kResetBullet);
    }
    if (gameObject().CompareTag(kTags.shield)) StartRoutine(ShieldHit());
}

platform::Routine Bomb::ShieldHit() {
    SetHitLook(true);
    // Waiting a frame before the timed part starts keeps the flash up past the frame of the hit,
    // however long that frame was.
    co_await platform::NextFrame{};
    StartRoutine(ShieldHitOff());
}

platform::Routine Bomb::ShieldHitOff() {
    co_await platform::Seconds{kShieldHitTime};
    SetHitLook(false);
}

platform::Routine Bomb::ActivatecCol(platform::Ref<platform::Collider2D> col) {
    co_await platform::Seconds{kMaceColliderOff};
    if (platform::Collider2D* back = col.Get()) back->SetEnabled(true);
}

}  // namespace gw
