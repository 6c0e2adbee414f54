/*
 * Reacts to two trigger tags. The spawn tag records the terrain count, draws how many of the
 * parent's children may go on and activates that many from index 0; the kill tag switches off the
 * parent itself.
 */
#include "enemies/GroundEnemiesActivation.h"

#include <optional>

#include "core/TagsAndLayers.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/GroundEnemiesActivationRules.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace gw {

void GroundEnemiesActivation::OnTriggerEnter2D(platform::Collider2D& other) {
    const platform::GameObject& touching = other.gameObject();
    if (touching.CompareTag(kTags.spawn)) {
        ActivateGroup();
    } else if (touching.CompareTag(kTags.enemyKill)) {
        DeactivateGroup();
    }
}

void GroundEnemiesActivation::ActivateGroup() {
    platform::Transform* group = transform().parent();
    if (group == nullptr) return;
    currentTerrainInStage = LevelGenerator::terrainsPassed;
    const int groupSize = group->childCount();
    // In boss time the group repeats its previous count.
    if (const std::optional<NumberRange> range = GroundCountRange(currentTerrainInStage, groupSize)) {
        randomNumber = DrawGroundCount(*range, groupSize, platform::Engine::Current().random());
    }
    // Children past the count are left as they are, not switched off. The childCount bound matters
    // when a kept count meets a shorter group.
    for (int i = 0; i < randomNumber && i < group->childCount(); ++i) group->GetChild(i).gameObject().SetActive(true);
}

void GroundEnemiesActivation::DeactivateGroup() {
    if (platform::Transform* group = transform().parent()) group->gameObject().SetActive(false);
}

}  // namespace gw
