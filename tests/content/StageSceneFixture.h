#pragma once

// The game's real scenes, registered as the game registers them, behind a
// harness with fresh statics and a quiet log. Fixtures that load a stage and
// drive it derive from this one and add their own steps.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/ProcessState.h"
#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/Log.h"

namespace stage_scene {

// 1/64 s frames: sums of frame times are exact in binary.
inline constexpr float kFrame = 1.0f / 64.0f;

class StageSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gw::ResetProcessState();
        // The scenes log what they cannot find; tests read the log, not the console.
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        h.SetFrameTime(kFrame);
        content::RegisterAll(h.engine());
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    platform::Harness h;
};

}  // namespace stage_scene
