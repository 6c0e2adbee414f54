/*
 * Fires a row of child bullets in index order from one routine begun in Start, checking before
 * each shot that the shooter is still active. After the last interval the row moves to the scene's
 * root, waits out the first bullet's clip and destroys itself. The shooter is found through the
 * row's parents, so detaching has to come after the loop.
 */
#include "enemies/LongBullets.h"

#include "core/sound/SoundManager.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace gw {

namespace {

platform::Animation* LaunchAnimationOf(const platform::Transform& bullet) {
    if (bullet.childCount() == 0) return nullptr;
    return bullet.GetChild(0).gameObject().GetComponent<platform::Animation>();
}

}  // namespace

void LongBullets::Start() { StartRoutine(FireRow()); }

bool LongBullets::ShooterAlive() const {
    const platform::Transform* parent = transform().parent();
    const platform::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
    const platform::Transform* greatGrandparent = grandparent != nullptr ? grandparent->parent() : nullptr;
    if (greatGrandparent == nullptr || greatGrandparent->childCount() == 0) return false;
    return greatGrandparent->GetChild(0).gameObject().activeInHierarchy();
}

platform::Routine LongBullets::FireRow() {
    const int count = transform().childCount();
    // The current child count is tested as well, since bullets may disappear during the waits.
    for (int i = 0; i < count && i < transform().childCount(); ++i) {
        // A dead shooter fires no more, but the row keeps its pace.
        if (ShooterAlive()) {
            if (platform::Animation* launch = LaunchAnimationOf(transform().GetChild(i))) {
                launch->Play();
                SoundManager::Call(&SoundManager::Play_BossMainGunFire);
            }
        }
        co_await platform::Seconds{timeBetweenSpawn};
    }

    transform().SetParent(nullptr, true);

    float clipLength = 0.0f;
    if (transform().childCount() > 0) {
        if (const platform::Animation* launch = LaunchAnimationOf(transform().GetChild(0))) {
            if (const platform::AnimationClip* clip = launch->clip()) clipLength = clip->length();
        }
    }
    // A clip of 2 s gives a wait of 2.5 s; without a bullet or a clip only 0.5 s remains.
    co_await platform::Seconds{clipLength + kRemoveAfterClip};
    platform::Destroy(gameObject());
}

}  // namespace gw
