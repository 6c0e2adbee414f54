#pragma once

#include <optional>

#include "core/TagsAndLayers.h"
#include "core/plane/TovikPlane.h"
#include "core/plane/TovikPlaneRules.h"
#include "core/weapons/RepeatingDamage.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/Name.h"

namespace gw {

// How every boss part takes the player's weapons, written once for all of
// them: the damage the touching object's tag selects; the guns' shots are
// switched off on the hit; the laser and the tesla hurt at once and again
// every kRepeatingDamageInterval of game time for as long as that weapon
// touches, each weapon on its own (the shared RepeatingDamage); the shield
// and anything of the enemy side (a boss's own beams and bullets) do nothing.
//
// A part keeps one as a member, calls Awake, Enter and Exit from its own
// callbacks and Stop at its death; the damage reaches it through its
// TakeDamage(int).
template <class Part>
class BossPartIntake {
public:
    // Resolves the enemy side's layers once.
    void Awake() {
        enemyPlaneLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyPlane);
        enemyBulletLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyBullet);
    }

    void Enter(Part& part, platform::Collider2D& other) {
        platform::GameObject& object = other.gameObject();
        if (object.layer == enemyPlaneLayer_ || object.layer == enemyBulletLayer_) return;
        const std::optional<TagDamage> hit = DamageForTag(object.tag, TovikPlane::Derived());
        if (!hit || hit->enemiesOnly) return;
        if (hit->switchesOffShot) object.SetActive(false);
        if (hit->repeats) {
            repeating_.Touch(part, object.tag, other, hit->damage);
        } else {
            part.TakeDamage(hit->damage);
        }
    }

    // A contact ends: the weapon's repeating damage stops with its last collider.
    void Exit(Part& part, platform::Collider2D& other) { repeating_.Leave(part, other); }
    // The part is dead: nothing repeats any more.
    void Stop(Part& part) { repeating_.StopAll(part); }

    // Some weapon is hurting the part again and again right now.
    bool repeating() const { return repeating_.active(); }

private:
    RepeatingDamage<Part, platform::Name> repeating_;
    int enemyPlaneLayer_ = -1;
    int enemyBulletLayer_ = -1;
};

}  // namespace gw
