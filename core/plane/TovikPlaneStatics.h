#pragma once

#include <vector>

#include "core/plane/TovikPlaneRules.h"
#include "core/profile/SaveStrings.h"
#include "platform/SceneSingleton.h"

namespace gw {

class TovikPlane;

// The player's profile and the run's counters, with their values at process
// start. They outlive every scene, so a run carries them from stage to stage.
struct TovikPlaneStatics {
    // The star balance, the best score and the super-weapon charges.
    Purse purse{};
    int score = 0;
    UpgradeLevels levels{};
    // What the balance tables give for the levels: full health and armor,
    // the damages and the power-up durations.
    DerivedProfile derived{};
    // Filled to full only when the profile is loaded or made new; in between
    // only play changes them, so they carry over from stage to stage.
    int health = 0;
    int armor = 0;

    float teslaDuration = 3;
    float laserDuration = 5;
    float bladesDuration = 7;
    int teslaWeaponPrice = 400;
    int laserWeaponPrice = 400;
    int bladesWeaponPrice = 200;
    int bombWeaponPrice = 600;

    int enemyLevelIndex = 0;

    // Power-up drops, advanced by the enemies as they die.
    std::vector<int> collectables{};
    int collectableNumber = 0;
    int enemiesKilledFromLastCollectable = 0;
    int generatedCollectable = 0;
    int lastGeneratedCollectable = 0;

    // Destructions of the plane in this run; the keep-playing offer is made
    // while they do not exceed the allowed number.
    int numberOfKills = 0;
    int allowedKeepPlayingNumber = 1;

    platform::SceneSingleton<TovikPlane> instance{};
};

}  // namespace gw
