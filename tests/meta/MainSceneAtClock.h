#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "content/main/MainScene.h"
#include "core/ProcessState.h"
#include "core/profile/SaveStrings.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace gwtest {

// The game's main scene on a phone whose clock the test sets, in a process
// that has just started.
class MainSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        NewProcess();
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    // Everything static as at process start; the store is kept (it is the phone's).
    void NewProcess() {
        const nlohmann::json kept = harness_ ? prefsJson() : nlohmann::json::object();
        harness_.reset();
        gw::ResetProcessState();
        platform::Log::Clear();
        harness_ = std::make_unique<platform::Harness>();
        content::RegisterMainScene(h().engine());
        Restore(kept);
    }

    platform::Harness& h() { return *harness_; }
    platform::Preferences& prefs() { return h().prefs(); }

    // Loads the main scene at `now` and runs its first frame.
    void Open(const platform::DateTime& now) {
        h().SetClock(now);
        ASSERT_TRUE(h().LoadScene(std::string(content::kMainSceneName)));
        h().RunFrames(1);
    }

    static platform::GameObject& Object(const std::string& path) {
        platform::GameObject* object = platform::GameObject::Find(path);
        if (object == nullptr) ADD_FAILURE() << "no active \"" << path << "\"";
        return *object;
    }
    static std::string TextOf(const std::string& path) { return Object(path).GetComponent<platform::Text>()->text; }
    static bool Playing(const std::string& path, const char* clip) {
        return Object(path).GetComponent<platform::Animation>()->IsPlaying(clip);
    }
    // A frame first, as for a finger, then the click.
    void Click(const std::string& path) {
        h().RunFrames(1);
        Object(path).GetComponent<platform::Button>()->Click();
    }

    void StorePurse(int stars) { gw::WritePurseRecord(prefs(), gw::Purse{.stars = stars}); }
    gw::Purse StoredPurse() {
        const std::optional<gw::Purse> purse = gw::ReadPurseRecord(prefs());
        if (!purse) ADD_FAILURE() << "no readable purse record";
        return purse.value_or(gw::Purse{});
    }

private:
    nlohmann::json prefsJson() { return prefs().ToJson(); }
    void Restore(const nlohmann::json& kept) {
        for (const auto& [key, value] : kept.items()) {
            if (value.is_number_integer()) {
                prefs().SetInt(key, value.get<int>());
            } else if (value.is_number()) {
                prefs().SetFloat(key, value.get<float>());
            } else if (value.is_string()) {
                prefs().SetString(key, value.get<std::string>());
            }
        }
    }

    std::unique_ptr<platform::Harness> harness_;
};

}  // namespace gwtest
