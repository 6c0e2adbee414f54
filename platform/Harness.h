#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/Engine.h"

namespace platform {

// Drives the engine headless for tests: fixed frames, scripted touch, a seed
// and a clock that the test sets. Coordinates are screen pixels.
class Harness {
public:
    explicit Harness(EngineConfig config = {});

    Engine& engine() { return engine_; }
    World& world() { return engine_.world(); }
    Preferences& prefs() { return engine_.preferences(); }

    bool LoadScene(const std::string& name) { return engine_.LoadSceneNow(name); }
    bool LoadScene(int buildIndex) { return engine_.LoadSceneNow(buildIndex); }

    void RunFrames(int frames);
    // Runs whole frames until `seconds` of device time have passed.
    void Run(float seconds);
    // Runs until the predicate holds (checked after each frame) or `limitSeconds` pass.
    bool RunUntil(const std::function<bool()>& predicate, float limitSeconds);

    void Press(float x, float y);
    void Move(float x, float y);
    void Release();
    // Press for one frame, release on the next.
    void Tap(float x, float y);
    // Taps the centre of the active, interactable button at `path` (from the
    // scene root); false, with no touch, when there is none.
    bool Click(std::string_view path);
    void Back();
    void Pause() { engine_.ApplicationPause(true); }
    void Resume() { engine_.ApplicationPause(false); }
    void Quit() { engine_.ApplicationQuit(); }

    void SetClock(const DateTime& now) { engine_.clock().Set(now); }
    void SetSeed(std::uint64_t seed) { engine_.random().Seed(seed); }
    void SetFrameTime(float seconds) { engine_.SetFrameTime(seconds); }
    float frameTime() const { return engine_.config().frameTime; }

private:
    Engine engine_;
};

}  // namespace platform
