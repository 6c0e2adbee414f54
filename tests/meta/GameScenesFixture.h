#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "content/Content.h"
#include "core/ProcessState.h"
#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/Log.h"

// Every scene and template of the game registered on a fresh engine, the
// process's statics back at their start values, and the log kept quiet (tests
// read it rather than the console).
class GameScenesTest : public ::testing::Test {
protected:
    explicit GameScenesTest(platform::EngineConfig config = {}) : h(std::move(config)) {}

    void SetUp() override {
        gw::ResetProcessState();
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        content::RegisterAll(h.engine());
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    platform::Harness h;
};
