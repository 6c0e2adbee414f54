/*
 * Drives the main menu's panels by button clicks and the phone's back key, and checks which panel
 * is up, what is stored and what reaches the phone. Stored flags must be set before the scene
 * loads, since the menu's first frames already decide on the consent panel. That decision also
 * affects the back key: after a consent request the first press opens nothing, while with consent
 * already stored it opens a panel at once. Which panel that is depends on the stored rating flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsIds.h"
#include "content/Content.h"
#include "core/ProcessState.h"
#include "meta/MainMenuButtons.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "tests/ParamNames.h"
#include "tests/meta/GameScenesFixture.h"

namespace {

using gw::MainMenuButtons;
using platform::GameObject;
using platform::Harness;

constexpr const char* kConsent = "Canvas/GDPRPanel";
constexpr const char* kRateUs = "Canvas/RateUsPanel";
constexpr const char* kExit = "Canvas/ExitPanel";

class MainMenuButtonsTest : public GameScenesTest {
protected:
    void Load() {
        ASSERT_TRUE(h.LoadScene("MainScene"));
        h.RunFrames(2);
    }
    // A closed panel is not found by its path, so false covers both a hidden panel and a missing
    // one.
    static bool Shown(const char* path) { return GameObject::Find(path) != nullptr; }
    // A failed assertion here leaves only this helper; the calling test carries on with its next
    // line.
    void Click(const std::string& path) {
        ASSERT_TRUE(h.Click(path)) << "no button to click at " << path;
        h.RunFrames(1);
    }
    const std::vector<std::string>& Opened() { return h.engine().phone().openedUrls(); }

};

TEST_F(MainMenuButtonsTest, AFirstStartAsksForConsentUntilItIsGiven) {
    Load();
    EXPECT_TRUE(Shown(kConsent));
    Click(std::string(kConsent) + "/Window/ButtonAccept");
    EXPECT_FALSE(Shown(kConsent));
    // Besides closing the panel, accepting stores a 1, which is what keeps the panel away at the
    // next load.
    EXPECT_EQ(h.prefs().GetInt(MainMenuButtons::kPrivacyKey), 1);

    // The next time the menu comes up it is not asked again.
    h.engine().RequestLoad("MainScene");
    h.RunFrames(2);
    EXPECT_FALSE(Shown(kConsent));
}

TEST_F(MainMenuButtonsTest, TheBackKeyAlternatesAndTheConsentPanelStaysUp) {
    Load();
    // The consent check counted a panel as open: the first press only clears that.
    h.Back();
    EXPECT_FALSE(Shown(kRateUs));
    h.Back();
    EXPECT_TRUE(Shown(kRateUs));
    EXPECT_TRUE(Shown(kConsent)) << "the back key never closes the consent panel";
    h.Back();
    EXPECT_FALSE(Shown(kRateUs));
    EXPECT_TRUE(Shown(kConsent));
}

// One stored rating flag with the panel that the back key should open for it and the one that must
// stay closed.
struct BackKeyCase {
    const char* name;
    int rateus;  // as stored
    const char* opens;
    const char* staysClosed;
};
std::ostream& operator<<(std::ostream& os, const BackKeyCase& c) { return os << c.name; }

class MainMenuBackKey : public MainMenuButtonsTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(MainMenuBackKey, OpensThenCloses) {
    const BackKeyCase& c = GetParam();
    // With consent stored, no panel is counted as open, so the first back press opens one. Without
    // this line that press would only clear the count.
    h.prefs().SetInt(MainMenuButtons::kPrivacyKey, 1);
    h.prefs().SetInt(MainMenuButtons::kRateUsKey, c.rateus);
    Load();
    h.Back();
    EXPECT_TRUE(Shown(c.opens));
    EXPECT_FALSE(Shown(c.staysClosed));
    h.Back();
    EXPECT_FALSE(Shown(c.opens));
}

INSTANTIATE_TEST_SUITE_P(Panels, MainMenuBackKey,
                         ::testing::Values(BackKeyCase{"BeforeRating", 0, kRateUs, kExit},
                                           BackKeyCase{"AfterRating", 1, kExit, kRateUs}),
                         test_names::FromPrinted{});

TEST_F(MainMenuButtonsTest, LinksAndQuitGoToThePhone) {
    // This identifier returns at the end of the store link expected below.
    h.engine().phone().SetApplicationIdentifier("com.example.tovik");
    Load();
    Click(std::string(kConsent) + "/Window/ButtonPrivacyPolicy");
    Click(std::string(kConsent) + "/Window/ButtonAccept");
    h.Back();  // clears the consent's open flag
    h.Back();
    ASSERT_TRUE(Shown(kRateUs));
    Click(std::string(kRateUs) + "/Window/ButtonRate");
    EXPECT_EQ(h.prefs().GetInt(MainMenuButtons::kRateUsKey), 1);
    // Rating stores the flag but leaves the panel up, so its other button can still be clicked and
    // is what closes it.
    Click(std::string(kRateUs) + "/Window/ButtonLater");
    EXPECT_FALSE(Shown(kRateUs));
    Click("Canvas/MainMenu/ButtonMoreGames");

    // The whole list is compared, so the order of the links counts and an extra one would fail the
    // test.
    EXPECT_EQ(Opened(), (std::vector<std::string>{gw::AdsIds::privacy_policy,
                                                  "https://play.google.com/store/apps/details?id=com.example.tovik",
                                                  gw::AdsIds::more_games}));
    EXPECT_TRUE(h.engine().phone().refusedUrls().empty());

    // Rated: the back key now offers the way out.
    h.Back();
    ASSERT_TRUE(Shown(kExit));
    // Opening the exit panel must not quit by itself; only the Yes button does, and then both the
    // phone and the engine report it.
    EXPECT_FALSE(h.engine().phone().quitRequested());
    Click(std::string(kExit) + "/Window/ButtonYes");
    EXPECT_TRUE(h.engine().phone().quitRequested());
    EXPECT_TRUE(h.engine().quitRequested());
}

}  // namespace
