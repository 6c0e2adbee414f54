#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"
#include "platform/SceneSingleton.h"
#include "platform/Vector3.h"

namespace gw {

class BossStars;

struct BossStarsStatics {
    platform::SceneSingleton<BossStars> instance{};
};

// The one object of a stage scene that scatters the stars of a destroyed
// boss part: a part sets `spawnPosition` to where it was and asks for a
// burst, which drops its stars one by one around that spot. The burst runs on
// this object, so it goes on after the part is gone.
class BossStars : public platform::Behaviour {
    inline static ProcessStatics<BossStarsStatics> statics_{"BossStars"};

public:
    // The bursts the parts ask for: a turret or laser gun, a main gun.
    static constexpr int kPartMinCoins = 10;
    static constexpr int kPartMaxCoins = 21;
    static constexpr int kMainGunMinCoins = 25;
    static constexpr int kMainGunMaxCoins = 36;

    static constexpr float kStarInterval = 0.1f;  // game seconds between two stars of a burst
    static constexpr float kSpread = 6.0f;        // around the spot, each way
    static constexpr float kQuickSpread = 2.0f;   // the clips' immediate bursts
    static constexpr float kBossDeathSpread = 3.0f;
    static constexpr float kStarDepth = -45.0f;
    // A star's turn about z: a whole angle from -179 up to, not including, 179.
    static constexpr int kMinTurn = -179;
    static constexpr int kMaxTurn = 179;

    int turretMinCoins = 5;
    int turretMaxCoins = 10;
    int laserMinCoins = 10;
    int laserMaxCoins = 15;
    int bossDeathMinCoins = 25;
    int bossDeathMaxCoins = 30;
    int tankMainGunMinCoins = 12;
    int tankMainGunMaxCoins = 17;
    // Read afresh for every star: a later part's spot takes over a running burst.
    platform::Vector3 spawnPosition{};

    // The scene's BossStars; null in a scene without one.
    static BossStars* Instance() { return statics_.values.instance.Get(); }
    static void ResetStatics() { statics_.Reset(); }

    static void Methods(platform::MethodTable<BossStars>& table);

    // A burst of `min` to `max` - 1 stars (`min` when max is not above it),
    // one every kStarInterval of game time.
    void GenerateCoins(int min, int max);
    platform::Routine GenerateCoinsWithDelay(int min, int max);

    // Immediate bursts around this object, for the scene's clips.
    void GenerateCoinsOnTurretDestroyed();
    void GenerateCoinsOnLaserDestroyed();
    void GenerateCoinsOnTankMainGunDestroyed();
    void GenerateCoinsOnBossDestroyed();

    // What a part does at its death: a burst around `at`, unless the scene
    // has no BossStars.
    static void BurstAt(const platform::Vector3& at, int min, int max);

private:
    void DropStar(float x, float y, float spread);
    void DropAllAtOnce(int min, int max, float spread);
};

}  // namespace gw
