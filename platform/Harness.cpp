/*
 * Steps an owned engine by whole frames. Each touch or back helper queues its event and then runs
 * one frame, so its effect is there on return; after a quit request no frame runs and the event
 * stays queued.
 */
#include "platform/Harness.h"

#include <cmath>
#include <optional>

namespace platform {

Harness::Harness(EngineConfig config) : engine_(std::move(config)) {}

void Harness::RunFrames(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.Step();
}

void Harness::Run(float seconds) {
    // A part frame counts as a whole one: 0.05 s at 0.02 s a frame is 2.5, so 3 frames run.
    const float frame = frameTime();
    // A small tolerance so 1 s at 1/60 s is 60 frames, not 61.
    RunFrames(static_cast<int>(std::ceil(seconds / frame - 1e-4f)));
}

bool Harness::RunUntil(const std::function<bool()>& predicate, float limitSeconds) {
    double elapsed = 0.0;
    while (elapsed < limitSeconds && !engine_.quitRequested()) {
        engine_.Step();
        elapsed += frameTime();
        if (predicate()) return true;
    }
    // Covers a limit of 0 or less, where no frame ran and the predicate has not been asked yet.
    return predicate();
}

void Harness::Press(float x, float y) {
    engine_.input().QueuePress({x, y});
    RunFrames(1);
}

void Harness::Move(float x, float y) {
    engine_.input().QueueMove({x, y});
    RunFrames(1);
}

void Harness::Release() {
    engine_.input().QueueRelease();
    RunFrames(1);
}

void Harness::Tap(float x, float y) {
    Press(x, y);
    Release();
}

bool Harness::Click(std::string_view path) {
    const std::optional<Vector2> centre = InterfaceSystem::ButtonCentre(path);
    if (!centre) return false;
    Tap(centre->x, centre->y);
    return true;
}

void Harness::Back() {
    engine_.input().QueueBack();
    RunFrames(1);
}

}  // namespace platform
