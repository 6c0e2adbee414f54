/*
 * Drives the ad service through whole scenes and checks what it asks of the two networks and whom
 * it answers. A question or a show request goes in through AdsManager; the answer comes back to a
 * component on "Canvas" in the run scenes, or to the free-stars menu in the main scene. Loads and
 * shows take frames to finish, so a test scripts the networks, loads a scene, runs frames and then
 * reads the recorded calls. Load scripts have to be set before the scene is loaded, because the
 * service requests its ads as it comes up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "content/main/MainScene.h"
#include "content/stage/AdService.h"
#include "core/ProcessState.h"
#include "core/screens/MenuManager.h"
#include "meta/FreeCoins.h"
#include "meta/Shop.h"
#include "platform/AdLoadScript.h"
#include "platform/AdShowScript.h"
#include "platform/Behaviour.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/World.h"
#include "tests/ParamNames.h"

namespace {

using gw::AdsManager;
using platform::GameObject;
using platform::Harness;
using platform::World;

// Stands in for the in-run pop-ups on "Canvas", which take the service's
// answers outside the main scene.
class AnswerProbe : public platform::Behaviour {
public:
    // Answers are kept as text in the order of arrival, so one comparison covers which came, how
    // often and in what order.
    std::vector<std::string> heard;
    bool showOnYes = false;  // the pop-ups show the video from inside the answer

    // Answers arrive by method name, so these strings tie the probe to the service and must match
    // what it sends; the C++ names behind them are free.
    static void Methods(platform::MethodTable<AnswerProbe>& table) {
        table.Add("IsKeepPlayingVideoAvailable", &AnswerProbe::KeepPlaying)
            .Add("WatchVideoCompleted", &AnswerProbe::Completed);
    }

private:
    void KeepPlaying(bool ready) {
        heard.push_back(std::string("keepPlaying ") + (ready ? "true" : "false"));
        // This calls back into the service while its IsVideoRewardAvailable is still running, so
        // the service has to cope with a show request in the middle of its own question.
        if (ready && showOnYes) AdsManager::Instance()->ShowVideoReward(4);
    }
    // The received text is kept behind a prefix, so an expected "completed empty" means that the
    // word "empty" was sent, not that the text had no characters.
    void Completed(const std::string& text) { heard.push_back("completed " + text); }
};

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gw::ResetProcessState();
        // A reward nobody takes is logged; tests read the log, not the console.
        platform::Log::SetEcho(false);
        // Some tests compare exact numbers of warnings, so lines left by an earlier test must be
        // gone.
        platform::Log::Clear();
        h.engine().scenes().Add("Run", 1, [](World& w) {
            content::BuildAdService(w);
            w.Create("Canvas").AddComponent<AnswerProbe>();
        });
        // Built just like "Run", so loading it afterwards brings a second service up beside the
        // one that was kept.
        h.engine().scenes().Add("Next", 2, [](World& w) {
            content::BuildAdService(w);
            w.Create("Canvas").AddComponent<AnswerProbe>();
        });
        // The game's own main scene, with the free-stars menu that takes the reward.
        content::RegisterMainScene(h.engine());
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    // Loads a scene, runs one frame and returns the current service. The instance is dereferenced,
    // so the scene must build a service or an earlier one must still be alive. EXPECT_TRUE is used
    // because ASSERT_TRUE returns without a value and does not compile in a function that has a
    // result.
    AdsManager& Load(const std::string& scene) {
        EXPECT_TRUE(h.LoadScene(scene));
        h.RunFrames(1);
        return *AdsManager::Instance();
    }

    // The reference points into the probe, so it is good only while that scene's object lives. The
    // path must name an active object that has a probe, since Find gives null for one that is not
    // up.
    std::vector<std::string>& Heard(const char* path) {
        return GameObject::Find(path)->GetComponent<AnswerProbe>()->heard;
    }

    // Both texts must match: "showing" counts the shows that really began, and an empty result
    // counts plain events such as the reward.
    int Recorded(const std::string& call, const std::string& result) {
        int count = 0;
        for (const auto& entry : h.engine().ads().calls()) count += entry.call == call && entry.result == result;
        return count;
    }

    // Counts calls to the second network by name alone, whatever their result was.
    int RecordedVideoAds(const std::string& call) {
        int count = 0;
        for (const auto& entry : h.engine().videoAds().calls()) count += entry.call == call;
        return count;
    }
    // The name is compared first and && stops there on a mismatch, so calls without arguments are
    // passed over. A matching call must have the unit id as its first argument, or at(0) throws.
    int RecordedLoads(const std::string& call, const std::string& unitId) {
        int count = 0;
        for (const auto& entry : h.engine().ads().calls()) count += entry.call == call && entry.args.at(0) == unitId;
        return count;
    }

    Harness h;
};

TEST_F(AdsManagerTest, SetUpLoadsBothAdsWithTheIdsAndStartsTheSecondNetwork) {
    Load("Run");
    // At least one, not exactly one, because the ad kit loads this video on its own besides the
    // service. The interstitial has no such second source and must be loaded once.
    EXPECT_GE(RecordedLoads("RewardedVideo.LoadAd", content::kAdsIds.admobRewarded), 1);
    EXPECT_EQ(RecordedLoads("Interstitial.LoadAd", content::kAdsIds.admobInterstial), 1);
    EXPECT_EQ(h.engine().videoAds().gameId(), content::kAdsIds.vidnetId);
    EXPECT_EQ(AdsManager::Instance()->gameObject().name, "AdsManager");
}

TEST_F(AdsManagerTest, AServiceWithoutAGameIdInitialisesNoSecondNetwork) {
    h.engine().scenes().Add("NoGameId", 5, [](World& w) {
        GameObject& object = w.Create("Ads");
        object.AddComponent<AdsManager>();
        w.Create("Canvas").AddComponent<AnswerProbe>();
    });
    Load("NoGameId");
    EXPECT_EQ(RecordedVideoAds("VideoAds.Initialize"), 0);
    // One warning in the whole log is expected, so a second one from any other cause fails this
    // too.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1u);
}

TEST_F(AdsManagerTest, WithBothNetworksReadyTheFirstIsShownAndTheSecondNotAsked) {
    AdsManager& ads = Load("Run");
    h.RunFrames(4);
    // The count is taken before the question because the second network may already have been
    // asked while the scene came up. Only a change across the question matters.
    const int asked = RecordedVideoAds("VideoAds.IsReady");
    GameObject::Find("Canvas")->GetComponent<AnswerProbe>()->showOnYes = true;
    ads.IsVideoRewardAvailable();  // the answer shows the video before the question returns
    EXPECT_EQ(Recorded("RewardedVideo.Show", "showing"), 1);
    EXPECT_EQ(RecordedVideoAds("VideoAds.IsReady"), asked);
    h.RunFrames(5);
    EXPECT_EQ(Heard("Canvas"), (std::vector<std::string>{"keepPlaying true", "completed empty"}));
}

TEST_F(AdsManagerTest, AFailedVideoLoadIsTriedAgainAtTheNextQuestion) {
    // Loads of this unit take the script in order: the first fails and the second fills.
    h.engine().ads().ScriptLoads(content::kAdsIds.admobRewarded,
                                 {platform::AdLoadScript::Fail(), platform::AdLoadScript::Fill()});
    // The second network gets no video, so a yes can only come from the first network's second
    // load.
    h.engine().videoAds().SetDefaultFill(platform::AdLoadScript::Fail());
    // The service alone, without the ad kit's own loads.
    h.engine().scenes().Add("ServiceAlone", 6, [](World& w) {
        auto& service = w.Create("Ads").AddComponent<AdsManager>();
        // No AdsIds is in this scene to hand out the ids, so they are set by hand. A load by the
        // ad kit would use up one of the two scripted results and upset the order.
        service.videoAdMobId = content::kAdsIds.admobRewarded;
        service.vidnetAdsGameId = content::kAdsIds.vidnetId;
        w.Create("Canvas").AddComponent<AnswerProbe>();
    });
    AdsManager& ads = Load("ServiceAlone");
    h.RunFrames(3);
    // This question finds the failed load, is answered false and starts the next load. Three
    // frames later that load has filled, and the second question is answered true.
    ads.IsVideoRewardAvailable();
    h.RunFrames(3);
    ads.IsVideoRewardAvailable();
    EXPECT_EQ(Heard("Canvas"), (std::vector<std::string>{"keepPlaying false", "keepPlaying true"}));
}

TEST_F(AdsManagerTest, AClosedVideoLoadsTheNext) {
    AdsManager& ads = Load("Run");
    h.RunFrames(3);
    ads.ShowVideoReward(4);
    // Six frames cover the playing, the closing and the load that follows. Without that new load
    // the second show would have nothing to play, and the count of two shows would fail.
    h.RunFrames(6);
    ads.ShowVideoReward(7);  // any id
    h.RunFrames(6);
    EXPECT_EQ(Recorded("RewardedVideo.Show", "showing"), 2);
    EXPECT_EQ(Heard("Canvas"), (std::vector<std::string>{"completed empty", "completed empty"}));
}

TEST_F(AdsManagerTest, VideoAvailabilityIsAnsweredAtOnceToTheRunsCanvas) {
    h.engine().ads().ScriptLoads(content::kAdsIds.admobRewarded, {platform::AdLoadScript::Fill(3)});
    h.engine().videoAds().SetDefaultFill(platform::AdLoadScript::Fail());
    AdsManager& ads = Load("Run");
    ads.IsVideoRewardAvailable();
    // No frame runs between the question and this check, so the answer must come from inside the
    // call. A video still loading counts as a plain no; the answer is not held back until it
    // fills.
    EXPECT_EQ(Heard("Canvas"), (std::vector<std::string>{"keepPlaying false"}));
    h.RunFrames(5);
    ads.IsVideoRewardAvailable();
    EXPECT_EQ(Heard("Canvas"), (std::vector<std::string>{"keepPlaying false", "keepPlaying true"}));
}

TEST_F(AdsManagerTest, NoVideoOfEitherNetworkAnswersFalse) {
    h.engine().ads().SetDefaultLoad(platform::AdLoadScript::Fail());
    h.engine().videoAds().SetDefaultFill(platform::AdLoadScript::Fail());
    AdsManager& ads = Load("Run");
    h.RunFrames(5);
    ads.IsVideoRewardAvailable();
    EXPECT_EQ(Heard("Canvas"), (std::vector<std::string>{"keepPlaying false"}));
}

TEST_F(AdsManagerTest, InTheMainSceneTheFreeCoinsMenuTakesTheAnswerAndTheReward) {
    AdsManager& ads = Load(gw::MenuManager::kMainScene);
    // The menu opens from its button on the main menu, as the player opens it.
    GameObject::Find("Canvas/MainMenu/ButtonFreeCoins")->GetComponent<platform::Button>()->Click();
    h.RunFrames(3);
    GameObject* menu = GameObject::Find("Canvas/FreeCoinsMenu");
    ASSERT_NE(menu, nullptr) << "the free-stars menu is open";
    // The stars are a static total, so the test compares with the amount before the video instead
    // of a fixed number.
    const int before = gw::Shop::stars;

    // A yes shows the video; the paid video pays the menu's reward.
    ads.IsVideoRewardAvailable();
    // The test never calls ShowVideoReward here: the menu shows the video itself when it hears the
    // yes.
    h.RunFrames(5);
    const auto& calls = h.engine().ads().calls();
    // Exactly one reward event, so the stars checked next come from a single payment.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.call == "RewardedVideo.OnAdRewarded"; }), 1);
    EXPECT_EQ(gw::Shop::stars, before + gw::FreeCoins::watchVideoReward);
    // A reward that no screen takes is logged as a warning, so a clean count also shows that the
    // menu took it.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0u);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0u);
}

// In the main scene only the free-stars menu takes answers: while it is not
// up (inactive, as the scene comes up) the canvas hears nothing, and a video
// paid then is lost.
TEST_F(AdsManagerTest, InTheMainSceneWithTheFreeStarsMenuInactiveNobodyIsAnsweredOrPaid) {
    h.prefs().SetInt("privacy", 1);  // no consent panel over the menu
    AdsManager& ads = Load(gw::MenuManager::kMainScene);
    h.RunFrames(3);
    ASSERT_EQ(GameObject::Find("Canvas/FreeCoinsMenu"), nullptr) << "the menu is not up";
    // The probe would hear anything sent to the canvas, so its empty list shows that the answers
    // did not go there as they do in a run scene.
    GameObject::Find("Canvas")->AddComponent<AnswerProbe>();
    const int before = gw::Shop::stars;

    ads.IsVideoRewardAvailable();
    ads.ShowVideoReward(4);
    h.RunFrames(5);
    // The network did pay, so the unchanged stars below come from the missing taker and not from a
    // video that failed to show.
    EXPECT_EQ(Recorded("RewardedVideo.OnAdRewarded", ""), 1) << "the video was watched to the end";
    EXPECT_TRUE(Heard("Canvas").empty());
    EXPECT_EQ(gw::Shop::stars, before);
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "no screen takes the reward"));

    // Nothing was kept for later: the menu opening now pays nothing by itself.
    ASSERT_TRUE(h.Click("Canvas/MainMenu/ButtonFreeCoins"));
    h.RunFrames(5);
    EXPECT_EQ(gw::Shop::stars, before);
}

TEST_F(AdsManagerTest, APaidVideoReachesThePopUpsWithTheTextEmpty) {
    AdsManager& ads = Load("Run");
    h.RunFrames(3);
    ads.ShowVideoReward(4);
    h.RunFrames(5);
    EXPECT_EQ(Heard("Canvas"), (std::vector<std::string>{"completed empty"}));
}

TEST_F(AdsManagerTest, AVideoClosedEarlyPaysNothing) {
    h.engine().ads().SetDefaultShow(platform::AdShowScript::ClosedEarly());
    AdsManager& ads = Load("Run");
    h.RunFrames(3);
    ads.ShowVideoReward(4);
    h.RunFrames(5);
    // No question was asked in this test, so the list could only hold a completed message; empty
    // means that no reward was sent.
    EXPECT_TRUE(Heard("Canvas").empty());
}

// Pairs one way a video of the second network can end with whether the player is paid for it.
struct SecondNetworkCase {
    platform::VideoAdNetwork::ShowResult result;
    bool pays;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// the struct. A result outside the three cases leaves the switch and prints "other".
void PrintTo(const SecondNetworkCase& c, std::ostream* os) {
    switch (c.result) {
        case platform::VideoAdNetwork::ShowResult::Finished: *os << "Finished"; return;
        case platform::VideoAdNetwork::ShowResult::Skipped: *os << "Skipped"; return;
        case platform::VideoAdNetwork::ShowResult::Failed: *os << "Failed"; return;
    }
    *os << "other";
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SecondNetwork : public AdsManagerTest, public ::testing::WithParamInterface<SecondNetworkCase> {};

TEST_P(SecondNetwork, PaysOnlyForAFinishedVideo) {
    // The first network never fills, so both the yes and the video have to come from the second.
    h.engine().ads().SetDefaultLoad(platform::AdLoadScript::Fail());
    h.engine().videoAds().SetDefaultShow({GetParam().result, 1});
    AdsManager& ads = Load("Run");
    h.RunFrames(5);
    ads.IsVideoRewardAvailable();
    ads.ShowVideoReward(4);
    h.RunFrames(5);
    std::vector<std::string> expected{"keepPlaying true"};
    // The question is answered yes in all cases, because the video is ready whatever its ending
    // will be. Only a finished one adds the reward message after it.
    if (GetParam().pays) expected.push_back("completed empty");
    EXPECT_EQ(Heard("Canvas"), expected);
    // A finished video starts the second network over.
    EXPECT_EQ(RecordedVideoAds("VideoAds.Initialize"), GetParam().pays ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Results, SecondNetwork,
                         ::testing::Values(SecondNetworkCase{platform::VideoAdNetwork::ShowResult::Finished, true},
                                           SecondNetworkCase{platform::VideoAdNetwork::ShowResult::Skipped, false},
                                           SecondNetworkCase{platform::VideoAdNetwork::ShowResult::Failed, false}),
                         test_names::FromPrinted{});

TEST_F(AdsManagerTest, InterstitialIsShownWhenLoadedAndOtherwiseRequested) {
    h.engine().ads().ScriptLoads(content::kAdsIds.admobInterstial,
                                 {platform::AdLoadScript::Fail(), platform::AdLoadScript::Fill()});
    AdsManager& ads = Load("Run");
    h.RunFrames(3);  // the first load failed
    // With nothing loaded this call shows nothing and requests a load instead. The caller has to
    // call again once that load has filled, as the second call does.
    ads.ShowInterstitial();
    EXPECT_EQ(Recorded("Interstitial.Show", "showing"), 0);
    h.RunFrames(3);  // the load it asked for filled
    ads.ShowInterstitial();
    EXPECT_EQ(Recorded("Interstitial.Show", "showing"), 1);
}

TEST_F(AdsManagerTest, ServiceIsKeptAcrossLoadsAndALaterCopyRemovesItself) {
    AdsManager& first = Load("Run");
    Load("Next");
    h.RunFrames(2);
    // Addresses are compared, so the very object from the first scene must have survived, not an
    // equal copy that took its place.
    EXPECT_EQ(AdsManager::Instance(), &first);
    int services = 0;
    for (GameObject* root : h.world().roots()) services += root->GetComponent<AdsManager>() != nullptr;
    EXPECT_EQ(services, 1);
    // The copy asked the networks for nothing: one interstitial load in all.
    int loads = 0;
    // The unit id is left out of the comparison, so a request by the later copy would be counted
    // whatever id it used.
    for (const auto& entry : h.engine().ads().calls()) loads += entry.call == "Interstitial.LoadAd";
    EXPECT_EQ(loads, 1);
}

}  // namespace
