/*
 * Keeps track of the colliders touching a part and the routine tied to each in sources_. Exit ends
 * the entry of one collider, Stop ends them all.
 */
#include "bosses/BossPartIntake.h"

#include "platform/LayerMask.h"

namespace gw {

void BossPartIntake::Awake() {
    enemyPlaneLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyPlane);
    enemyBulletLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyBullet);
}

bool BossPartIntake::Touching(platform::Collider2D& other) const {
    const platform::Ref<platform::Collider2D> wanted{other};
    return std::any_of(sources_.begin(), sources_.end(), [&wanted](const Source& s) { return s.collider == wanted; });
}

void BossPartIntake::Exit(platform::Behaviour& part, platform::Collider2D& other) {
    const platform::Ref<platform::Collider2D> leaving{other};
    const auto entry =
        std::find_if(sources_.begin(), sources_.end(), [&leaving](const Source& s) { return s.collider == leaving; });
    // A collider that never got an entry can leave too; there is nothing to stop then.
    if (entry == sources_.end()) return;
    // Stopped before the erase, which invalidates the iterator that leads to the routine.
    part.StopRoutine(entry->routine);
    sources_.erase(entry);
}

void BossPartIntake::Stop(platform::Behaviour& part) {
    for (const Source& source : sources_) part.StopRoutine(source.routine);
    sources_.clear();
}

}  // namespace gw
