#pragma once

// A real stage scene with the player's plane, driven through the harness the
// way a player drives it: touches at screen positions, the start circle
// tapped through the interface camera's ray.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/weapons/Bullet.h"
#include "core/weapons/SideBullet.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "platform/Vector2.h"
#include "tests/content/StageSceneFixture.h"

namespace plane_stage {

using gw::PlaneManager;
using platform::GameObject;
using platform::Harness;

using stage_scene::kFrame;

struct StageSetup {
    gw::UpgradeLevels levels{};
    gw::Purse purse{};
    gw::ControlType controlType = gw::ControlType::Finger;
    int buildIndex = 1;
    int stage = 1;
    bool fromMenu = true;  // the run was just started from the stage map
};

class PlaneStageTest : public stage_scene::StageSceneFixture {
protected:
    // Writes the profile and the control type, loads the stage scene and runs
    // its first frame.
    PlaneManager& Load(const StageSetup& setup = {}) {
        gw::WriteUpgradeRecord(h.prefs(), setup.levels);
        gw::WritePurseRecord(h.prefs(), setup.purse);
        h.prefs().SetInt(PlaneManager::kControlTypeKey, static_cast<int>(setup.controlType));
        gw::LevelGenerator::currentStage = setup.stage;
        gw::LevelGenerator::checkpoint = setup.fromMenu;
        EXPECT_TRUE(h.LoadScene(setup.buildIndex));
        h.RunFrames(1);
        PlaneManager* plane = PlaneManager::Instance();
        EXPECT_NE(plane, nullptr);
        return *plane;
    }

    PlaneManager& plane() { return *PlaneManager::Instance(); }

    GameObject& Find(const std::string& path) {
        GameObject* found = GameObject::Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // Where an interface object shows on the screen, through the interface camera.
    platform::Vector2 ScreenOf(const std::string& name) {
        GameObject& gui = Find(PlaneManager::kGuiCamera);
        const platform::Vector3 at =
            gui.GetComponent<platform::Camera>()->WorldToScreenPoint(Find(name).transform().position());
        return {at.x, at.y};
    }
    // Where a world point shows on the screen, through the main camera.
    platform::Vector2 ScreenOfWorld(platform::Vector3 world) {
        const platform::Vector3 at = platform::Camera::main()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }

    void TapOn(const std::string& name) {
        const platform::Vector2 at = ScreenOf(name);
        h.Tap(at.x, at.y);
    }

    // Taps the start circle and waits until slow time is allowed (0.5 s).
    void StartPlay() {
        TapOn(PlaneManager::kStartCircle);
        ASSERT_TRUE(plane().playStarted());
        ASSERT_TRUE(h.RunUntil([this] { return plane().dontSlowTime == gw::SlowTime::Allowed; }, 1.0f))
            << "slow time never became possible after the start";
    }

    // Runs whole frames until `seconds` of game time have passed.
    void RunGame(double seconds) {
        const double until = h.engine().time().time + seconds - 1e-9;
        while (h.engine().time().time < until) h.RunFrames(1);
    }

    float timeScale() { return h.engine().time().timeScale; }

    bool SlowTimeScreenOpen() {
        auto* menus = Find("Canvas").GetComponent<gw::MenuManager>();
        gw::Menu* current = menus != nullptr ? menus->CurrentMenu.Get() : nullptr;
        return current != nullptr && current->gameObject().name == gw::MenuManager::kSlowTimeScreen &&
               current->IsOpen();
    }
};

// Counts the shots a pool launches: a shot that leaves its waiting state.
class LaunchCounter {
public:
    // Shots already flying when counting starts are not counted.
    explicit LaunchCounter(GameObject* pool) : pool_(pool) {
        if (pool == nullptr) return;
        for (int i = 0; i < pool->transform().childCount(); ++i) {
            waiting_.push_back(Waiting(pool->transform().GetChild(i).gameObject()));
        }
    }

    // Call after every frame.
    void Sample() {
        GameObject* pool = pool_.Get();
        if (pool == nullptr) return;
        for (std::size_t i = 0; i < waiting_.size(); ++i) {
            const bool waiting = Waiting(pool->transform().GetChild(static_cast<int>(i)).gameObject());
            if (waiting_[i] && !waiting) ++launches_;
            waiting_[i] = waiting;
        }
    }
    int launches() const { return launches_; }

    static bool Waiting(const GameObject& shot) {
        if (auto* straight = shot.GetComponent<gw::Bullet>()) return straight->available;
        if (auto* side = shot.GetComponent<gw::SideBullet>()) return side->available;
        return true;
    }

private:
    platform::Ref<GameObject> pool_;
    std::vector<bool> waiting_;
    int launches_ = 0;
};

}  // namespace plane_stage
