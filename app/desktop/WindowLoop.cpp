/*
 * Plays the game in a window in real or fixed frame time until it is closed, the game quits or the
 * time is up. Each turn passes window events and due script events to the engine, steps it, then
 * brings sound and picture up to date. Device time is the sum of the frames stepped, so it stands
 * still while the window is minimised. ScriptFeed remembers how far the script has got and whether
 * it delivered a quit.
 */
#include "app/desktop/WindowLoop.h"

#include <algorithm>

#include <SDL.h>

#include "app/Simulation.h"
#include "platform/Engine.h"
#include "platform/desktop/AudioOutput.h"
#include "platform/desktop/DesktopWindow.h"

namespace app {

namespace {

constexpr double kMinMeasuredFrame = 0.001;
constexpr int kBackgroundWaitMs = 100;

double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// The script's events in order: a touch goes to the first frame whose end
// reaches its time; pause, resume and quit happen once the time has passed.
class ScriptFeed {
public:
    explicit ScriptFeed(std::span<const InputEvent> script) : script_(script) {}

    // With now at 1.0 and frameEnd at 1.1, a press at 1.05 is delivered but a pause at 1.05 stays,
    // and holds back all events after it. The small margin absorbs rounding in the summed device
    // time.
    void Deliver(platform::Engine& engine, double now, double frameEnd) {
        while (next_ < script_.size() && !engine.quitRequested()) {
            const InputEvent& event = script_[next_];
            const double due = IsFrameInput(event.kind) ? frameEnd : now;
            if (event.time > due + 1e-9) break;
            DeliverInputEvent(engine, event);
            quitDelivered_ = quitDelivered_ || event.kind == InputKind::Quit;
            ++next_;
        }
    }
    bool quitDelivered() const { return quitDelivered_; }

private:
    std::span<const InputEvent> script_;
    std::size_t next_ = 0;
    bool quitDelivered_ = false;
};

}  // namespace

RunOutcome RunWindowLoop(platform::Engine& engine, platform::desktop::DesktopWindow& window,
                         platform::desktop::AudioOutput* audio, std::span<const InputEvent> script,
                         const WindowLoopOptions& options, const std::function<void()>& afterFrame) {
    RunOutcome outcome;
    ScriptFeed feed(script);
    double deviceTime = 0.0;
    const double pace = options.frameTime.value_or(kPacedFrame);
    Uint64 last = SDL_GetPerformanceCounter();

    for (;;) {
        window.PumpEvents(engine);
        // With both times equal, this first call delivers what is already due, so a quit takes
        // effect before another frame is run.
        feed.Deliver(engine, deviceTime, deviceTime);
        if (engine.quitRequested() || window.closed()) break;
        if (options.seconds && deviceTime >= *options.seconds - 1e-9) break;
        if (window.minimised()) {
            window.WaitForEvent(kBackgroundWaitMs);
            last = SDL_GetPerformanceCounter();  // the time away is no frame's
            continue;
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall of 0.4 s becomes a frame of 0.1 s, and the lower bound keeps a measured frame
        // above zero.
        double frame = options.frameTime ? *options.frameTime
                                         : std::clamp(Seconds(now - last), kMinMeasuredFrame, kMaxMeasuredFrame);
        last = now;
        // The last frame is cut to fit: with a limit of 2 s and 1.99 s played, it lasts at most
        // 0.01 s.
        if (options.seconds) frame = std::min(frame, *options.seconds - deviceTime);

        feed.Deliver(engine, deviceTime, deviceTime + frame);
        engine.Step(static_cast<float>(frame));
        deviceTime += frame;
        ++outcome.frames;
        if (afterFrame) afterFrame();
        if (audio != nullptr) audio->Sync(engine);
        window.Present(engine);

        if (!window.vsync() || options.frameTime) {
            const double spent = Seconds(SDL_GetPerformanceCounter() - now);
            // Sleeps off the rest of the frame: at a pace of 1/30 s with 10 ms spent, the delay is
            // 23 ms, the fraction being dropped.
            if (spent < pace) SDL_Delay(static_cast<Uint32>((pace - spent) * 1000.0));
        }
    }
    feed.Deliver(engine, deviceTime, deviceTime);

    if (engine.quitRequested()) {
        // Closing the window has told the engine already; a quit asked by the
        // game is told here, as the phone would.
        if (!feed.quitDelivered() && !window.closed()) engine.ApplicationQuit();
        outcome.quit = true;
    }
    outcome.seconds = deviceTime;
    return outcome;
}

}  // namespace app
