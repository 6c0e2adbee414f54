/*
 * Plays a scripted run on an engine in frames of fixed length, and picks the scene a run starts
 * in. PlayRun walks the events once: FramesBefore tells it whether the next one is due,
 * DeliverInputEvent hands that one to the engine, and then the engine is stepped by one frame.
 * Device time is not stored but follows from the frame count, which FramesToReach derives from
 * seconds. FindStartScene stands apart from this and answers a failed lookup with a message
 * listing the scenes there are.
 */
#include "app/Simulation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/InterfaceSystem.h"
#include "platform/Log.h"

namespace app {

// True for the kinds that DeliverInputEvent turns into queued input, which a frame has to sample.
// The other kinds act on the engine or its clock at delivery, so a new kind must be put in the
// matching group both here and in the switch below.
bool IsFrameInput(InputKind kind) {
    return kind == InputKind::Press || kind == InputKind::Move || kind == InputKind::Release ||
           kind == InputKind::Back || kind == InputKind::Click;
}

void DeliverInputEvent(platform::Engine& engine, const InputEvent& event) {
    platform::InputState& input = engine.input();
    switch (event.kind) {
        case InputKind::Press: input.QueuePress({event.x, event.y}); break;
        case InputKind::Move: input.QueueMove({event.x, event.y}); break;
        case InputKind::Release: input.QueueRelease(); break;
        case InputKind::Back: input.QueueBack(); break;
        case InputKind::Pause: engine.ApplicationPause(true); break;
        case InputKind::Resume: engine.ApplicationPause(false); break;
        case InputKind::Quit: engine.ApplicationQuit(); break;
        case InputKind::Clock: engine.clock().Set(event.clock); break;
        case InputKind::Click: {
            // Where the button stands now, as the last frame left it.
            const std::optional<platform::Vector2> centre = platform::InterfaceSystem::ButtonCentre(event.path);
            if (!centre) {
                platform::Log::Warning("input line " + std::to_string(event.line) + ": click: no active, interactable button at \"" +
                                       event.path + "\"; the click is skipped");
                break;
            }
            input.QueueTap(*centre);
            break;
        }
    }
}

namespace {

std::string SceneList(const platform::SceneCatalog& scenes) {
    std::string list;
    for (const platform::SceneCatalog::Entry& entry : scenes.entries()) {
        if (!list.empty()) list += ", ";
        list += entry.name;
        if (entry.buildIndex >= 0) list += " (" + std::to_string(entry.buildIndex) + ")";
    }
    return list.empty() ? "none" : list;
}

}  // namespace

std::uint64_t FramesToReach(double seconds, double frameTime) {
    // A part of a frame counts as a whole one: 0.05 s at 0.02 s a frame is 2.5, so 3 frames.
    const double frames = std::ceil(seconds / frameTime - 1e-6);
    if (!(frames > 0.0)) return 0;  // also a NaN from a zero frame time
    // Casting a double that the integer cannot hold is undefined, so huge counts saturate. A
    // positive time over a zero frame time is infinite and ends here too.
    if (frames >= 0x1p63) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(frames);
}

std::uint64_t FramesBefore(const InputEvent& event, double frameTime) {
    const std::uint64_t reached = FramesToReach(event.time, frameTime);
    if (!IsFrameInput(event.kind)) return reached;
    // At 0.5 s a frame an event at 2 s has reached = 4: a quit waits for 4 frames, a press for 3,
    // so the fourth samples it. The max keeps an event at time 0 from wrapping below zero.
    return std::max<std::uint64_t>(reached, 1) - 1;
}

std::variant<const platform::SceneCatalog::Entry*, SceneLookupError> FindStartScene(
    const platform::SceneCatalog& scenes, const std::optional<std::string>& requested) {
    if (!requested) {
        if (const auto* splash = scenes.Find(kSplashScene)) return splash;
        if (const auto* demo = scenes.Find("Demo")) return demo;
        return SceneLookupError{"there is no SplashScene or Demo scene to start in; give --scene (scenes: " +
                                SceneList(scenes) + ")"};
    }
    const std::string& wanted = *requested;
    // Text of digits alone is looked up by build index and not by name. An empty string is no
    // number and goes to the lookup by name.
    const bool digits = !wanted.empty() && wanted.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
        int index = 0;
        // A number too large for int sets error and leaves entry null, so it gets the same message
        // as an index that no scene has.
        const auto [stop, error] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), index);
        const platform::SceneCatalog::Entry* entry =
            error == std::errc() && stop == wanted.data() + wanted.size() ? scenes.Find(index) : nullptr;
        if (entry != nullptr) return entry;
        return SceneLookupError{"no scene with build index " + wanted + " (scenes: " + SceneList(scenes) + ")"};
    }
    if (const auto* entry = scenes.Find(wanted)) return entry;
    return SceneLookupError{"no scene named \"" + wanted + "\" (scenes: " + SceneList(scenes) + ")"};
}

RunOutcome PlayRun(platform::Engine& engine, std::span<const InputEvent> events, std::uint64_t frames,
                   double frameTime, const std::function<void()>& afterFrame) {
    RunOutcome outcome;
    // Events are taken strictly in script order, so none takes effect before
    // one above it, even a touch due just before a pause of the same frame.
    std::size_t next = 0;
    bool quitDelivered = false;

    for (;;) {
        while (next < events.size() && !engine.quitRequested()) {
            const InputEvent& event = events[next];
            if (FramesBefore(event, frameTime) > outcome.frames) break;
            DeliverInputEvent(engine, event);
            // Delivering a Quit event has called ApplicationQuit already; the flag keeps the
            // ending below from calling it again.
            quitDelivered = quitDelivered || event.kind == InputKind::Quit;
            ++next;
        }
        // Tested after the delivery, so an event due at the very end of the run still reaches the
        // engine although no frame follows it.
        if (engine.quitRequested() || outcome.frames >= frames) break;
        engine.Step(static_cast<float>(frameTime));
        ++outcome.frames;
        if (afterFrame) afterFrame();
    }

    if (engine.quitRequested()) {
        // The game asked to close (Application::Quit): the phone then tells the
        // components and saves the store, as it does for a quit from outside.
        if (!quitDelivered) engine.ApplicationQuit();
        outcome.quit = true;
    }
    // One product instead of a running sum, so rounding errors do not add up over a long run.
    outcome.seconds = static_cast<double>(outcome.frames) * frameTime;
    return outcome;
}

}  // namespace app
