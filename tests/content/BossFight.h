#pragma once

// What a test reads of a stage's boss, whichever family it is, and how it
// beats the boss: by hitting, by name, every part that can be hit now.

#include <climits>
#include <optional>
#include <vector>

#include "bosses/plane/BossPlane.h"
#include "bosses/ship/BossShip.h"
#include "bosses/tank/BossTank.h"
#include "core/plane/TovikPlane.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Name.h"
#include "platform/Transform.h"

namespace boss_fight {

struct BossView {
    bool setUp = false;
    bool arrived = false;
    bool dying = false;
    bool bossCanMove = false;
    int openWave = 0;
    int currentWave = 0;
    int health = 0;
    int healthStart = 0;
    int bossLevel = 0;
    float bgMovingSpeed = 0.0f;
};

template <class Boss>
BossView ViewOf(const Boss& boss) {
    return {.setUp = boss.setUp(),
            .arrived = boss.arrived(),
            .dying = boss.dying(),
            .bossCanMove = boss.bossCanMove,
            .openWave = boss.openWave(),
            .currentWave = boss.currentWave,
            .health = boss.health,
            .healthStart = boss.healthStart,
            .bossLevel = boss.bossLevel,
            .bgMovingSpeed = boss.bgMovingSpeed};
}

inline std::optional<BossView> View(const platform::GameObject* boss) {
    if (boss == nullptr) return std::nullopt;
    if (const auto* plane = boss->GetComponent<gw::BossPlane>()) return ViewOf(*plane);
    if (const auto* ship = boss->GetComponent<gw::BossShip>()) return ViewOf(*ship);
    if (const auto* tank = boss->GetComponent<gw::BossTank>()) return ViewOf(*tank);
    return std::nullopt;
}

// A part: it takes damage. The boss's beams and the cannon's pipes carry
// colliders too, but nothing of the player's hurts them.
inline bool TakesDamage(const platform::GameObject& object) {
    const platform::Name takeDamage{"TakeDamage"};
    for (std::size_t c = 0; c < object.componentCount(); ++c) {
        if (object.componentAt(c).type().hasMethod(takeDamage)) return true;
    }
    return false;
}

inline void CollectHittable(platform::Transform& at, std::vector<platform::GameObject*>& out) {
    platform::GameObject& object = at.gameObject();
    if (!object.activeInHierarchy()) return;
    const auto* collider = object.GetComponent<platform::Collider2D>();
    if (collider != nullptr && collider->enabled() && TakesDamage(object)) out.push_back(&object);
    for (platform::Transform* child : at.children()) CollectHittable(*child, out);
}

// The parts of the boss that can be hit right now: those of the open wave
// still standing.
inline std::vector<platform::GameObject*> HittableParts(platform::GameObject& boss) {
    std::vector<platform::GameObject*> parts;
    for (platform::Transform* child : boss.transform().children()) CollectHittable(*child, parts);
    return parts;
}

// Hits each of them once, hard enough to kill it; how many were hit.
inline int KillHittableParts(platform::GameObject& boss) {
    const std::vector<platform::GameObject*> parts = HittableParts(boss);
    for (platform::GameObject* part : parts) part->SendMessage("TakeDamage", INT_MAX / 2);
    return static_cast<int>(parts.size());
}

// Hits the open parts of the stage's boss, frame after frame, until it goes down.
inline bool BeatTheBoss(platform::Harness& h, const gw::LevelGenerator& builder, float limit) {
    return h.RunUntil(
        [&builder] {
            platform::GameObject* boss = builder.currentBoss.Get();
            if (boss == nullptr) return false;
            KillHittableParts(*boss);
            return View(boss)->dying;
        },
        limit);
}

// Runs until the stage is cleared and answers what the clear's own frame
// added to the score (the stage bonus); nullopt when it was not cleared in
// time. Stars and kills of the frames before do not count.
inline std::optional<int> RunToTheStageClear(platform::Harness& h, const gw::LevelGenerator& builder, float limit) {
    int before = gw::TovikPlane::score;
    const bool cleared = h.RunUntil(
        [&] {
            if (builder.stageCleared) return true;
            before = gw::TovikPlane::score;
            return false;
        },
        limit);
    if (!cleared) return std::nullopt;
    return gw::TovikPlane::score - before;
}

}  // namespace boss_fight
