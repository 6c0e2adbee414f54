/*
 * Scatters stars in two ways. BurstAt and GenerateCoins feed a routine that drops one star per
 * interval around the shared spawnPosition, while the methods registered by name drop their whole
 * count in one call around this object's own position. Both ways draw the count with DrawCount and
 * place each star with DropStar.
 */
#include "bosses/BossStars.h"

#include "bosses/BossRules.h"
#include "core/pickups/StarDestroyer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Transform.h"

namespace gw {

namespace {

// The upper bound is exclusive, so 5 and 10 give 5 to 9 stars.
int DrawCount(int min, int max) {
    return StarBurstCount(min, max, [](int low, int high) { return platform::Random::Range(low, high); });
}

}  // namespace

void BossStars::Methods(platform::MethodTable<BossStars>& table) {
    table.Add("GenerateCoinsOnTurretDestroyed", &BossStars::GenerateCoinsOnTurretDestroyed)
        .Add("GenerateCoinsOnLaserDestroyed", &BossStars::GenerateCoinsOnLaserDestroyed)
        .Add("GenerateCoinsOnTankMainGunDestroyed", &BossStars::GenerateCoinsOnTankMainGunDestroyed)
        .Add("GenerateCoinsOnBossDestroyed", &BossStars::GenerateCoinsOnBossDestroyed);
}

void BossStars::BurstAt(const platform::Vector3& at, int min, int max) {
    BossStars* stars = Instance();
    if (stars == nullptr) return;
    // Set before the routine starts, since the routine reads the spot from this field and gets no
    // position argument.
    stars->spawnPosition = at;
    stars->GenerateCoins(min, max);
}

void BossStars::GenerateCoins(int min, int max) { StartRoutine(GenerateCoinsWithDelay(min, max)); }

platform::Routine BossStars::GenerateCoinsWithDelay(int min, int max) {
    // Drawn once for the whole burst; 20 stars span about 1.9 game seconds from first to last.
    const int count = DrawCount(min, max);
    for (int star = 0; star < count; ++star) {
        DropStar(spawnPosition.x, spawnPosition.y, kSpread);
        co_await platform::Seconds{kStarInterval};
    }
}

void BossStars::DropStar(float x, float y, float spread) {
    const platform::Ref<platform::GameObject> original = platform::Resources::Load(StarDestroyer::kTemplate);
    if (!original) return;
    const auto turn = static_cast<float>(platform::Random::Range(kMinTurn, kMaxTurn));
    // Drawn one after the other, so the two offsets are independent.
    const float dx = platform::Random::Range(-spread, spread);
    const float dy = platform::Random::Range(-spread, spread);
    // The offsets fill a square: with a spread of 6 and a spot at x 10, a star lands between x 4
    // and 16. The depth is fixed, whatever z the spot has.
    platform::Instantiate(*original, {x + dx, y + dy, kStarDepth}, platform::Quaternion::Euler(0.0f, 0.0f, turn));
}

void BossStars::DropAllAtOnce(int min, int max, float spread) {
    const int count = DrawCount(min, max);
    // Leaves spawnPosition alone, so a burst still running keeps its own spot.
    const platform::Vector3 at = transform().position();
    for (int star = 0; star < count; ++star) DropStar(at.x, at.y, spread);
}

void BossStars::GenerateCoinsOnTurretDestroyed() { DropAllAtOnce(turretMinCoins, turretMaxCoins, kQuickSpread); }
void BossStars::GenerateCoinsOnLaserDestroyed() { DropAllAtOnce(laserMinCoins, laserMaxCoins, kQuickSpread); }
void BossStars::GenerateCoinsOnTankMainGunDestroyed() {
    DropAllAtOnce(tankMainGunMinCoins, tankMainGunMaxCoins, kQuickSpread);
}
void BossStars::GenerateCoinsOnBossDestroyed() {
    DropAllAtOnce(bossDeathMinCoins, bossDeathMaxCoins, kBossDeathSpread);
}

}  // namespace gw
