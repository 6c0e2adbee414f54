#pragma once

#include <functional>
#include <optional>
#include <span>

#include "app/InputScript.h"
#include "app/RunOutcome.h"

namespace platform {
class Engine;
}

namespace platform::desktop {
class AudioOutput;
class DesktopWindow;
}  // namespace platform::desktop

namespace app {

struct WindowLoopOptions {
    std::optional<double> seconds;    // none: until the window closes or the game quits
    std::optional<double> frameTime;  // none: each frame's real length
};

// The longest frame a stall (a dragged window, a busy machine) may turn
// into: beyond it the game is slowed rather than sent jumping ahead.
inline constexpr double kMaxMeasuredFrame = 0.1;
// The pace of the frames when the display does not set one.
inline constexpr double kPacedFrame = 1.0 / 60.0;

// Runs the engine's own frames in the window: each frame the window's events
// go to the engine, then the script's events that are due (in device time, as
// gruffwhisk-sim delivers them), then one engine step of the measured (or
// fixed) frame time, the sound and the picture. A minimised window runs no
// frames, as a phone in the background runs none. A quit from the game ends
// the run after the engine's quit callbacks; closing the window is a quit.
// `afterFrame`, when given, runs after every frame.
RunOutcome RunWindowLoop(platform::Engine& engine, platform::desktop::DesktopWindow& window,
                         platform::desktop::AudioOutput* audio, std::span<const InputEvent> script,
                         const WindowLoopOptions& options, const std::function<void()>& afterFrame = {});

}  // namespace app
