/*
 * Drives the ad kit scene in a harness with scripted ad networks and checks who gets paid for a
 * video. The fixture resets the shared state and registers the scene; LoadKit then loads it, waits
 * for the videos and puts a probe on the canvas. Tests click widgets or call the service, run
 * frames until the video is over, and read three records: the phone's toasts for widgets, the
 * probe's count for the service, and the networks' call lists. Load and show scripts have to be
 * set before LoadKit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ads/AdmobIntilization.h"
#include "ads/AdsManager.h"
#include "ads/WatchAdsPopUpControll.h"
#include "ads/WatchRewardedVideo.h"
#include "ads/WatchVideo.h"
#include "content/adkit/AdKitScene.h"
#include "content/stage/AdService.h"
#include "core/ProcessState.h"
#include "platform/AdLoadScript.h"
#include "platform/AdShowScript.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "tests/ParamNames.h"

namespace {

using platform::GameObject;
using platform::Harness;

// Stands in for the in-run pop-ups on "Canvas": it hears the service's rewards.
class RewardProbe : public platform::Behaviour {
public:
    int revives = 0;
    static void Methods(platform::MethodTable<RewardProbe>& table) {
        // The handler is registered under this string and reached by name; nothing here calls it
        // directly.
        table.Add("WatchVideoCompleted", &RewardProbe::Completed);
    }

private:
    void Completed(const std::string&) { ++revives; }
};

constexpr const char* kConsumable = "Canvas/AdKitPanel/ConsumeAbleAds";
constexpr const char* kOneShot = "Canvas/AdKitPanel/RewardedVideoAdCaller";
constexpr const char* kLock = "Canvas/AdKitPanel/LockedButton/AdKitLock";

class AdKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The kit keeps statics such as AdmobIntilization::_instance, which outlive a test's
        // harness, so the reset comes before the scene is set up.
        gw::ResetProcessState();
        platform::Log::SetEcho(false);
        // The log is shared by the whole process; clearing it lets a test count its own warnings
        // from zero.
        platform::Log::Clear();
        content::RegisterAdKitScene(h.engine());
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    void LoadKit() {
        ASSERT_TRUE(h.LoadScene(content::kAdKitScene));
        h.RunFrames(4);  // both networks have a video by now
        // The canvas comes with the loaded scene, so the probe can be added only now.
        GameObject::Find("Canvas")->AddComponent<RewardProbe>();
    }
    int Revives() { return GameObject::Find("Canvas")->GetComponent<RewardProbe>()->revives; }
    const std::vector<std::string>& Toasts() { return h.engine().phone().toasts(); }
    // Counts by name whatever the result, so a refused call counts too.
    int Count(const std::string& call) {
        const auto& calls = h.engine().ads().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.call == call; }));
    }
    // Asks for the result as well, so that a show the network turned down is not taken for one on
    // screen.
    int CountVideoAds(const std::string& call, const std::string& result) {
        const auto& calls = h.engine().videoAds().calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.call == call && c.result == result; }));
    }

    Harness h;
};

// Who asks for a video against who is paid for it.
struct PayCase {
    const char* name;
    bool firstNetworkHasVideo;
    std::vector<const char*> askers;  // "widget" or "service", one after the other
    // A paid widget shows a toast and a paid service raises the probe's count, so these two
    // numbers tell who received the reward.
    int toasts;
    int revives;
};

// GoogleTest prints the parameter with this, and FromPrinted makes the case's name from the same
// text, so the names in the list must differ.
void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }

class WhoIsPaid : public AdKitTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(WhoIsPaid, OnlyWhoeverAskedForTheVideo) {
    const PayCase& c = GetParam();
    // The first videos are requested while LoadKit runs its frames; set any later, the failure
    // would miss them.
    if (!c.firstNetworkHasVideo) h.engine().ads().SetDefaultLoad(platform::AdLoadScript::Fail());
    LoadKit();
    for (const std::string asker : c.askers) {
        if (asker == "widget") {
            ASSERT_TRUE(h.Click(kConsumable));
        } else {
            gw::AdsManager::Instance()->ShowVideoReward(4);
        }
        // Long enough for the video to end and the next one to load, so the next asker finds a
        // video ready.
        h.RunFrames(6);
    }
    // Counts the reward toast alone; another text on the phone does not change the result.
    EXPECT_EQ(static_cast<int>(std::count(Toasts().begin(), Toasts().end(), gw::kRewardToast)), c.toasts);
    EXPECT_EQ(Revives(), c.revives);
}

// The mixed cases catch a request that outlives its video: if the widget still listened after
// being paid, the service's video in ServiceAfterAPaidWidget would bring a second toast.
INSTANTIATE_TEST_SUITE_P(
    Askers, WhoIsPaid,
    ::testing::Values(PayCase{"WidgetFirstNetwork", true, {"widget"}, 1, 0},
                      PayCase{"ServiceFirstNetwork", true, {"service"}, 0, 1},
                      PayCase{"ServiceAfterAPaidWidget", true, {"widget", "service"}, 1, 1},
                      PayCase{"WidgetTwice", true, {"widget", "widget"}, 2, 0},
                      PayCase{"WidgetSecondNetwork", false, {"widget"}, 1, 0},
                      PayCase{"ServiceSecondNetwork", false, {"service"}, 0, 1},
                      PayCase{"ServiceThenWidgetSecondNetwork", false, {"service", "widget"}, 1, 1}),
    test_names::FromPrinted{});

TEST_F(AdKitTest, ASecondKitComponentAddsALoadButNoHandlers) {
    LoadKit();
    ASSERT_TRUE(h.Click(kConsumable));
    h.RunFrames(6);  // the video was used up and the next one loaded
    // Taken after the used video has been replaced. No frame runs between this and the next count,
    // so the one extra load comes from adding the component.
    const int loads = Count("RewardedVideo.LoadAd");
    h.world().Create("SecondKit").AddComponent<gw::AdmobIntilization>();
    EXPECT_EQ(Count("RewardedVideo.LoadAd"), loads + 1);
    // The newest component takes over as the instance, though the handlers are not added again.
    EXPECT_EQ(gw::AdmobIntilization::_instance->gameObject().name, "SecondKit");
    ASSERT_TRUE(h.Click(kConsumable));
    h.RunFrames(6);
    // One handler paid once: one more toast, not two.
    EXPECT_EQ(static_cast<int>(std::count(Toasts().begin(), Toasts().end(), gw::kRewardToast)), 2);
}

TEST_F(AdKitTest, OfflineTheButtonsAndTheCallerToastAndAskNothing) {
    LoadKit();
    // Cut off after LoadKit, when the videos are already in: the missing connection, not a missing
    // video, is what stops the show.
    h.engine().web().SetReachability(platform::NetworkReachability::NotReachable);
    const int shows = Count("RewardedVideo.Show");
    ASSERT_TRUE(h.Click(kConsumable));
    ASSERT_TRUE(h.Click(kOneShot));
    gw::WatchVideo::instance->CallRewardedAd();
    h.RunFrames(3);
    // Comparing the whole list checks the order too: two widget toasts, then the caller's own
    // text.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{gw::kNoNetworkToast, gw::kNoNetworkToast, gw::WatchVideo::kNoInternet}));
    EXPECT_EQ(Count("RewardedVideo.Show"), shows);
    EXPECT_EQ(CountVideoAds("VideoAds.Show", "showing"), 0);
}

TEST_F(AdKitTest, TheOneShotCallerStaysUntilPaidAndThenRemovesItself) {
    LoadKit();
    EXPECT_NE(GameObject::Find(kOneShot), nullptr) << "coming up pays nothing";
    EXPECT_TRUE(Toasts().empty());
    ASSERT_TRUE(h.Click(kOneShot));
    h.RunFrames(6);
    // One toast exactly, and the caller is gone from the scene once it has been paid.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{gw::kRewardToast}));
    EXPECT_EQ(GameObject::Find(kOneShot), nullptr);
}

TEST_F(AdKitTest, TheLockOpensForAWatchedVideoAndStaysOpenAfterAReload) {
    LoadKit();
    // Looked up afresh at each use, because the reload below replaces the scene's objects and a
    // kept pointer would dangle.
    auto guarded = [] { return GameObject::Find(content::kAdKitLockedButton); };
    EXPECT_FALSE(guarded()->GetComponent<platform::Button>()->enabled());
    EXPECT_FALSE(guarded()->GetComponent<platform::BoxCollider>()->enabled());
    ASSERT_TRUE(h.Click(kLock));
    h.RunFrames(6);
    EXPECT_EQ(GameObject::Find(kLock), nullptr);
    EXPECT_TRUE(guarded()->GetComponent<platform::Button>()->enabled());
    EXPECT_TRUE(guarded()->GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(h.engine().preferences().GetInt(content::kAdKitLock), 1);

    // The same engine and preferences serve the second load, so the flag stored above is there
    // when the new lock comes up.
    ASSERT_TRUE(h.LoadScene(content::kAdKitScene));
    h.RunFrames(1);
    EXPECT_EQ(GameObject::Find(kLock), nullptr);
    EXPECT_TRUE(guarded()->GetComponent<platform::Button>()->enabled());
    EXPECT_TRUE(guarded()->GetComponent<platform::BoxCollider>()->enabled());
}

TEST_F(AdKitTest, TheLockStaysShutWithoutItsStoredFlag) {
    // 2 is neither zero nor the stored 1, so a lock that opened for any nonzero value would fail
    // here. It is set before LoadKit because the lock decides as the scene comes up.
    h.engine().preferences().SetInt(content::kAdKitLock, 2);
    LoadKit();
    EXPECT_NE(GameObject::Find(kLock), nullptr);
    EXPECT_FALSE(GameObject::Find(content::kAdKitLockedButton)->GetComponent<platform::Button>()->enabled());
}

TEST_F(AdKitTest, ThePopUpSwitchShowsAndHidesThePopUpAndItsLayer) {
    LoadKit();
    ASSERT_TRUE(h.Click("Canvas/AdKitPanel/OpenWatchAdsPop"));
    h.RunFrames(1);
    // Find's answer stands for being shown: an object after opening, null after closing.
    EXPECT_NE(GameObject::Find("Canvas/AdKitPanel/WatchAdsPop"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas/AdKitPanel/UiLayer"), nullptr);
    // Opening also points this static at the consumable widget.
    EXPECT_EQ(gw::WatchAdsPopUpControll::_refAdsPopObj.Get(), GameObject::Find(kConsumable));
    ASSERT_TRUE(h.Click("Canvas/AdKitPanel/WatchAdsPop/CloseWatchAdsPop"));
    h.RunFrames(1);
    EXPECT_EQ(GameObject::Find("Canvas/AdKitPanel/WatchAdsPop"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/AdKitPanel/UiLayer"), nullptr);

    // Outside the list, and the unsettled next scene: a warning each, nothing changes.
    gw::WatchAdsPopUpControll::instance->WatchAdsPopOpen(3);
    gw::WatchAdsPopUpControll::instance->OnClickNext();
    h.RunFrames(1);
    EXPECT_EQ(GameObject::Find("Canvas/AdKitPanel/WatchAdsPop"), nullptr);
    EXPECT_EQ(h.engine().activeSceneName(), content::kAdKitScene);
    // One for each of the two calls above; the log was cleared in SetUp, so opening and closing
    // must have logged none.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 2u);
}

TEST_F(AdKitTest, TheTestPanelsButtons) {
    LoadKit();
    // No interstitial yet: the first press asks for one, a later one shows it.
    ASSERT_TRUE(h.Click("Canvas/TestPanel/interadmob"));
    // Checked before any more frames run: the press has asked for an ad but shown nothing.
    EXPECT_EQ(Count("Interstitial.Show"), 0);
    h.RunFrames(3);
    ASSERT_TRUE(h.Click("Canvas/TestPanel/interadmob"));
    EXPECT_EQ(Count("Interstitial.Show"), 1);
    // Its rewarded video pays nobody.
    ASSERT_TRUE(h.Click("Canvas/TestPanel/rewardAdmob"));
    h.RunFrames(6);
    EXPECT_EQ(Count("RewardedVideo.Show"), 1);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(Revives(), 0);
    // The second network's rewarded placement toasts when finished; its default one does not.
    ASSERT_TRUE(h.Click("Canvas/TestPanel/vidnetAds"));
    ASSERT_TRUE(h.Click("Canvas/TestPanel/vidnetReard"));
    h.RunFrames(4);
    // Both placements were shown, yet the single toast below means that just one of them paid.
    EXPECT_EQ(CountVideoAds("VideoAds.Show", "showing"), 2);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{gw::kRewardToast}));
    // No banner was asked for: showing it does nothing.
    ASSERT_TRUE(h.Click("Canvas/TestPanel/CallBaner"));
    // These clicks have to land on their buttons; no effect is expected of them.
    for (const char* idle : {"callIronRewarded", "CallIronInter", "CallApplovinInt", "CallApplovinRew"}) {
        ASSERT_TRUE(h.Click(std::string("Canvas/TestPanel/") + idle));
    }
    h.RunFrames(2);
    EXPECT_EQ(Count("Banner.LoadAd"), 0);
}

TEST_F(AdKitTest, AWidgetGoneBeforeItsVideoEndsPaysNobody) {
    platform::AdShowScript longVideo = platform::AdShowScript::WithReward();
    // Five frames keep the video on screen long enough to remove the widget under it.
    longVideo.lengthFrames = 5;
    h.engine().ads().SetDefaultShow(longVideo);
    LoadKit();
    ASSERT_TRUE(h.Click(kConsumable));
    h.RunFrames(1);  // the tap asked for the video, which is now on screen
    ASSERT_EQ(Count("RewardedVideo.Show"), 1);
    platform::Destroy(*GameObject::Find(kConsumable));
    // Ten frames outlast the five-frame video, so it ends with its widget already gone.
    h.RunFrames(10);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(Revives(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1u);
}

TEST_F(AdKitTest, ABannerAskedForTwiceLeavesOneOnScreen) {
    LoadKit();
    gw::AdmobIntilization& kit = *gw::AdmobIntilization::_instance;
    kit.RequestBanner();
    // A copy of the handle: the second request points the static at a new banner, and the first
    // must still be there to ask whether it was destroyed.
    auto first = gw::AdmobIntilization::bannerView;
    kit.RequestBanner();
    h.RunFrames(3);
    EXPECT_TRUE(first->destroyed());
    EXPECT_TRUE(gw::AdmobIntilization::bannerView->visible());
    kit.HideBanner();
    EXPECT_FALSE(gw::AdmobIntilization::bannerView->visible());
}

}  // namespace
