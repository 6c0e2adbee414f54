// The profile side of TovikPlane: loading, saving and deriving the player's
// profile, and the counters that runs and kills move on. No scene needed.

#include <algorithm>

#include "core/plane/TovikPlane.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/StageRules.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

namespace gw {

namespace {

platform::Preferences& Prefs() { return platform::Engine::Current().preferences(); }

}  // namespace

// Upgrades and purse are two separate records. With no upgrade record the whole start goes through
// SetNewGameProfile, which derives and saves by itself, hence the early return.
void TovikPlane::InitialisePlaneState() {
    // Later stages of a run keep what the run has made of the profile.
    if (LevelGenerator::currentStage != 1 && !LevelGenerator::checkpoint) return;

    platform::Preferences& prefs = Prefs();
    const std::optional<UpgradeLevels> levels = ReadUpgradeRecord(prefs);
    if (!levels) {
        SetNewGameProfile();
        return;
    }
    ApplyLevels(*levels);
    if (const std::optional<Purse> purse = ReadPurseRecord(prefs)) {
        ApplyPurse(*purse);
    } else {
        // Only the purse is missing here, so the loaded upgrade levels stay and the default purse
        // is stored at once for the next load to find.
        ApplyPurse(NewGamePurse());
        WritePurseRecord(prefs, CurrentPurse());
        prefs.Save();
    }
    // Must follow ApplyLevels, as the derived values are worked out from the current levels. It
    // also refills health and armor.
    DeriveProfile();
}

void TovikPlane::SavePlaneState() {
    platform::Preferences& prefs = Prefs();
    WriteUpgradeRecord(prefs, CurrentLevels());
    WritePurseRecord(prefs, CurrentPurse());
    prefs.Save();
}

// Resets the upgrade levels but keeps a stored purse, so stars, high score and weapon charges
// survive. The purse record is written only when none was there.
void TovikPlane::SetNewGameProfile() {
    platform::Preferences& prefs = Prefs();
    const std::optional<Purse> storedPurse = ReadPurseRecord(prefs);
    ApplyLevels(NewGameLevels());
    ApplyPurse(storedPurse.value_or(NewGamePurse()));
    DeriveProfile();
    WriteUpgradeRecord(prefs, CurrentLevels());
    if (!storedPurse) WritePurseRecord(prefs, CurrentPurse());
    prefs.Save();
}

int TovikPlane::CalculateEnemyIndex() { return EnemyIndexFor(CurrentLevels()); }

void TovikPlane::GenerateCollectableList() { collectables = CollectableListFor(armorLvl); }

std::optional<int> TovikPlane::CountKillTowardsPowerUp() {
    enemiesKilledFromLastCollectable = SaturatingAdd(enemiesKilledFromLastCollectable, 1);
    if (!PowerUpDropDue(enemiesKilledFromLastCollectable, collectableNumber)) return std::nullopt;

    // Reset before the position is drawn, so a due drop is used up even when the list is empty and
    // nothing falls.
    enemiesKilledFromLastCollectable = 0;
    collectableNumber = DrawCollectableNumber(Prefs().HasKey(kMaxStageKey));
    const int position = DrawDropPosition(static_cast<int>(collectables.size()), lastGeneratedCollectable);
    if (position < 0) return std::nullopt;
    generatedCollectable = position;
    lastGeneratedCollectable = position;
    // The two fields above hold positions in the list; the caller gets the power-up id stored
    // there.
    return collectables[static_cast<std::size_t>(position)];
}

void TovikPlane::AddScore(int numberToAdd) {
    score = SaturatingAdd(score, numberToAdd);
    ShowScore();
}

void TovikPlane::AddToScore(int numberToAdd) {
    if (TovikPlane* plane = Instance()) {
        plane->AddScore(numberToAdd);
    } else {
        score = SaturatingAdd(score, numberToAdd);
    }
}

void TovikPlane::AddStars(int numberOfStarsToAdd) { stars = SaturatingAdd(stars, numberOfStarsToAdd); }

void TovikPlane::TakeAwayStars(int numberOfStarsToTake) {
    // Taking 80 from 50 stars leaves 0, not a debt.
    stars = std::max(0, SaturatingSubtract(stars, numberOfStarsToTake));
}

bool TovikPlane::RecordHighScore() {
    // Equalling the old best counts as a record too. Nothing is saved here; SavePlaneState writes
    // the purse.
    if (score < highScore) return false;
    highScore = score;
    return true;
}

void TovikPlane::StartRun() {
    score = 0;
    numberOfKills = 0;
}

void TovikPlane::DeriveProfile() {
    statics_.values.derived = DeriveFromLevels(CurrentLevels());
    health = healthStart;
    armor = armorStart;
}

}  // namespace gw
