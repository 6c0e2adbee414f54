/*
 * Loads small scenes that carry an AdsIds component and checks where its values end up: in the
 * static fields of the class, in the AdsManager instance and in the calls and ids that the two ad
 * networks record. The fixture registers three scenes but loads none, so each test picks its own
 * and then runs frames to let the components wake. The static values outlive a scene, so set-up
 * resets the process state before a test loads anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsIds.h"
#include "ads/AdsManager.h"
#include "content/stage/AdService.h"
#include "core/ProcessState.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

using gw::AdsIds;
using gw::AdsManager;
using platform::GameObject;
using platform::Harness;
using platform::World;

class AdsIdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gw::ResetProcessState();
        // Echo is a process-wide switch, which is why TearDown turns it back on. Lines are still
        // recorded while it is off, and the check for "no ad service" relies on that.
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        h.engine().scenes().Add("First", 1, [](World& w) { content::BuildAdService(w); });
        // A later scene's copy, set up with other values than the first.
        h.engine().scenes().Add("Second", 2, [](World& w) {
            AdsManager& service = content::BuildAdService(w);
            // The ids sit on the same object as the service, so they are reached through the
            // service that the builder returns.
            AdsIds& ids = *service.gameObject().GetComponent<AdsIds>();
            ids.admobInterstial = "other-interstitial";
            ids.moreGames = "https://other.example/games";
        });
        // The ids on their own, with no ad service to take them.
        h.engine().scenes().Add("IdsAlone", 3, [](World& w) {
            AdsIds& ids = w.Create("AdsIds").AddComponent<AdsIds>();
            // The values are set after AddComponent has returned, yet the test expects them in the
            // statics, so the component must read its fields only once the builder is done.
            ids.admobInterstial = "alone-interstitial";
            ids.privacypolicy = "https://alone.example/privacy";
        });
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    Harness h;
};

TEST_F(AdsIdsTest, WakingHandsTheValuesToTheMenusTheServiceAndTheSecondNetwork) {
    h.engine().phone().SetApplicationIdentifier("com.example.tovik");
    ASSERT_TRUE(h.LoadScene("First"));
    h.RunFrames(2);

    EXPECT_EQ(AdsIds::admobInter, content::kAdsIds.admobInterstial);
    EXPECT_EQ(AdsIds::admobReward, content::kAdsIds.admobRewarded);
    EXPECT_EQ(AdsIds::admobBan, content::kAdsIds.admobBanner);
    EXPECT_EQ(AdsIds::_adsposition, content::kAdsIds.adsPosition);
    EXPECT_EQ(AdsIds::_lovinid, content::kAdsIds.LovinID);
    EXPECT_EQ(AdsIds::_ironId, content::kAdsIds.ironSourceId);
    EXPECT_EQ(AdsIds::more_games, content::kAdsIds.moreGames);
    EXPECT_EQ(AdsIds::privacy_policy, content::kAdsIds.privacypolicy);
    // Never the object's own rate addresses: the store page of the app that runs.
    EXPECT_EQ(AdsIds::rates_us, "https://play.google.com/store/apps/details?id=com.example.tovik");

    AdsManager& service = *AdsManager::Instance();
    EXPECT_EQ(service.interstitalAdMobId, content::kAdsIds.admobInterstial);
    EXPECT_EQ(service.videoAdMobId, content::kAdsIds.admobRewarded);
    EXPECT_EQ(service.vidnetAdsGameId, content::kAdsIds.vidnetId);
    // The id is checked at both ends, in the service's field and in the network itself, so a value
    // that was copied but never passed on fails here.
    EXPECT_EQ(h.engine().videoAds().gameId(), content::kAdsIds.vidnetId);
    // The service asked the first network with the ids it was given.
    bool askedWithTheId = false;
    // All arguments of all recorded calls are scanned, so it does not matter which call carries
    // the id or in which position.
    for (const auto& call : h.engine().ads().calls()) {
        for (const auto& arg : call.args) askedWithTheId = askedWithTheId || arg == content::kAdsIds.admobInterstial;
    }
    EXPECT_TRUE(askedWithTheId);
}

TEST_F(AdsIdsTest, ALaterScenesCopyRemovesItselfAndChangesNothing) {
    ASSERT_TRUE(h.LoadScene("First"));
    h.RunFrames(2);
    h.engine().RequestLoad("Second");
    h.RunFrames(3);

    int copies = 0;
    // The cast gives null for other component types, and the comparison adds 0 or 1. A count of
    // one does not tell which copy survived; the values below do, since the second scene carries
    // "other-interstitial".
    h.world().ForEachActiveComponent([&copies](platform::Behaviour& component) {
        copies += dynamic_cast<AdsIds*>(&component) != nullptr;
    });
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(AdsIds::admobInter, content::kAdsIds.admobInterstial);
    EXPECT_EQ(AdsIds::more_games, content::kAdsIds.moreGames);
    EXPECT_EQ(AdsManager::Instance()->interstitalAdMobId, content::kAdsIds.admobInterstial);
}

TEST_F(AdsIdsTest, WithoutAnAdServiceTheLinksAreStillHandedOut) {
    ASSERT_TRUE(h.LoadScene("IdsAlone"));
    h.RunFrames(2);
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    EXPECT_EQ(AdsIds::admobInter, "alone-interstitial");
    EXPECT_EQ(AdsIds::privacy_policy, "https://alone.example/privacy");
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "no ad service"));
}

// The window opens only the addresses it knows; it knows every one the menus hand out.
TEST_F(AdsIdsTest, TheWindowMayOpenEveryLinkTheMenusHandOut) {
    ASSERT_TRUE(h.LoadScene("First"));
    h.RunFrames(1);
    // The rate link contains the application identifier, so the list has to be built with the
    // identifier of the same phone.
    const std::vector<std::string> links = content::OutgoingLinks(h.engine().phone().applicationIdentifier());
    for (const std::string& link : {AdsIds::more_games, AdsIds::rates_us, AdsIds::privacy_policy}) {
        EXPECT_NE(std::find(links.begin(), links.end(), link), links.end()) << link;
    }
}

}  // namespace
