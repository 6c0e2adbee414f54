/*
 * Runs the splash scene and checks what it leaves behind: the start count raised by one, the
 * tutorial marked as done, a progress bar filled in steps, and the main scene loaded at three
 * seconds. The stored values are set before the scene loads and read one frame later, while the
 * timing test watches the bar frame by frame until the scene changes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "core/ProcessState.h"
#include "meta/SplashScene.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "tests/ParamNames.h"
#include "tests/meta/GameScenesFixture.h"

namespace {

using platform::Harness;

class SplashSceneTest : public GameScenesTest {};

// A start count before the splash scene and the one after it. An absent key and a stored 0 both
// lead to 1.
struct StartCountCase {
    const char* name;
    std::optional<int> stored;
    int expected;
};
std::ostream& operator<<(std::ostream& os, const StartCountCase& c) { return os << c.name; }

class SplashStartCount : public SplashSceneTest, public ::testing::WithParamInterface<StartCountCase> {};

TEST_P(SplashStartCount, CountsTheStartAndMarksTheTutorialDone) {
    const StartCountCase& c = GetParam();
    if (c.stored) h.prefs().SetInt(gw::SplashScene::kAppStartedNumberKey, *c.stored);
    // Set to 0 first, so the 2 read afterwards has to come from the scene.
    h.prefs().SetInt(gw::SplashScene::kTutorialCompletedKey, 0);
    ASSERT_TRUE(h.LoadScene("SplashScene"));
    h.RunFrames(1);
    EXPECT_EQ(h.prefs().GetInt(gw::SplashScene::kAppStartedNumberKey), c.expected);
    EXPECT_EQ(h.prefs().GetInt(gw::SplashScene::kTutorialCompletedKey), 2);
}

INSTANTIATE_TEST_SUITE_P(Starts, SplashStartCount,
                         ::testing::Values(StartCountCase{"FirstStart", std::nullopt, 1},
                                           StartCountCase{"FifthStart", 4, 5}, StartCountCase{"CountedZero", 0, 1}),
                         test_names::FromPrinted{});

TEST_F(SplashSceneTest, TheBarFillsInTwentyStepsAndTheMainSceneFollowsAtThreeSeconds) {
    ASSERT_TRUE(h.LoadScene("SplashScene"));
    platform::Image* bar = platform::GameObject::Find(gw::SplashScene::kProgressBar)->GetComponent<platform::Image>();
    // Starts with the fill at load, which is the empty bar of step 0.
    std::vector<float> fills{bar->fillAmount()};
    double mainSceneAt = -1.0;
    h.RunUntil(
        [&] {
            // Asked before the bar is touched: the bar belongs to the splash scene, and the
            // pointer must not be used once that scene is gone.
            if (h.engine().activeSceneName() == "MainScene") {
                // Taken from the load record, so the time is that of the load and not of this
                // check.
                mainSceneAt = h.engine().sceneLoads().back().time;
                return true;
            }
            // Notes changes only, so the frames spent waiting between two steps add nothing to the
            // list.
            if (bar->fillAmount() != fills.back()) fills.push_back(bar->fillAmount());
            return false;
        },
        5.0f);

    ASSERT_EQ(fills.size(), 21u) << "empty, then twenty steps";
    for (std::size_t step = 0; step < fills.size(); ++step) {
        // The tolerance allows for rounding in the fill; the end, checked below, has to be exactly
        // 1.
        EXPECT_NEAR(fills[step], 0.05f * static_cast<float>(step), 1e-5f) << "step " << step;
    }
    EXPECT_EQ(fills.back(), 1.0f);
    // 2 s, then twenty waits of 0.05 s; within the frame that reaches it.
    EXPECT_GE(mainSceneAt, 3.0 - 1e-6);
    // Waits end on whole frames, so the load may come up to two frames late.
    EXPECT_LT(mainSceneAt, 3.0 + 2.0 * h.frameTime());
    // The splash scene and the main scene.
    EXPECT_EQ(h.engine().sceneLoads().size(), 2u) << "never the tutorial";
}

}  // namespace
