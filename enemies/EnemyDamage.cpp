/*
 * Adds to the projectile's damage once at start, from its name and the current stage; a rocket on
 * stage 3 gains 140.
 */
#include "enemies/EnemyDamage.h"

#include "core/profile/SaveStrings.h"
#include "core/stage/LevelGenerator.h"
#include "platform/GameObject.h"

namespace gw {

int EnemyDamageRaise(std::string_view objectName, int stage) {
    if (objectName.find(EnemyDamage::kRocketMark) != std::string_view::npos) return 20 * stage + 80;
    // Must precede the plain long bullet test, since this mark contains that one.
    if (objectName.find(EnemyDamage::kJetPackLongBulletMark) != std::string_view::npos) return 12 * stage;
    if (objectName.find(EnemyDamage::kLongBulletMark) != std::string_view::npos) return 15 * stage;
    return 0;
}

void EnemyDamage::Start() {
    damage = SaturatingAdd(damage, EnemyDamageRaise(gameObject().name, LevelGenerator::currentStage));
}

}  // namespace gw
