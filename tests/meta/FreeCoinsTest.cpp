/*
 * Plays the free-stars menu in the main scene: the two page buttons, the video button and the
 * stars they bring. A page press stores an armed amount with the page's name and id, and the next
 * pause pays it, marks the page as liked and deletes those keys. The page's address opens
 * separately, after a network probe, so tests control whether frames run between a press and a
 * pause. Payments are checked in the static balance, the stored purse and the counter text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/FreeCoins.h"
#include "meta/Shop.h"
#include "meta/SocialPages.h"
#include "platform/AdLoadScript.h"
#include "platform/NetworkReachability.h"
#include "platform/Phone.h"
#include "platform/Web.h"
#include "tests/meta/MainSceneAtClock.h"

namespace {

using gw::FreeCoins;
using platform::DateTime;

constexpr const char* kMenu = "Canvas/FreeCoinsMenu";
constexpr const char* kTovik = "Canvas/FreeCoinsMenu/ContentHolder/ContentHolder/AnimationHolder/ButtonFollowTovik";
constexpr const char* kCorvanta =
    "Canvas/FreeCoinsMenu/ContentHolder/ContentHolder/AnimationHolder/ButtonFollowCorvanta";
constexpr const char* kWatchVideo = "Canvas/FreeCoinsMenu/ContentHolder/ContentHolder/AnimationHolder/WatchVideo";
constexpr const char* kCounter = "StarsNumberFreeCoinsText";

class FreeCoinsTest : public gwtest::MainSceneFixture {
protected:
    // The main scene with the free-stars menu open, as the player opens it.
    void OpenMenu(int stars = 0) {
        // Stored before Open, since the scene takes its balance from the store as it starts.
        StorePurse(stars);
        Open(DateTime{2026, 7, 1, 9, 0, 0});
        Click("Canvas/MainMenu/ButtonFreeCoins");
        h().RunFrames(2);
    }
    platform::Phone& phone() { return h().engine().phone(); }
    // Without frames in between: the phone's pause comes before the probe's answer.
    void PressAndLeave(const char* button) {
        Object(button).GetComponent<platform::Button>()->Click();
        h().Pause();
    }
    void ComeBack() {
        h().Resume();
        // Gives the probe frames to answer in and the counter time to finish its count-up.
        h().Run(1.0f);
    }
    int Probes() {
        int count = 0;
        // Counts the recorded calls with this name; the comparison adds 1 or 0.
        for (const auto& call : h().engine().web().calls()) count += call.call == "Web.Get";
        return count;
    }
};

TEST_F(FreeCoinsTest, APageVisitPaysAtThePauseAndClearsThePendingKeys) {
    OpenMenu(100);
    // No frame runs between this press and the checks below, which shows that the press itself
    // writes the pending keys.
    Object(kTovik).GetComponent<platform::Button>()->Click();
    EXPECT_EQ(prefs().GetInt(FreeCoins::kArmedKey), 500);
    EXPECT_EQ(prefs().GetString(FreeCoins::kPageKey), "Tovik");
    EXPECT_EQ(prefs().GetString(FreeCoins::kPageIdKey), std::string(gw::kTovikPage.pageId));
    h().Pause();
    EXPECT_EQ(gw::Shop::stars, 600);
    EXPECT_EQ(StoredPurse().stars, 600);
    EXPECT_EQ(prefs().GetInt("LikeTovik"), 1);
    // All three must go, or a later pause could still find a payment armed.
    for (const char* key : {FreeCoins::kArmedKey, FreeCoins::kPageKey, FreeCoins::kPageIdKey}) {
        EXPECT_FALSE(prefs().HasKey(key)) << key;
    }
    ComeBack();
    // Checked only after coming back, when the probe has had frames to answer in; the payment
    // above did not wait for it.
    EXPECT_EQ(phone().openedUrls(), std::vector<std::string>{std::string(gw::kTovikPage.webUrl)});
    EXPECT_EQ(TextOf(kCounter), "600");
}

TEST_F(FreeCoinsTest, WithoutAConnectionNoPageOpensButThePauseStillPays) {
    // The probe is still sent, once, and without a connection no address follows from it.
    h().engine().web().SetReachability(platform::NetworkReachability::NotReachable);
    OpenMenu();
    Object(kCorvanta).GetComponent<platform::Button>()->Click();
    h().Run(1.0f);
    EXPECT_EQ(Probes(), 1);
    EXPECT_TRUE(phone().openedUrls().empty());
    // The press alone marks nothing. The mark and the 500 stars come with the pause below,
    // whatever the probe's outcome was.
    EXPECT_FALSE(prefs().HasKey("LikeCorvanta"));
    h().Pause();
    EXPECT_EQ(gw::Shop::stars, 500);
    EXPECT_EQ(prefs().GetInt("LikeCorvanta"), 1);
}

TEST_F(FreeCoinsTest, BothPagesBeforeOnePausePayOnceForThePagePressedLast) {
    OpenMenu();
    Object(kTovik).GetComponent<platform::Button>()->Click();
    // The second press overwrites the pending keys instead of adding to them, so a single payment
    // of 500 is left, for Corvanta.
    Object(kCorvanta).GetComponent<platform::Button>()->Click();
    EXPECT_EQ(prefs().GetString(FreeCoins::kPageKey), "Corvanta");
    h().Pause();
    EXPECT_EQ(gw::Shop::stars, 500);
    EXPECT_EQ(prefs().GetInt("LikeCorvanta"), 1);
    EXPECT_FALSE(prefs().HasKey("LikeTovik"));
}

TEST_F(FreeCoinsTest, EveryPauseAfterAPressPays) {
    OpenMenu();
    PressAndLeave(kTovik);
    ComeBack();
    // The same page pays again: the liked mark left by the first visit does not block the second,
    // and two payments make 1000.
    PressAndLeave(kTovik);
    ComeBack();
    // A pause with nothing armed pays nothing.
    h().Pause();
    ComeBack();
    EXPECT_EQ(gw::Shop::stars, 1000);
    EXPECT_EQ(StoredPurse().stars, 1000);
}

TEST_F(FreeCoinsTest, AnInstalledAppOpensItsPageAddressAndAFailingQueryOpensNone) {
    struct Case {
        const char* what;
        std::vector<platform::Phone::InstalledPackage> installed;
        bool queryFails;
        // The complete list of expected addresses, so an extra one fails as well.
        std::vector<std::string> opened;
        bool liked;
    };
    // Inside the app a page's address is the app's prefix followed by the page id. Where the
    // package is not found, the page's web address is opened instead.
    const std::string appPage = std::string(gw::kSocialApp.pagePrefix) + std::string(gw::kCorvantaPage.pageId);
    const std::vector<Case> cases{
        {"app installed", {{"com.example.other", "Other"}, {std::string(gw::kSocialApp.packageName), "Social"}},
         false, {appPage}, true},
        {"another app only", {{"com.example.other", "Other"}}, false, {std::string(gw::kCorvantaPage.webUrl)}, true},
        // Package names are compared exactly.
        {"a name in other case", {{"COM.FACEBOOK.KATANA", "Social"}}, false, {std::string(gw::kCorvantaPage.webUrl)},
         true},
        {"query fails", {{std::string(gw::kSocialApp.packageName), "Social"}}, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewProcess();
        // Without this, the liked mark of the previous row would still be there for the check at
        // the end.
        prefs().DeleteAll();
        phone().SetInstalledPackages(c.installed);
        phone().SetPackageQueryFailure(c.queryFails);
        OpenMenu();
        Object(kCorvanta).GetComponent<platform::Button>()->Click();
        h().Run(0.5f);
        EXPECT_EQ(phone().openedUrls(), c.opened);
        EXPECT_TRUE(phone().refusedUrls().empty());
        // The test makes no Pause call here, yet the mark is present wherever an address was
        // opened. With the failing query none opens and the page stays unmarked.
        EXPECT_EQ(prefs().HasKey("LikeCorvanta"), c.liked);
    }
}

TEST_F(FreeCoinsTest, NoVideoShowsTheOverlayUntilTheMenuOpensAgain) {
    // Both ad sources are set to fail, so neither can supply a video.
    h().engine().ads().SetDefaultLoad(platform::AdLoadScript::Fail());
    h().engine().videoAds().SetDefaultFill(platform::AdLoadScript::Fail());
    OpenMenu();
    const std::string text = std::string(kWatchVideo) + "/WatchVideoText";
    Click(kWatchVideo);
    // Find serves as the visibility check: null while the object is hidden, found again once it is
    // shown.
    EXPECT_EQ(platform::GameObject::Find(text), nullptr);
    EXPECT_NE(platform::GameObject::Find(std::string(kWatchVideo) + "/TransparentBgNotAvailable"), nullptr);
    h().Run(1.0f);
    EXPECT_EQ(platform::GameObject::Find(text), nullptr) << "it stays so";

    // Waiting did not bring the offer back; leaving the menu and opening it again does.
    Click(std::string(kMenu) + "/ButtonBack");
    h().Run(1.0f);
    Click("Canvas/MainMenu/ButtonFreeCoins");
    h().RunFrames(2);
    EXPECT_NE(platform::GameObject::Find(text), nullptr);
    EXPECT_EQ(platform::GameObject::Find(std::string(kWatchVideo) + "/TransparentBgNotAvailable"), nullptr);
    EXPECT_EQ(TextOf(std::string(kWatchVideo) + "/StarsValue"), "500");
}

TEST_F(FreeCoinsTest, APaidVideoPaysFiveHundredCountedUpInFifties) {
    OpenMenu(20);
    ASSERT_EQ(TextOf(kCounter), "20");
    Click(kWatchVideo);
    // Stops as soon as the payment is seen, so that the counter read below shows the first step,
    // 70, and not a later one.
    ASSERT_TRUE(h().RunUntil([] { return gw::Shop::stars == 520; }, 5.0f)) << "the video pays";
    EXPECT_EQ(StoredPurse().stars, 520);
    std::vector<int> shown{std::stoi(TextOf(kCounter))};
    // Each step is a tenth of 500, so 20 rises through ten values to 520. The limit of 120 frames
    // ends the loop if the counter stalls.
    for (int frame = 0; frame < 120 && shown.back() < 520; ++frame) {
        h().RunFrames(1);
        if (std::stoi(TextOf(kCounter)) != shown.back()) shown.push_back(std::stoi(TextOf(kCounter)));
    }
    EXPECT_EQ(shown, (std::vector<int>{70, 120, 170, 220, 270, 320, 370, 420, 470, 520}));
}

TEST_F(FreeCoinsTest, AnUnreadableCounterEndsTheCountUpWithThePaymentKept) {
    OpenMenu(0);
    // Spoiled after the menu has filled it in, so the count-up meets unreadable text when the
    // pause pays. Balance and store must not depend on that text.
    Object(kCounter).GetComponent<platform::Text>()->text = "lots";
    PressAndLeave(kTovik);
    ComeBack();
    EXPECT_EQ(gw::Shop::stars, 500);
    EXPECT_EQ(StoredPurse().stars, 500);
}

}  // namespace
