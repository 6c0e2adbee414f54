#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "app/InputScript.h"
#include "app/RunOutcome.h"
#include "platform/SceneCatalog.h"

namespace platform {
class Engine;
}

namespace app {

// The scene the runner starts in when none is asked for: the game's splash
// scene, or the demo while the game's own scenes are not there yet.
inline constexpr const char* kSplashScene = "SplashScene";

// The fewest whole frames of `frameTime` that reach `seconds` of device time.
// A millionth of a frame is forgiven, so 10 s at 1/60 s is 600 frames, not 601.
std::uint64_t FramesToReach(double seconds, double frameTime);

// How many frames have run when `event` takes effect. The device time after k
// frames is k × frameTime. A touch or the back key is queued just before the
// first frame whose device time reaches the event's time, so that frame samples
// it; pause, resume and quit take effect between frames, as soon as the device
// time has reached theirs (a quit at 2 s lets the first 2 s run).
std::uint64_t FramesBefore(const InputEvent& event, double frameTime);

struct SceneLookupError {
    std::string message;
};

// `requested` is a scene name, or all digits for a build index; none means
// the default start scene.
std::variant<const platform::SceneCatalog::Entry*, SceneLookupError> FindStartScene(
    const platform::SceneCatalog& scenes, const std::optional<std::string>& requested);

// Runs `frames` frames of `frameTime` on the engine (its scene already loaded)
// and delivers `events` (in time order) on the way, each in its turn: a touch
// listed after a pause of the same frame is sampled by the next frame.
// A quit, from the script or from the game through Application::Quit, ends
// the run after the engine's quit callbacks. `afterFrame`, when given, runs
// after every frame.
RunOutcome PlayRun(platform::Engine& engine, std::span<const InputEvent> events, std::uint64_t frames,
                   double frameTime, const std::function<void()>& afterFrame = {});

}  // namespace app
