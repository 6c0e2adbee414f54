/*
 * Turns a stage, a drawn version and a drawn boss number into the names and lines of the dialog.
 * Each function brings its inputs into range before it indexes a table, so callers can pass raw
 * values.
 */
#include "bosses/DialogRules.h"

#include <algorithm>
#include <cstddef>

namespace gw {

namespace {

// A version of -1 reads the first line and 7 the last.
std::size_t Version(int version) { return static_cast<std::size_t>(std::clamp(version, 0, kDialogVersions - 1)); }

}  // namespace

int DialogStage(int stage) { return std::max(stage, 1); }

int BossShown(int stage, int randomNumber) {
    const int shown = DialogStage(stage);
    return shown <= kNamedBosses ? shown : std::clamp(randomNumber, 1, kNamedBosses);
}

std::string_view BossNameOf(int boss) { return kBossNames[static_cast<std::size_t>(std::clamp(boss, 1, kNamedBosses))]; }

std::string BossLine(int stage, int version, int randomNumber) {
    const int at = DialogStage(stage);
    if (at <= kVersionedStages) return std::string(kBossLinesByVersion[static_cast<std::size_t>(at - 1)][Version(version)]);
    // The late table starts at stage 6: stage 7 gives 7 - 5 - 1 = 1, its second entry.
    if (at <= kNamedBosses) return std::string(kBossLinesLate[static_cast<std::size_t>(at - kVersionedStages - 1)]);
    // Past stage 9 the line is built around the name of the boss shown, so both agree.
    const std::string name(BossNameOf(BossShown(at, randomNumber)));
    return name + ": Do you know who is I? " + name + " smash you in pieces!!! Waaargh!";
}

std::string_view TovikLine(int stage, int version) {
    const int at = DialogStage(stage);
    if (at <= kVersionedStages) return kTovikLinesByVersion[static_cast<std::size_t>(at - 1)][Version(version)];
    if (at <= kNamedBosses) return kTovikLinesLate[static_cast<std::size_t>(at - kVersionedStages - 1)];
    return kTovikLineFromStage10;
}

}  // namespace gw
