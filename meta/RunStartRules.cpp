/*
 * Works out prices, boss levels and count-down steps for a run start, and writes the state a run
 * begins with. It keeps no changing state of its own: the bag, preferences and counters come from
 * the caller. Preference writes here are not saved, so the caller must do that.
 */
#include "meta/RunStartRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/profile/SaveStrings.h"
#include "core/stage/StageBag.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

namespace gw {

namespace {

// The map's boss levels by starting stage: row s - 1 for stages 1 to 7
// (anything below 1 takes the first row, anything above 7 the last).
constexpr std::array<RunStart, 7> kMapBossLevels{{
    {.stage = 1, .bossPlaneLevel = 1, .bossShipLevel = 1, .bossTankLevel = 1},
    {.stage = 2, .bossPlaneLevel = 2, .bossShipLevel = 1, .bossTankLevel = 1},
    {.stage = 3, .bossPlaneLevel = 2, .bossShipLevel = 2, .bossTankLevel = 1},
    {.stage = 4, .bossPlaneLevel = 2, .bossShipLevel = 2, .bossTankLevel = 2},
    {.stage = 5, .bossPlaneLevel = 3, .bossShipLevel = 2, .bossTankLevel = 2},
    {.stage = 6, .bossPlaneLevel = 3, .bossShipLevel = 3, .bossTankLevel = 2},
    {.stage = 7, .bossPlaneLevel = 3, .bossShipLevel = 3, .bossTankLevel = 3},
}};

}  // namespace

std::optional<int> CheckpointPrice(int stage) {
    if (stage < 1) return std::nullopt;
    // Stages are bounded far below the point where this could overflow, but a
    // stage set by hand on a button is not.
    const long long price = (static_cast<long long>(stage) - 1) * kCheckpointPricePerStage;
    // Stage 26 gives 5000. A price beyond the range of int is held at its maximum instead of
    // wrapping to a negative one.
    return price > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(price);
}

RunStart MapRunStart(int stage) {
    const int row = std::clamp(stage, 1, static_cast<int>(kMapBossLevels.size())) - 1;
    RunStart start = kMapBossLevels[static_cast<std::size_t>(row)];
    // The row supplies only the boss levels, so the requested stage is put back: stage 12 keeps
    // its number with row 7's levels 3, 3, 3.
    start.stage = stage;
    return start;
}

RunStart CheckpointButtonRunStart(int stage) {
    const int level = stage >= 7 ? 3 : stage >= 4 ? 2 : 1;
    return {.stage = stage, .bossPlaneLevel = level, .bossShipLevel = level, .bossTankLevel = level};
}

void ResetRunFor(const RunStart& start) { LevelGenerator::StartRun(start); }

// Rounds towards zero in both directions: 1234 gives 123 and -1234 gives -123. Below 10 the step
// is 0, which CountDownDone takes as finished.
int CountDownStep(int amount) { return amount / 10; }

// The sign of the step tells which way the value moves. At -20 a step towards 800, a shown 805
// goes on and 785 is done.
bool CountDownDone(int shown, int target, int step) {
    if (step == 0) return true;
    return step < 0 ? shown <= target : shown >= target;
}

int DrawCheckpointScene(StageBag& bag, int& minimalLevel, int leaving, platform::RandomSource& random) {
    // Has to be asked before the draw, which may itself fill the bag. Without a fill minimalLevel
    // keeps its value.
    const bool fills = !bag.filled() || bag.entries().empty();
    const int drawn = bag.Draw(leaving, random);
    if (fills) minimalLevel = bag.minimalLevel();
    return drawn;
}

// Returns the new count so that the caller's copy can match the stored one.
int CountPlay(platform::Preferences& prefs, int playsSoFar) {
    const int plays = SaturatingAdd(playsSoFar, 1);
    prefs.SetInt(kNumOfPlaysKey, plays);
    return plays;
}

void WriteQuitTime(platform::Preferences& prefs) {
    prefs.SetString(kQuitTimeKey, platform::Engine::Current().clock().Now().ToString());
}

}  // namespace gw
