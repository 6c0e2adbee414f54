/*
 * Plays through the stage map in the main scene: which checkpoints are open, how a new run resets
 * the state of the last one, and how a checkpoint run is paid for, counted down and loaded. Values
 * go into the store first, then Start brings up the scene, since the map reads the highest stage
 * as it starts. A press then changes the run's statics at once, the balance after the count-down
 * and the scene about two seconds later, so the tests check before and after letting time run.
 * Runs start either from the map or from an entry's own button, and both routes are covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/plane/TovikPlane.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/MoveBg.h"
#include "core/stage/StageRules.h"
#include "meta/PlayButton.h"
#include "meta/RunStartRules.h"
#include "meta/ShopNotificationClass.h"
#include "meta/StartSceneFromCheckpoint.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Animation.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Time.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "tests/meta/MainSceneFixture.h"

namespace {

using gw::LevelGenerator;
using gw::PlayButton;
using gw::Shop;

constexpr const char* kCheckpoints = "CheckpointHolder/AnimationHolder/ScrollView/Content/Checkpoints";
constexpr const char* kStarsText =
    "CheckpointHolder/AnimationHolder/StarsCheckpoint/AnimationHolder/StarsNumber/StarsNumberCheckpointText";

// Adds to the main scene fixture the stage scenes a run can load, and helpers that read the map's
// entries.
class StageMapTest : public gwtest::MainSceneTest {
protected:
    // Seven empty stage scenes stand in for the real ones: a load is what counts.
    void Register(platform::Engine& engine) override {
        MainSceneTest::Register(engine);
        for (int index = 1; index <= 7; ++index) {
            // The build index equals the stage scene's number, which lets a test read from
            // LastLoad which one was drawn.
            engine.scenes().Add("Stage" + std::to_string(index), index, [](platform::World&) {});
        }
    }

    PlayButton& Map() { return *Object("CheckpointHolder").GetComponent<PlayButton>(); }
    platform::Transform& Entries() { return Object(kCheckpoints).transform(); }
    // Counted from 0, so Entry(4) is the checkpoint of stage 5.
    platform::Transform& Entry(int index) { return Entries().GetChild(index); }
    bool Open(int index) { return Entry(index).gameObject().GetComponent<platform::Button>()->interactable; }
    // Child 0 holds the stage label and child 1 the price. Child 2 is what a closed entry shows in
    // place of the price.
    std::string EntryText(int index, int child) {
        return Entry(index).GetChild(child).gameObject().GetComponent<platform::Text>()->text;
    }
    // Includes the load of the main scene itself, so the count is 1 after Start and not 0.
    int Loads() { return static_cast<int>(h().engine().sceneLoads().size()); }
    const platform::SceneLoadRecord& LastLoad() { return h().engine().sceneLoads().back(); }
    // Counts calls by the start of their name, so it is compared before and after a press, not
    // read as a number of shown ads.
    int InterstitialCalls() {
        const auto& calls = h().engine().ads().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                               [](const auto& c) { return c.call.starts_with("Interstitial"); }));
    }
    // Goes through the game's own writer, which keeps the stored number and its shadow values in
    // step. Setting MaxStage alone would not do.
    void Highest(int stage) { gw::WriteHighestStage(h().prefs(), stage); }
    // A checkpoint entry as the map adds them, for a stage the scene's
    // entries leave to the map.
    gw::StartSceneFromCheckpoint& ButtonFor(int stage) {
        // The new entry becomes a child of Entries and so adds one to its childCount.
        platform::GameObject& entry =
            platform::Instantiate(*platform::Resources::Load(PlayButton::kCheckpointTemplate), &Entries());
        auto& button = *entry.GetComponent<gw::StartSceneFromCheckpoint>();
        // Has to be set before the entry is pressed, as the stage decides the price and the boss
        // levels.
        button.startingStage = stage;
        return button;
    }
    // In the order plane, ship, tank.
    std::array<int, 3> BossLevels() {
        return {LevelGenerator::currentBossPlaneLevel, LevelGenerator::currentBossShipLevel,
                LevelGenerator::currentBossTankLevel};
    }
};

// ---------------------------------------------------------------- map set-up

struct HighestCase {
    // The highest stage reached; the remaining fields are what the map should make of it.
    int highest;
    int open;  // entries that take clicks
    std::vector<std::string> added;
    // Vertical positions depend on the total number of entries too: stage 26 lies at -2550 when it
    // is the last, but at -2650 when 27 and 28 follow.
    std::vector<float> addedY;
    std::vector<std::string> addedPrices;
    bool resized;
};

// The scene brings 25 entries. Beyond that the map adds its own, named, priced and placed in
// order, and makes the scroll area taller.
TEST_F(StageMapTest, TheMapOpensTheCheckpointsUpToTheHighestStageAndAddsThoseBeyond25) {
    const std::vector<HighestCase> cases{
        {1, 1, {}, {}, {}, false},
        {25, 25, {}, {}, {}, false},
        {26, 26, {"Checkpoint26"}, {-2550.0f}, {"5000"}, true},
        {28, 28, {"Checkpoint26", "Checkpoint27", "Checkpoint28"}, {-2650.0f, -2750.0f, -2850.0f},
         {"5000", "5200", "5400"}, true},
    };
    for (const HighestCase& c : cases) {
        SCOPED_TRACE(c.highest);
        // The order matters: Fresh drops what the last case left, and Highest has to be stored
        // before Start.
        Fresh();
        Highest(c.highest);
        Start();
        h().RunFrames(1);

        // Fatal on failure, because the loop below would otherwise ask for entries that do not
        // exist.
        ASSERT_EQ(Entries().childCount(), 25 + static_cast<int>(c.added.size()));
        int open = 0;
        for (int i = 0; i < Entries().childCount(); ++i) open += Open(i) ? 1 : 0;
        // The added entries come open from their template.
        EXPECT_EQ(open, c.open);
        EXPECT_EQ(Map().currentMaxStage, c.highest);
        for (std::size_t k = 0; k < c.added.size(); ++k) {
            // The first added entry has index 25 and belongs to stage 26.
            platform::Transform& entry = Entry(25 + static_cast<int>(k));
            EXPECT_EQ(entry.gameObject().name, c.added[k]);
            EXPECT_FLOAT_EQ(entry.localPosition().x, 284.0f);
            EXPECT_FLOAT_EQ(entry.localPosition().y, c.addedY[k]);
            EXPECT_EQ(EntryText(25 + static_cast<int>(k), 0), "STAGE " + std::to_string(26 + k));
            EXPECT_EQ(EntryText(25 + static_cast<int>(k), 1), c.addedPrices[k]);
            EXPECT_EQ(entry.gameObject().GetComponent<gw::StartSceneFromCheckpoint>()->startingStage,
                      26 + static_cast<int>(k));
        }
        // Opened entries show i × 200; the first five prices hide until opened.
        if (c.highest >= 5) {
            // Stage 5 has index 4, and 4 * 200 is 800.
            EXPECT_EQ(EntryText(4, 1), "800");
            EXPECT_TRUE(Entry(4).GetChild(1).gameObject().activeSelf());
            EXPECT_FALSE(Entry(4).GetChild(2).gameObject().activeSelf());
        } else {
            EXPECT_FALSE(Entry(4).GetChild(1).gameObject().activeSelf());
            EXPECT_TRUE(Entry(4).GetChild(2).gameObject().activeSelf());
        }
        const float height = Map().scrollContent->sizeDelta.y;
        const int n = Entries().childCount();
        if (c.resized) {
            // Each entry takes 86 with gaps of 14 between them and 50 to spare. For 26 entries
            // that is 2236 + 350 + 50 = 2636.
            EXPECT_FLOAT_EQ(height, 86.0f * static_cast<float>(n) + 14.0f * static_cast<float>(n - 1) + 50.0f);
            // 1 is the top of the scroll area, so the list opens at the first stage in spite of
            // its new height.
            EXPECT_FLOAT_EQ(Map().scrollRect->verticalNormalizedPosition(), 1.0f);
        } else {
            // With no added entries the scene's own size is kept.
            EXPECT_FLOAT_EQ(height, 0.0f);
        }
    }
}

TEST_F(StageMapTest, AnUntrustedHighestStageCountsAsOneAndIsLeftAsStored) {
    h().prefs().SetInt("MaxStage", 9);
    // This shadow fits the 9 and the next one does not; a single mismatch is enough to distrust
    // the number.
    h().prefs().SetInt("ghE67+=as23", 9 + gw::kMaxStageShadowAddendA);
    h().prefs().SetInt("Fsdfs+=as23", 1234);
    Start();
    EXPECT_EQ(Map().currentMaxStage, 1);
    // Index 1 is stage 2, the first one that has to stay closed.
    EXPECT_FALSE(Open(1));
    // The map falls back to 1 for itself without writing over the stored values.
    EXPECT_EQ(h().prefs().GetInt("MaxStage"), 9);
    EXPECT_EQ(h().prefs().GetInt("Fsdfs+=as23"), 1234);
}

TEST_F(StageMapTest, AnAbsentHighestStageIsWrittenAsOne) {
    Start();
    EXPECT_EQ(Map().currentMaxStage, 1);
    EXPECT_EQ(h().prefs().GetInt("MaxStage"), 1);
    // Reads back as a recorded stage, so the shadows were written together with the number.
    EXPECT_EQ(gw::RecordedHighestStage(h().prefs()), 1);
}

TEST_F(StageMapTest, AHugeHighestStageAddsEntriesOnlyUpToTheMapsBound) {
    // Without a bound the map would try to create an entry for each of these stages.
    Highest(2000000000);
    Start();
    EXPECT_EQ(Entries().childCount(), gw::kHighestMapStage);
    EXPECT_EQ(Entries().GetChild(gw::kHighestMapStage - 1).gameObject().name,
              "Checkpoint" + std::to_string(gw::kHighestMapStage));
}

// ---------------------------------------------------------------- panel and new run

TEST_F(StageMapTest, ThePlayButtonAsksForAnInterstitialAndBringsThePanelIn) {
    Store({}, {.stars = 4321});
    Start();
    const int before = InterstitialCalls();
    Click("MainMenu/ButtonPlay");
    // Asks for more calls, not for exactly one, since a single request may take several.
    EXPECT_GT(InterstitialCalls(), before);
    EXPECT_EQ(TextOf(kStarsText), "4321");
    h().Run(0.5f);
    EXPECT_FLOAT_EQ(Object("CheckpointHolder/AnimationHolder").transform().localPosition().y, 0.0f);
    Click("CheckpointHolder/AnimationHolder/ButtonClose");
    h().Run(0.5f);
    // Far below the screen, which is where the panel rests while closed.
    EXPECT_LT(Object("CheckpointHolder/AnimationHolder").transform().localPosition().y, -1000.0f);
}

// The run's statics outlive a scene, so a new run has to clear them by hand. The values set first
// are leftovers of an earlier run, chosen to differ from what the reset gives.
TEST_F(StageMapTest, ANewRunResetsTheRunAndLoadsSceneOneTwoSecondsLater) {
    h().SetClock({2026, 12, 28, 1, 2, 3});
    h().prefs().SetInt("NumOfPlays", 4);
    LevelGenerator::currentStage = 6;
    LevelGenerator::currentBossShipLevel = 3;
    LevelGenerator::terrainsPassed = 5;
    gw::TovikPlane::score = 900;
    gw::MoveBg::hasBridge = true;
    Start();
    const int loads = Loads();

    Click("CheckpointHolder/AnimationHolder/ButtonNewGame");
    // A second press while the curtain closes starts nothing more.
    Map().StartLoadingScreenAnimation();
    // Both calls come while the first press is still being carried out. Had either counted,
    // NumOfPlays would be 6 and a second scene would load.
    Map().ContinueFromStage(1);

    EXPECT_EQ(h().prefs().GetInt("NumOfPlays"), 5);
    EXPECT_EQ(h().prefs().GetString("VremeQuit"), "12/28/2026 1:02:03 AM");
    EXPECT_EQ(LevelGenerator::currentStage, 1);
    EXPECT_TRUE(LevelGenerator::checkpoint);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
    EXPECT_EQ(BossLevels(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(gw::TovikPlane::score, 0);
    EXPECT_FALSE(gw::MoveBg::hasBridge);
    EXPECT_FALSE(gw::PopUpHandler::gameStarted);
    // The entries are closed for clicks as soon as the run has been started.
    EXPECT_FALSE(Open(0));
    EXPECT_TRUE(Playing(Sounds().doorClosing));

    // The load comes two seconds after the press: not by 1.9 s, but by 2.1 s.
    h().Run(1.9f);
    EXPECT_EQ(Loads(), loads);
    h().Run(0.2f);
    ASSERT_EQ(Loads(), loads + 1);
    EXPECT_EQ(LastLoad().buildIndex, 1);
    // A new run goes straight to scene one and leaves the bag of scenes unfilled, unlike a
    // checkpoint run.
    EXPECT_FALSE(PlayButton::levels.filled());
}

// ---------------------------------------------------------------- checkpoint runs

TEST_F(StageMapTest, StageFiveByTheMapAndByAButtonDifferInTheirBossLevels) {
    struct Case {
        bool byButton;
        std::array<int, 3> levels;
    };
    // The two routes share the price and the payment but not the rule for the boss levels.
    for (const Case& c : {Case{false, {3, 2, 2}}, Case{true, {2, 2, 2}}}) {
        SCOPED_TRACE(c.byButton ? "button" : "map");
        Fresh();
        Highest(5);
        // High score and bombs are set so that the check below can show the payment leaves them
        // alone.
        Store({}, {.stars = 1000, .highScore = 77, .bomb = 2});
        Start();
        if (c.byButton) {
            ButtonFor(5).ContinueFromStage();
        } else {
            Map().ContinueFromStage(5);
        }
        EXPECT_EQ(LevelGenerator::currentStage, 5);
        EXPECT_EQ(BossLevels(), c.levels);
        EXPECT_EQ(h().prefs().GetInt("NumOfPlays"), 1);
        // Paid once the count-down is over.
        EXPECT_EQ(Shop::stars, 1000);
        const int badge = gw::ShopNotificationClass::numberNotification;
        // The count-down takes ten waits of 0.07 s, about 0.7 s plus frames, so it is over by now.
        h().Run(0.9f);
        EXPECT_EQ(Shop::stars, 200);
        EXPECT_EQ(gw::ReadPurseRecord(h().prefs()), (gw::Purse{.stars = 200, .highScore = 77, .bomb = 2}));
        EXPECT_EQ(TextOf(kStarsText), "200");
        // The hangar counts again at its next wake, not now.
        EXPECT_EQ(gw::ShopNotificationClass::numberNotification, badge);
    }
}

TEST_F(StageMapTest, ThePaymentTakesThePriceFromTheBalanceWhateverThePanelShows) {
    // A text put on the panel and the first figure the count-down should show after it.
    struct Case {
        const char* shown;
        std::string firstStep;
    };
    // The count runs from the shown number to the new balance in tenths: (200 - 5000) / 10 is
    // -480, so 5000 becomes 4520. Text that is no number is replaced by the balance, and 1000
    // becomes 920.
    for (const Case& c : {Case{"5000", "4520"}, Case{"lots", "920"}, Case{"", "920"}}) {
        SCOPED_TRACE(c.shown);
        Fresh();
        Highest(5);
        Store({}, {.stars = 1000});
        Start();
        Object(kStarsText).GetComponent<platform::Text>()->text = c.shown;
        Map().ContinueFromStage(5);
        EXPECT_EQ(TextOf(kStarsText), c.firstStep);
        h().Run(1.0f);
        // The price comes off the stored 1000, not off the figure on the panel.
        EXPECT_EQ(Shop::stars, 200);
        EXPECT_EQ(TextOf(kStarsText), "200");
        EXPECT_EQ(gw::ReadPurseRecord(h().prefs())->stars, 200);
    }
}

TEST_F(StageMapTest, TheCountDownTakesTenStepsSevenHundredthsApartThenDrawsAndLoads) {
    Highest(5);
    Store({}, {.stars = 800});
    Start();
    const int loads = Loads();
    Map().ContinueFromStage(5);

    // The first step is taken within the call, so the list begins with 720 at time 0 and not with
    // 800.
    std::vector<std::string> shown{TextOf(kStarsText)};
    std::vector<double> at{0.0};
    const float start = platform::Time::time();
    // Ten waits of 0.07 s, each ending on the first frame past it.
    while (platform::Time::time() - start < 0.9f) {
        h().RunFrames(1);
        if (TextOf(kStarsText) != shown.back()) {
            shown.push_back(TextOf(kStarsText));
            at.push_back(platform::Time::time() - start);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"720", "640", "560", "480", "400", "320", "240", "160", "80", "0"}));
    // A wait ends on a whole frame, so a gap may be off by one frame at sixty a second.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.07, 1.0 / 60.0 + 1e-4);
    EXPECT_EQ(Shop::stars, 0);
    EXPECT_TRUE(Object("LoadingHolder/AnimationHolder").GetComponent<platform::Animation>()->isPlaying());
    EXPECT_TRUE(PlayButton::levels.filled());
    // Six scenes went in and the draw took one.
    EXPECT_EQ(PlayButton::levels.entries().size(), 5u);

    h().Run(2.1f);
    ASSERT_EQ(Loads(), loads + 1);
    // The first filling leaves out scene one, so the range starts at 2.
    EXPECT_GE(LastLoad().buildIndex, 2);
    EXPECT_LE(LastLoad().buildIndex, 7);
}

TEST_F(StageMapTest, AnEntryOfStage26Costs5000AndDrawsFromTheMapsBag) {
    Highest(26);
    Store({}, {.stars = 5000});
    Start();
    // Index 25 is the first entry that the map added itself.
    platform::GameObject& entry = Entry(25).gameObject();
    EXPECT_EQ(entry.name, "Checkpoint26");
    entry.GetComponent<platform::Button>()->Click();
    EXPECT_EQ(BossLevels(), (std::array<int, 3>{3, 3, 3}));
    h().Run(0.9f);
    EXPECT_EQ(Shop::stars, 0);
    // The draw shows in the map's own bag, so entries and map share one supply of scenes.
    EXPECT_EQ(PlayButton::levels.entries().size(), 5u);
    EXPECT_EQ(gw::StartSceneFromCheckpoint::minimalLevel, 2);
}

// 799 is one star short of the price of stage 5.
TEST_F(StageMapTest, TooFewStarsOnlyShakeTheStarCount) {
    Highest(5);
    Store({}, {.stars = 799});
    Start();
    // The raw record is kept, so even a rewrite with the same meaning but other text would show.
    const std::string purse = h().prefs().GetString(gw::kPurseRecordKey);
    // Both routes run in the same scene, which works because a refused start leaves nothing
    // behind.
    for (bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "button" : "map");
        if (byButton) {
            ButtonFor(5).ContinueFromStage();
        } else {
            Map().ContinueFromStage(5);
        }
        EXPECT_TRUE(AnimatorIn("CheckpointHolder/AnimationHolder/StarsCheckpoint/AnimationHolder", "HangarNoStars"));
        // Longer than the count-down and the closing curtain together, so a run that had started
        // would have loaded by now.
        h().Run(3.0f);
        EXPECT_EQ(Shop::stars, 799);
        EXPECT_FALSE(h().prefs().HasKey("NumOfPlays"));
        EXPECT_EQ(h().prefs().GetString(gw::kPurseRecordKey), purse);
        EXPECT_EQ(LevelGenerator::currentStage, 1);
        EXPECT_FALSE(LevelGenerator::checkpoint);
        // The entries still take clicks, so the player can choose another stage.
        EXPECT_TRUE(Open(1));
        EXPECT_EQ(Loads(), 1);
    }
}

TEST_F(StageMapTest, StageOneIsFreeAndDrawsAtOnce) {
    Store({}, {.stars = 0});
    Start();
    Click(std::string(kCheckpoints) + "/Checkpoint1");
    // Already drawn before any time has run: with nothing to pay there is no count-down to wait
    // for.
    EXPECT_TRUE(PlayButton::levels.filled());
    EXPECT_EQ(PlayButton::levels.entries().size(), 5u);
    EXPECT_TRUE(LevelGenerator::checkpoint);
    h().Run(2.05f);
    EXPECT_EQ(Loads(), 2);
}

TEST_F(StageMapTest, AStageBelowOneStartsNothing) {
    Store({}, {.stars = 100});
    Start();
    // Stages below one have no price, and that counts as a refusal, not as free.
    for (int stage : {0, -4}) {
        ButtonFor(stage).ContinueFromStage();
        Map().ContinueFromStage(stage);
    }
    // The refusal leaves a warning in the log, the only trace of it.
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "nothing starts"));
    h().Run(3.0f);
    EXPECT_FALSE(LevelGenerator::checkpoint);
    EXPECT_FALSE(h().prefs().HasKey("NumOfPlays"));
    EXPECT_EQ(Loads(), 1);
}

}  // namespace
