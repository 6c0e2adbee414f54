#pragma once

// The game's real scenes, registered as the game registers them, behind a
// harness with fresh statics and a quiet log. Fixtures that load a stage and
// drive it derive from this one and add their own steps.

#include <gtest/gtest.h>

#include "content/Content.h"
#include <vector>

#include "core/ProcessState.h"
#include "core/pickups/StarDestroyer.h"
#include "enemies/Enemy.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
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

    // Clears the sky before the score is read to the point: the goblins still
    // about (whose rams and kills would score) and the stars still falling
    // (whose pick-ups would) leave the scene.
    void ClearTheSky() {
        for (platform::GameObject* root : h.world().roots()) {
            std::vector<gw::Enemy*> goblins;
            root->GetComponentsInChildren(goblins, true);
            for (gw::Enemy* goblin : goblins) goblin->gameObject().SetActive(false);
            std::vector<gw::StarDestroyer*> stars;
            root->GetComponentsInChildren(stars, true);
            for (gw::StarDestroyer* star : stars) star->gameObject().SetActive(false);
        }
    }

    platform::Harness h;
};

}  // namespace stage_scene
