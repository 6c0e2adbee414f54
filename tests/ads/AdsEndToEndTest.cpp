/*
 * Runs the ad flows from a request to its lasting effect and checks both ends. Each test scripts
 * the networks before its scene loads, sets off the ad, runs frames, and compares the engine's
 * recorded platform calls with what changed in the game. ScriptNetworks and ExpectPaidVideoFrom
 * take the same VideoFrom value, one to arrange which network has the video and the other to check
 * that it was the one to show it. Saved values are read back through a second Preferences on the
 * test's own file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ads/WatchRewardedVideo.h"
#include "content/adkit/AdKitScene.h"
#include "content/stage/AdService.h"
#include "core/ProcessState.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/MenuManager.h"
#include "core/stage/LevelGenerator.h"
#include "meta/FreeCoins.h"
#include "meta/Shop.h"
#include "platform/AdLoadScript.h"
#include "platform/AdShowScript.h"
#include "platform/Animation.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PlatformCall.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "tests/ParamNames.h"
#include "tests/content/StageSceneFixture.h"
#include "tests/meta/MainSceneFixture.h"

// The ads on the game's real scenes, through the player's own touches: the
// free stars paid for a video, the interstitial of a stage change, and each
// widget of the ad kit paid for its video.

namespace {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::PlatformCall;

// A store file of the test's own, so "saved" means written to the file.
fs::path StoreFile(const char* tag) {
    // Null outside a running test, so this may be called only from a test or its fixture. The
    // process id below keeps test runs side by side from sharing a file.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return fs::temp_directory_path() /
           ("gw-ads-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-" + test->name() + ".json");
}

// An empty result matches every result; a given one must be equal. Counting "VideoAds.Show" alone
// therefore includes shows that were turned down.
int Count(const std::vector<PlatformCall>& calls, const std::string& call, const std::string& result = {}) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const PlatformCall& c) {
        return c.call == call && (result.empty() || c.result == result);
    }));
}

// Which network has the rewarded video when the player asks for one.
enum class VideoFrom { FirstNetwork, SecondNetwork };

// This text ends up in the case names through FromPrinted, so the two values must print
// differently.
void PrintTo(VideoFrom from, std::ostream* os) {
    *os << (from == VideoFrom::FirstNetwork ? "FirstNetwork" : "SecondNetworkOnly");
}

// Call it before the scene loads, since the first video is requested then. FirstNetwork needs no
// script: the default load succeeds.
void ScriptNetworks(platform::Engine& engine, VideoFrom from) {
    // Without a first-network video the second network's placement takes the request.
    if (from == VideoFrom::SecondNetwork) {
        engine.ads().ScriptLoads(content::kAdsIds.admobRewarded, {platform::AdLoadScript::Fail()});
    }
}

// The network that showed the video recorded the show and delivered its end.
void ExpectPaidVideoFrom(platform::Engine& engine, VideoFrom from, int videos) {
    // The lists run from the engine's start, so the numbers below are totals for the whole test,
    // not for the last click.
    const auto& first = engine.ads().calls();
    const auto& second = engine.videoAds().calls();
    if (from == VideoFrom::FirstNetwork) {
        EXPECT_EQ(Count(first, "RewardedVideo.Show", "showing"), videos);
        EXPECT_EQ(Count(first, "RewardedVideo.OnAdRewarded"), videos);
        // Counted without a result, so even a refused attempt would fail.
        EXPECT_EQ(Count(second, "VideoAds.Show"), 0) << "the second network is not asked";
        // The counts do not look at arguments; this makes sure that every show was for the
        // rewarded ad and not another one.
        for (const PlatformCall& call : first) {
            if (call.call == "RewardedVideo.Show") {
                EXPECT_EQ(call.args.at(0), content::kAdsIds.admobRewarded);
            }
        }
    } else {
        // The first network may have been asked and have had nothing to show; what must not happen
        // is a video on screen.
        EXPECT_EQ(Count(first, "RewardedVideo.Show", "showing"), 0);
        EXPECT_EQ(Count(second, "VideoAds.Show", "showing"), videos);
        // Matches the shows one for one: a video that ended in another way would be missing here.
        EXPECT_EQ(Count(second, "VideoAds.ShowResult", "Finished"), videos);
        for (const PlatformCall& call : second) {
            if (call.call == "VideoAds.Show") {
                EXPECT_EQ(call.args.at(0), content::kRewardedPlacement);
            }
        }
    }
}

// ---------------------------------------------------------------- the free stars

constexpr const char* kFreeStarsButton = "Canvas/MainMenu/ButtonFreeCoins";
constexpr const char* kWatchVideo = "Canvas/FreeCoinsMenu/ContentHolder/ContentHolder/AnimationHolder/WatchVideo";

class FreeStarsVideo : public gwtest::MainSceneTest, public ::testing::WithParamInterface<VideoFrom> {
protected:
    void SetUp() override {
        // The path is set before the base fixture's SetUp, so that Config() can already hand it
        // out there. A file left by an earlier run is removed, or its balance could leak into this
        // one.
        file_ = StoreFile("stars");
        fs::remove(file_);
        MainSceneTest::SetUp();
    }
    void TearDown() override {
        // The base goes first, so that nothing still using the store can write the file again
        // after it is removed.
        MainSceneTest::TearDown();
        fs::remove(file_);
    }
    platform::EngineConfig Config() override { return {.preferencesFile = file_}; }

    fs::path file_;
};

TEST_P(FreeStarsVideo, PaysFiveHundredStarsShownAndSaved) {
    ScriptNetworks(h().engine(), GetParam());
    // Starts the purse at 40, so the 500 stars for the video make the 540 checked below.
    Store({}, {.stars = 40});
    h().prefs().SetInt("privacy", 1);  // the consent was given on an earlier start
    Start();
    h().RunFrames(3);  // the ads are in
    ASSERT_TRUE(h().Click(kFreeStarsButton));
    h().RunFrames(3);
    ASSERT_TRUE(h().Click(kWatchVideo));
    // Waits for the balance itself, for at most three seconds, instead of assuming how many frames
    // the video takes.
    ASSERT_TRUE(h().RunUntil([] { return gw::Shop::stars == 540; }, 3.0f)) << "the video pays";

    // The count-up ends on the new balance.
    h().Run(3.0f);
    // The counter on screen trails the balance while it counts up, which is why time passes before
    // it is read.
    EXPECT_EQ(GameObject::Find(gw::FreeCoins::kStarsCounter)->GetComponent<platform::Text>()->text, "540");
    // Opened anew from the file, it sees what was written there and not what the engine merely
    // holds in memory.
    platform::Preferences saved(file_);
    const std::optional<gw::Purse> purse = gw::ReadPurseRecord(saved);
    ASSERT_TRUE(purse.has_value());
    EXPECT_EQ(purse->stars, 540);
    ExpectPaidVideoFrom(h().engine(), GetParam(), 1);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(Networks, FreeStarsVideo,
                         ::testing::Values(VideoFrom::FirstNetwork, VideoFrom::SecondNetwork),
                         test_names::FromPrinted{});

// ---------------------------------------------------------------- the stage change

class StageChangeAd : public stage_scene::StageSceneFixture {
protected:
    // Needs the loading holder in the scene with the curtain as its first child. Looked up at each
    // use, since the holder may not survive the scene change.
    GameObject& Curtain() {
        return GameObject::Find(gw::LevelGenerator::kLoadingHolderName)->transform().GetChild(0).gameObject();
    }
};

TEST_F(StageChangeAd, ShowsAnInterstitialUnderTheCurtainBeforeTheNextStageLoads) {
    // An interstitial of a second and a half: long enough to stay up until the curtain is down.
    platform::AdShowScript interstitial;
    interstitial.rewarded = false;
    // At 64 frames a second, 96 frames are 1.5 seconds.
    interstitial.lengthFrames = 96;
    h.engine().ads().ScriptShows(content::kAdsIds.admobInterstial, {interstitial});
    // The first entry in sceneLoads; the loop below takes a second one as the sign that the next
    // stage has loaded.
    ASSERT_TRUE(h.LoadScene(1));
    h.Run(0.5f);

    // Each call of the interstitial, with the curtain as the frame that made it left it.
    struct Moment {
        std::string call;
        bool curtainMoving = false;
        // Stays at -1 when the curtain was not measured, so that it cannot pass for the closed
        // position, 0.
        float curtainY = -1.0f;
        bool stillOnStageOne = false;
    };
    std::vector<Moment> moments;
    // Skips the calls made while stage 1 was loading, so that the moments begin with the stage
    // change.
    std::size_t seen = h.engine().ads().calls().size();
    gw::LevelGenerator::Instance()->DestroyTerrains();
    // Gives up after 384 frames, six seconds, so that a change that never comes fails the check
    // below instead of hanging.
    for (int frame = 0; frame < 6 * 64 && h.engine().sceneLoads().size() == 1; ++frame) {
        h.RunFrames(1);
        // Read after the frame has run: calls from the frame that loads the next stage count as
        // too late, and the curtain is not looked up for them.
        const bool stillOnStageOne = h.engine().sceneLoads().size() == 1;
        const auto& calls = h.engine().ads().calls();
        // One frame can add several calls; each gets its own moment with the same view of the
        // curtain.
        for (; seen < calls.size(); ++seen) {
            const std::string& name = calls[seen].call;
            // rfind from position 0 tests for the prefix. IsLoaded is a mere question that may be
            // asked any number of times and would shift the indices checked below.
            if (name.rfind("Interstitial.", 0) != 0 || name == "Interstitial.IsLoaded") continue;
            // A result is added after a space, as in "Interstitial.Show showing"; an event without
            // one keeps its bare name.
            Moment moment{name + (calls[seen].result.empty() ? "" : " " + calls[seen].result)};
            moment.stillOnStageOne = stillOnStageOne;
            if (stillOnStageOne) {
                GameObject& curtain = Curtain();
                moment.curtainMoving =
                    curtain.GetComponent<platform::Animation>()->IsPlaying(gw::LevelGenerator::kCurtainClip);
                moment.curtainY = curtain.transform().localPosition().y;
            }
            moments.push_back(moment);
        }
    }
    ASSERT_EQ(h.engine().sceneLoads().size(), 2u) << "the next stage loaded";
    // Stops the test before the indices 0 to 2 are read from a shorter list.
    ASSERT_GE(moments.size(), 3u);
    // The show is asked as the curtain starts to fall, the ad opens with it on
    // its way, and it closes once the curtain is down, still on stage 1.
    EXPECT_EQ(moments[0].call, "Interstitial.Show showing");
    EXPECT_TRUE(moments[0].curtainMoving);
    EXPECT_EQ(moments[1].call, "Interstitial.OnAdOpening");
    EXPECT_TRUE(moments[1].curtainMoving);
    EXPECT_EQ(moments[2].call, "Interstitial.OnAdClosed");
    EXPECT_FLOAT_EQ(moments[2].curtainY, 0.0f) << "closed";
    // Covers the calls after the closing as well, so the reload must also begin and end before the
    // stage changes.
    for (const Moment& moment : moments) EXPECT_TRUE(moment.stillOnStageOne) << moment.call;
    // The closed ad loads the next one for later.
    ASSERT_GE(moments.size(), 5u);
    EXPECT_EQ(moments[3].call, "Interstitial.LoadAd loading");
    EXPECT_EQ(moments[4].call, "Interstitial.OnAdLoaded");
}

// ---------------------------------------------------------------- the ad kit's widgets

constexpr const char* kOneShot = "Canvas/AdKitPanel/RewardedVideoAdCaller";
constexpr const char* kConsumable = "Canvas/AdKitPanel/ConsumeAbleAds";
constexpr const char* kLock = "Canvas/AdKitPanel/LockedButton/AdKitLock";

struct WidgetCase {
    const char* name;
    const char* path;
    // Also the number of videos and of toasts expected, as every press is to be paid once.
    int presses;
    VideoFrom from;
};

// Gives names such as "LockFirstNetwork". The network has to be part of it because each widget is
// listed twice, and GoogleTest wants each name once.
void PrintTo(const WidgetCase& c, std::ostream* os) {
    *os << c.name;
    PrintTo(c.from, os);
}

class AdKitWidgetPaid : public ::testing::TestWithParam<WidgetCase> {
protected:
    void SetUp() override {
        file_ = StoreFile("kit");
        fs::remove(file_);
        gw::ResetProcessState();
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        // Built here and not with the fixture, because its configuration needs the path worked out
        // above.
        harness_.emplace(platform::EngineConfig{.preferencesFile = file_});
        content::RegisterAdKitScene(h().engine());
    }
    void TearDown() override {
        // The harness is torn down before its store file is removed, so it cannot write the file
        // back.
        harness_.reset();
        platform::Log::SetEcho(true);
        fs::remove(file_);
    }
    platform::Harness& h() { return *harness_; }

    fs::path file_;
    std::optional<platform::Harness> harness_;
};

TEST_P(AdKitWidgetPaid, ForItsVideoWithItsToastAndItsEffect) {
    const WidgetCase& c = GetParam();
    ScriptNetworks(h().engine(), c.from);
    ASSERT_TRUE(h().LoadScene(content::kAdKitScene));
    h().RunFrames(4);
    for (int press = 0; press < c.presses; ++press) {
        ASSERT_TRUE(h().Click(c.path)) << "press " << press;
        // Lets the video end and the next one load, so that a further press does not come too
        // early.
        h().RunFrames(6);
    }
    // The full list must match: three presses give three reward toasts and no other text.
    EXPECT_EQ(h().engine().phone().toasts(), std::vector<std::string>(c.presses, gw::kRewardToast));
    ExpectPaidVideoFrom(h().engine(), c.from, c.presses);

    // As a std::string, the path is compared by its text; two const char* would be compared by
    // address.
    const std::string path = c.path;
    if (path == kConsumable) {
        EXPECT_NE(GameObject::Find(kConsumable), nullptr) << "it stays to be paid again";
    } else if (path == kOneShot) {
        EXPECT_EQ(GameObject::Find(kOneShot), nullptr);
    } else {
        EXPECT_EQ(GameObject::Find(kLock), nullptr);
        // Read from the file through a new Preferences, so a flag kept only in memory would fail.
        EXPECT_EQ(platform::Preferences(file_).GetInt(content::kAdKitLock), 1) << "stored and saved";
        GameObject& guarded = *GameObject::Find(content::kAdKitLockedButton);
        EXPECT_TRUE(guarded.GetComponent<platform::BoxCollider>()->enabled());
        // The guarded button now takes the finger: it opens its pop-up.
        ASSERT_TRUE(h().Click(content::kAdKitLockedButton));
        h().RunFrames(1);
        EXPECT_NE(GameObject::Find("Canvas/AdKitPanel/WatchAdsPop"), nullptr);
    }
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0u);
}

// Three presses suit only the consumable; the other two widgets are gone after their first payment
// and could not be clicked again.
INSTANTIATE_TEST_SUITE_P(Widgets, AdKitWidgetPaid,
                         ::testing::Values(WidgetCase{"OneShotCaller", kOneShot, 1, VideoFrom::FirstNetwork},
                                           WidgetCase{"OneShotCaller", kOneShot, 1, VideoFrom::SecondNetwork},
                                           WidgetCase{"ConsumableThrice", kConsumable, 3, VideoFrom::FirstNetwork},
                                           WidgetCase{"ConsumableThrice", kConsumable, 3, VideoFrom::SecondNetwork},
                                           WidgetCase{"Lock", kLock, 1, VideoFrom::FirstNetwork},
                                           WidgetCase{"Lock", kLock, 1, VideoFrom::SecondNetwork}),
                         test_names::FromPrinted{});

}  // namespace
