#pragma once

#include <optional>

#include "core/stage/LevelGenerator.h"

namespace platform {
class Preferences;
class RandomSource;
}  // namespace platform

namespace gw {

class StageBag;

// The rules the stage map and its checkpoint buttons share when they start a
// run, free of any scene.

inline constexpr int kCheckpointPricePerStage = 200;
// The map lays out stages 1 to 25 itself; beyond them it adds entries.
inline constexpr int kLaidOutStages = 25;
// Added entries stop here: far above any stage a run can reach, and low
// enough that positions and prices stay well inside their types.
inline constexpr int kHighestMapStage = 1000;

// (stage - 1) × 200 stars; none for a stage below 1, which starts no run.
std::optional<int> CheckpointPrice(int stage);

// The boss levels of a run that starts at `stage`: the map's own table
// (stage 5 gives 3, 2, 2) ...
RunStart MapRunStart(int stage);
// ... and the checkpoint button's three bands (stage 5 gives 2, 2, 2).
RunStart CheckpointButtonRunStart(int stage);

// Writes the run-start state for `start` (stage, boss levels, and the rest
// cleared) before the first stage scene loads.
void ResetRunFor(const RunStart& start);

// The star count-down shown on the checkpoint panel moves by a tenth of the
// distance per step, the remainder dropped.
int CountDownStep(int amount);
// The count-down is over once the shown value has reached or passed the
// target, and at once for a step of 0.
bool CountDownDone(int shown, int target, int step);

// Draws the scene of a checkpoint run from `bag`; when the draw fills the bag
// it records the lowest index put in into `minimalLevel`.
int DrawCheckpointScene(StageBag& bag, int& minimalLevel, int leaving, platform::RandomSource& random);

// "NumOfPlays" plus one, written back; no save.
inline constexpr const char* kNumOfPlaysKey = "NumOfPlays";
int CountPlay(platform::Preferences& prefs, int playsSoFar);

// "VremeQuit": the device's local date and time, in its default text form.
inline constexpr const char* kQuitTimeKey = "VremeQuit";
void WriteQuitTime(platform::Preferences& prefs);

}  // namespace gw
