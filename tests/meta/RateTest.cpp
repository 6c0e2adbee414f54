/*
 * Checks two separate requests for a rating: a prompt that arrives by the stored count of
 * application starts, and a panel that appears by the number of main scene starts. A test stores
 * the count with OpenAtStart, presses stars or buttons, lets time run, and reads the playing clip,
 * the lit stars, the stored answer and the opened links. NewProcess stands for a restart of the
 * application and Reload for another load within the same one, which is how the tests tell a
 * lasting answer from a passing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/Rate.h"
#include "meta/RateUsSelection.h"
#include "platform/Image.h"
#include "platform/Phone.h"
#include "tests/meta/MainSceneAtClock.h"

namespace {

using gw::Rate;
using platform::DateTime;

constexpr const char* kPrompt = "Canvas/Rate/AnimationHolder";
const DateTime kNow{2026, 7, 1, 9, 0, 0};

class RateTest : public gwtest::MainSceneFixture {
protected:
    // The count has to be stored before Open, because the prompt is decided as the scene starts.
    void OpenAtStart(int appStarts) {
        prefs().SetInt(Rate::kAppStartedKey, appStarts);
        Open(kNow);
    }
    // The prompt's state is told by the clip it is playing, so this has to be asked while the
    // arrival clip still runs.
    bool PromptArrived() { return Playing(kPrompt, Rate::kArrivalClip); }
    bool PromptLeaving() { return Playing(kPrompt, Rate::kDepartingClip); }
    // Stars are numbered from 1; Star(3) presses the object named Rate3.
    void Star(int number) { Click(std::string(kPrompt) + "/RateStarsHolder/StarButtons/Rate" + std::to_string(number)); }
    // Reads the star's picture, which is a different object from the button that Star presses.
    bool Lit(int number) {
        return Object(std::string(kPrompt) + "/RateStarsHolder/StarsHolder/Star" + std::to_string(number))
            .GetComponent<platform::Image>()
            ->enabled();
    }
    const std::vector<std::string>& Opened() { return h().engine().phone().openedUrls(); }
    // Counts as one more main scene start in the same process.
    void Reload() {
        ASSERT_TRUE(h().LoadScene("MainScene"));
        h().RunFrames(1);
    }
};

// Five starts are too few and leave the count alone. Six bring the prompt and set the count back
// to 0.
TEST_F(RateTest, ThePromptComesOnTheSixthStartAndNotAgainInTheSameProcess) {
    OpenAtStart(5);
    EXPECT_FALSE(PromptArrived());
    EXPECT_EQ(prefs().GetInt(Rate::kAppStartedKey), 5);

    NewProcess();
    OpenAtStart(6);
    EXPECT_TRUE(PromptArrived());
    EXPECT_EQ(prefs().GetInt(Rate::kAppStartedKey), 0);
    Reload();
    EXPECT_FALSE(PromptArrived());
}

TEST_F(RateTest, ThreeStarsLightAndCloseTheEndOfIt) {
    OpenAtStart(6);
    Star(3);
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(Lit(star), star <= 3) << star;
    EXPECT_EQ(prefs().GetInt(Rate::kAlreadyRatedKey), 1);
    // The prompt leaves half a second after the choice: not yet at 0.45 s, but by 0.55 s. The
    // margins leave room for whole frames.
    h().Run(0.45f);
    EXPECT_FALSE(PromptLeaving());
    h().Run(0.1f);
    EXPECT_TRUE(PromptLeaving());
    // Long past the moment at which five stars would open the store, so an empty list means three
    // stars do not open it.
    h().Run(2.0f);
    EXPECT_TRUE(Opened().empty());

    NewProcess();
    // Twelve is well above the six that bring the prompt, so the stored answer is what keeps it
    // away.
    OpenAtStart(12);
    EXPECT_FALSE(PromptArrived()) << "answered for good";
}

TEST_F(RateTest, FiveStarsCloseAtHalfASecondAndOpenTheStoreHalfASecondLater) {
    OpenAtStart(6);
    Star(5);
    // If this press counted, stars 3 to 5 would go dark and the store would stay closed.
    Star(2);  // ignored: the first choice stands
    for (int star = 1; star <= 5; ++star) EXPECT_TRUE(Lit(star)) << star;
    h().Run(0.55f);
    EXPECT_TRUE(PromptLeaving());
    EXPECT_TRUE(Opened().empty());
    // Now 1.05 s after the choice: the prompt left at 0.5 s and the link follows at 1.0 s.
    h().Run(0.5f);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.gruffwhisk.game"}));
    h().Run(2.0f);
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(RateTest, NoThanksClosesThePromptForGood) {
    // Seven brings the prompt too, so six is a lower bound and not an exact match.
    OpenAtStart(7);
    Click(std::string(kPrompt) + "/ButtonNoThanks");
    h().RunFrames(1);
    EXPECT_TRUE(PromptLeaving());
    EXPECT_EQ(prefs().GetInt(Rate::kAlreadyRatedKey), 1);
    NewProcess();
    OpenAtStart(6);
    EXPECT_FALSE(PromptArrived());
}

TEST_F(RateTest, TheRateUsPanelShowsAtTheThirdFifthAndSeventhMainSceneStart) {
    std::vector<int> shownAt;
    Open(kNow);
    for (int start = 1; start <= 8; ++start) {
        // Open was the first start, so reloading begins with the second.
        if (start > 1) Reload();
        if (platform::GameObject::Find("Canvas/RateUsPanel") != nullptr) shownAt.push_back(start);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{3, 5, 7}));

    // Following its link ends it, in this process and the next.
    Reload();
    // This is the ninth start, and the panel keeps to the odd numbers.
    ASSERT_NE(platform::GameObject::Find("Canvas/RateUsPanel"), nullptr);
    Click("Canvas/RateUsPanel/Window/ButtonRate");
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.gruffwhisk.game"}));
    EXPECT_EQ(prefs().GetInt(gw::RateUsSelection::kRateUsKey), 1);
    // Starts 10 to 13. The check falls on 13, an odd one, where the panel would be due if the
    // pattern went on.
    for (int start = 0; start < 4; ++start) Reload();
    EXPECT_EQ(platform::GameObject::Find("Canvas/RateUsPanel"), nullptr);
}

TEST_F(RateTest, TheSelectionsOwnRateAndLaterWorkOnThePanel) {
    Open(kNow);
    // Two reloads make this the third start, the first one that shows the panel.
    Reload();
    Reload();
    auto& selection = *Object("Canvas/RateUsSelection").GetComponent<gw::RateUsSelection>();
    selection.Later();
    EXPECT_EQ(platform::GameObject::Find("Canvas/RateUsPanel"), nullptr);
    // Called with the panel already hidden, so following the link does not depend on the panel
    // being visible.
    selection.Rate();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.gruffwhisk.game"}));
    EXPECT_EQ(prefs().GetInt(gw::RateUsSelection::kRateUsKey), 1);
}

TEST_F(RateTest, LaterHidesTheRateUsPanel) {
    Open(kNow);
    Reload();
    Reload();
    ASSERT_NE(platform::GameObject::Find("Canvas/RateUsPanel"), nullptr);
    Click("Canvas/RateUsPanel/Window/ButtonLater");
    EXPECT_EQ(platform::GameObject::Find("Canvas/RateUsPanel"), nullptr);
}

}  // namespace
