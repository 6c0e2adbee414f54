#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/screens/PopupCodes.h"
#include "platform/ObjectId.h"

namespace platform {
class Engine;
}

namespace app {

// The moment the plane goes down, as RunWatch words it.
inline constexpr const char* kPlaneShotDown = "the plane was shot down";

// A moment of a run worth telling a person about.
struct RunMoment {
    double time = 0.0;  // device seconds since the start of the run
    std::string what;

    friend bool operator==(const RunMoment&, const RunMoment&) = default;
};

// Watches a run from outside, frame by frame, and notes what a player would
// have noticed: scenes coming up, play starting, slow time, weapons going off
// or tapped without a charge, the plane going down and coming back, the
// offers and the game over, boss time and the summons, stages cleared. It
// reads the game's state and never changes it.
class RunWatch {
public:
    explicit RunWatch(platform::Engine& engine);

    // After every frame the runner steps.
    void AfterFrame();

    const std::vector<RunMoment>& moments() const { return moments_; }
    // Enemies seen dying during the run.
    int enemiesDowned() const { return static_cast<int>(downed_.size()); }
    // Shots the plane fired, over every stage scene of the run.
    int shotsFired() const { return shotsBefore_ + shotsHere_; }

private:
    void Note(std::string what);
    void WatchScenes();
    void WatchPlay();
    void WatchEnemies();

    platform::Engine& engine_;
    std::vector<RunMoment> moments_;
    std::size_t scenesSeen_ = 0;
    std::unordered_set<platform::ObjectId> downed_;
    // What the last frame showed.
    bool playStarted_ = false;
    bool slowTime_ = false;
    bool paused_ = false;
    bool planeDown_ = false;
    bool bossTime_ = false;
    bool bossSummoned_ = false;
    bool bossBeaten_ = false;
    bool stageCleared_ = false;
    bool noChargeSound_ = false;
    platform::ObjectId weapon_{};
    std::optional<gw::PopupType> popupType_;
    int shotsBefore_ = 0;  // fired in earlier stage scenes of the run
    int shotsHere_ = 0;
};

}  // namespace app
