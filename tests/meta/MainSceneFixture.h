#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/main/MainScene.h"
#include "core/ProcessState.h"
#include "core/profile/SaveStrings.h"
#include "core/sound/SoundManager.h"
#include "meta/Shop.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace gwtest {

// "MainScene" on a fresh engine with the statics as at process start; the
// store is filled before the scene loads.
class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { harness_.reset(); }

    // A new engine and the statics as at process start, as if the game had
    // just been launched.
    void Fresh() {
        harness_.reset();
        platform::Log::SetEcho(false);
        gw::ResetProcessState();
        platform::Log::Clear();
        harness_ = std::make_unique<platform::Harness>(Config());
        Register(h().engine());
    }

    virtual platform::EngineConfig Config() { return {}; }
    virtual void Register(platform::Engine& engine) { content::RegisterMainScene(engine); }

    platform::Harness& h() { return *harness_; }

    void Store(const gw::UpgradeLevels& levels, const gw::Purse& purse) {
        gw::WriteUpgradeRecord(h().prefs(), levels);
        gw::WritePurseRecord(h().prefs(), purse);
    }

    // Loads the scene and runs its first frame, in which the canvas starts.
    void Start() {
        ASSERT_TRUE(h().LoadScene(std::string(content::kMainSceneName)));
        h().RunFrames(1);
    }

    platform::GameObject* Find(const std::string& pathFromCanvas) {
        platform::Transform* found = h().world().Find("Canvas")->transform().Find(pathFromCanvas);
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    platform::GameObject& Object(const std::string& pathFromCanvas) {
        platform::GameObject* found = Find(pathFromCanvas);
        EXPECT_NE(found, nullptr) << pathFromCanvas;
        return *found;
    }
    std::string TextOf(const std::string& pathFromCanvas) {
        return Object(pathFromCanvas).GetComponent<platform::Text>()->text;
    }
    // A frame first, as for a finger: a panel takes clicks once its animator
    // has opened it.
    void Click(const std::string& buttonPathFromCanvas) {
        h().RunFrames(1);
        Object(buttonPathFromCanvas).GetComponent<platform::Button>()->Click();
    }
    void OpenHangar() {
        Click("MainMenu/ButtonShop");
        h().RunFrames(1);
    }

    static std::string Row(const char* name) { return std::string("ShopMenu/ScollingHolder/Upgrade") + name + "Holder"; }
    static std::string RowButton(const char* name) { return Row(name) + "/Upgrade" + name + "Button"; }
    void Buy(const char* name) { Click(RowButton(name)); }

    gw::Shop& Hangar() { return *gw::Shop::InScene(); }
    gw::SoundManager& Sounds() { return *gw::SoundManager::Instance(); }
    bool Playing(const platform::Ref<platform::AudioSource>& source) { return source.Get() != nullptr && source->isPlaying(); }
    bool AnimatorIn(const std::string& pathFromCanvas, const char* state) {
        return Object(pathFromCanvas).GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo().IsName(state);
    }

    std::unique_ptr<platform::Harness> harness_;
};

}  // namespace gwtest
