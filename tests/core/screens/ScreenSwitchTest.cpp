/*
 * Checks how the canvas moves between panels and scenes: opening and closing menus, the back key,
 * the start of a scene, the hangar and the free stars menu. A typical test takes a new engine with
 * reset statics, prepares preferences or static fields, loads a scene and runs the first frame,
 * then acts through a button, the back key or the menu manager. Preparation comes before the load
 * where the scene start reads it, and after it where the start would overwrite it. Results are
 * read from the current panel, its animation, the pop-up state, the click sound and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <memory>
#include <vector>

#include <unistd.h>

#include "ads/AdsManager.h"
#include "content/canvas/Canvas.h"
#include "content/canvas/Panels.h"
#include "content/main/MainScene.h"
#include "content/sound/SoundService.h"
#include "core/ProcessState.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/stage/LevelGenerator.h"
#include "meta/FreeCoins.h"
#include "meta/Shop.h"
#include "meta/ShopNotificationClass.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Rect.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace {

using gw::LevelGenerator;
using gw::Menu;
using gw::MenuManager;
using platform::GameObject;
using platform::Harness;

// The main scene under another name: the same canvas, but not "MainScene".
constexpr const char* kMainSceneCopy = "MainSceneCopy";
// The main scene with the panels of a stage scene and one in-run panel added.
constexpr const char* kAllPanelsScene = "AllPanels";
constexpr const char* kPausePanel = "PauseMenu";
// On a new profile its first tap brings the explanation pop-up in.
constexpr const char* kArmorButton = "ShopMenu/ScollingHolder/UpgradeArmorHolder/UpgradeArmorButton";

// Holds one engine at a time and the shortcuts into its canvas. Table tests call Fresh for each
// row, so that no static field, preference or log line of one row reaches the next.
class ScreenSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        Fresh();
    }

    // A new engine with the statics as at process start, as if the game had
    // just been launched.
    void Fresh() {
        // The old engine goes first, so that its objects are destroyed before the statics are put
        // back and cannot disturb the new state.
        harness_.reset();
        gw::ResetProcessState();
        // Log checks search for a text anywhere in the log, so a warning left by an earlier engine
        // would make them pass wrongly.
        platform::Log::Clear();
        harness_ = std::make_unique<Harness>();
        content::RegisterMainScene(h().engine());
        h().engine().scenes().Add(kMainSceneCopy, -1, content::BuildMainScene);
        // The builder runs when the scene is loaded. The panels are added after the main scene is
        // built, because the canvas they hang on exists only from then on.
        h().engine().scenes().Add(kAllPanelsScene, -1, [](platform::World& world) {
            content::BuildMainScene(world);
            GameObject& canvas = *world.Find("Canvas");
            content::AddPanel(canvas, MenuManager::kSlowTimeScreen);
            content::AddPanel(canvas, MenuManager::kEmptyMenu);
            content::AddPanel(canvas, kPausePanel);
        });
    }

    // References taken from this engine, such as panels or objects, end with the next Fresh and
    // must be fetched again.
    Harness& h() { return *harness_; }

    // Loads the scene and runs its first frame, in which the canvas starts.
    void Start(const char* scene) {
        // The frame is part of starting: without it the canvas would be built, but its start
        // logic, which opens the first panel, would not have run.
        ASSERT_TRUE(h().LoadScene(scene));
        h().RunFrames(1);
    }

    GameObject& Canvas() { return *h().world().Find("Canvas"); }
    MenuManager& Menus() { return *Canvas().GetComponent<MenuManager>(); }
    // The lookups are dereferenced directly, so the panel must exist in the loaded scene and carry
    // a Menu. The slow-time, empty and pause panels need the scene that adds them.
    Menu& Panel(const char* name) { return *Canvas().transform().Find(name)->gameObject().GetComponent<Menu>(); }
    GameObject& Object(const char* pathFromCanvas) { return Canvas().transform().Find(pathFromCanvas)->gameObject(); }
    std::string TextOf(const char* pathFromCanvas) {
        return Object(pathFromCanvas).GetComponent<platform::Text>()->text;
    }
    // The alpha is what the player sees. It follows the animation, so let time run after a switch
    // before comparing it, whereas IsOpen can be checked at once.
    float AlphaOf(const char* panel) { return Panel(panel).GetComponent<platform::CanvasGroup>()->alpha; }
    // A frame first, as for a finger: a panel takes clicks once its animator
    // has opened it.
    void Click(const char* buttonPathFromCanvas) {
        h().RunFrames(1);
        // Presses the button component directly, without a position on the screen. Whether a
        // finger would reach the button is checked separately with real taps.
        Object(buttonPathFromCanvas).GetComponent<platform::Button>()->Click();
    }

    platform::AudioSource& ClickSound() { return *gw::SoundManager::Instance()->buttonClick; }
    // Silences the click so that the next check sees only what follows.
    void ResetClick() { ClickSound().Stop(); }
    // Tells whether the sound is playing right now, not whether it ever played. Ask before running
    // more time, as a short click may have ended by then.
    bool Clicked() { return ClickSound().isPlaying(); }

    // Counts the show calls in the engine's whole call record, so callers compare the count before
    // and after an action. A new engine begins with an empty record.
    int InterstitialsShown() {
        const auto& calls = h().engine().ads().calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.call == "Interstitial.Show"; }));
    }

    std::unique_ptr<Harness> harness_;
};

// ---------------------------------------------------------------- ShowMenu

struct ShowCase {
    const char* panel;
    int popupBefore;
    bool click;
    int popupAfter;
    const char* textPath;  // from the canvas; null: no text to check
    const char* text;
};

// The panel's name decides the effects. The slow-time screen is silent and leaves the state alone,
// the empty menu is silent but sets 2, and the main menu sets 1 and clicks unless the state was 1
// already. The shop, free coins and pause panels click and set 2.
TEST_F(ScreenSwitchTest, ShowMenuByPanelName) {
    const std::vector<ShowCase> cases{
        // The main menu is current already: it stays open, silent from the main menu itself.
        {"MainMenu", 1, false, 1, "MainMenu/ButtonShop/AnimationHolder/Badge/AvailablePurchases", "3"},
        {"MainMenu", 2, true, 1, "MainMenu/ButtonShop/AnimationHolder/Badge/AvailablePurchases", "3"},
        {"MainMenu", 3, true, 1, nullptr, nullptr},
        {"ShopMenu", 1, true, 2, "ShopMenu/HeaderShop/AnimationHolder/StarsNumber/StarsNumberShopText", "1234"},
        {"FreeCoinsMenu", 1, true, 2,
         "FreeCoinsMenu/HeaderFreeCoins/AnimationHolder/StarsNumber/StarsNumberFreeCoinsText", "1234"},
        {"SlowTimeScreen", 1, false, 1, nullptr, nullptr},
        {"SlowTimeScreen", 3, false, 3, nullptr, nullptr},
        {"EmptyMenu", 1, false, 2, nullptr, nullptr},
        {kPausePanel, 1, true, 2, nullptr, nullptr},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " from popupType " + std::to_string(c.popupBefore));
        Fresh();
        Start(kAllPanelsScene);
        // Set after the start, so the texts must come from ShowMenu itself.
        gw::Shop::stars = 1234;
        gw::ShopNotificationClass::numberNotification = 3;
        // Set after the start as well, since the start of the scene puts its own value there.
        MenuManager::popupType = static_cast<gw::MenuPopup>(c.popupBefore);
        // Kept before the call, because ShowMenu replaces the current menu and the old panel is
        // still needed for the closing checks.
        Menu& previous = *Menus().CurrentMenu;
        Menu& shown = Panel(c.panel);
        ResetClick();

        Menus().ShowMenu(&shown);

        EXPECT_EQ(Clicked(), c.click);
        EXPECT_EQ(static_cast<int>(MenuManager::popupType), c.popupAfter);
        EXPECT_EQ(Menus().CurrentMenu.Get(), &shown);
        EXPECT_TRUE(shown.gameObject().activeSelf());
        EXPECT_TRUE(shown.IsOpen());
        // In the main menu rows the old and the new panel are the same object, which must stay
        // open, so the closing checks apply to the other rows alone.
        if (&previous != &shown) {
            EXPECT_FALSE(previous.IsOpen());
        }
        if (c.textPath != nullptr) {
            EXPECT_EQ(TextOf(c.textPath), c.text);
        }

        // What the player sees: the new panel faded in, the old one out.
        h().Run(0.5f);
        EXPECT_FLOAT_EQ(AlphaOf(c.panel), 1.0f);
        if (&previous != &shown) {
            EXPECT_FLOAT_EQ(previous.GetComponent<platform::CanvasGroup>()->alpha, 0.0f);
        }
    }
}

TEST_F(ScreenSwitchTest, MissingPanelChangesNothing) {
    Start(content::kMainSceneName.data());
    // The state deliberately disagrees with the open main menu. If a null panel were treated as a
    // real one, a write of MainMenu would show here.
    MenuManager::popupType = gw::MenuPopup::OtherPanel;
    ResetClick();

    Menus().ShowMenu(nullptr);
    Menus().CloseMenu(nullptr);

    EXPECT_EQ(Menus().CurrentMenu.Get(), &Panel("MainMenu"));
    EXPECT_TRUE(Panel("MainMenu").IsOpen());
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::OtherPanel);
    EXPECT_FALSE(Clicked());

    // The same call with a real panel does close it and moves the state from OtherPanel to
    // MainMenu, so the silence above is due to the null argument.
    Menus().CloseMenu(&Panel("MainMenu"));
    EXPECT_FALSE(Panel("MainMenu").IsOpen());
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::MainMenu);
}

TEST_F(ScreenSwitchTest, TheMainScenesButtonsAnswerATouchAtTheirCentres) {
    // Consent given before: no consent panel over the menu.
    h().prefs().SetInt("privacy", 1);
    Start("MainScene");
    h().Run(0.3f);
    // Sends a touch to the centre of the button's rectangle, so the position and anything lying
    // over the button count, unlike in Click. The 0.3 seconds afterwards let the new panel open
    // before it is tapped.
    auto tap = [this](const char* pathFromCanvas) {
        const platform::Rect at = Object(pathFromCanvas).GetComponent<platform::RectTransform>()->screenRect();
        h().Tap(at.center().x, at.center().y);
        h().Run(0.3f);
    };
    tap("MainMenu/ButtonShop");
    EXPECT_EQ(Menus().CurrentMenu.Get(), &Panel("ShopMenu"));
    tap("ShopMenu/ButtonBack");
    EXPECT_EQ(Menus().CurrentMenu.Get(), &Panel("MainMenu"));
    tap("MainMenu/ButtonFreeCoins");
    EXPECT_EQ(Menus().CurrentMenu.Get(), &Panel("FreeCoinsMenu"));
    tap("FreeCoinsMenu/ButtonBack");
    EXPECT_EQ(Menus().CurrentMenu.Get(), &Panel("MainMenu"));
}

// ---------------------------------------------------------------- back key

struct BackCase {
    const char* name;
    const char* scene;
    const char* button;  // clicked before the back key; null: none
    int popupOverride;   // 0: leave as the clicks made it
    const char* currentAfter;
    int popupAfter;
    int interstitials;
    bool click;
};

// In the main scene the state picks the action: 1 shows an interstitial, 2 returns to the main
// menu, and an open explanation closes with the hangar still behind it. A value without an action,
// such as 7, changes nothing.
TEST_F(ScreenSwitchTest, BackKeyInTheMainSceneByPopupType) {
    const std::vector<BackCase> cases{
        {"main menu: an interstitial, nothing else", "MainScene", nullptr, 0, "MainMenu", 1, 1, false},
        {"another panel: back to the main menu", "MainScene", "MainMenu/ButtonShop", 0, "MainMenu", 1, 0, true},
        {"explanation: it closes, the hangar stays", "MainScene", kArmorButton, 0, "ShopMenu", 2, 0, true},
        {"unknown state: nothing", "MainScene", "MainMenu/ButtonShop", 7, "ShopMenu", 7, 0, false},
        {"another scene: left to its own back key", kMainSceneCopy, "MainMenu/ButtonShop", 0, "ShopMenu", 2, 0,
         false},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Start(c.scene);
        h().RunFrames(3);  // the interstitial asked for at start has loaded
        if (c.button != nullptr) {
            // A button inside the hangar needs the hangar open first, so its row makes two clicks
            // before the back key.
            if (std::string(c.button).starts_with("ShopMenu")) Click("MainMenu/ButtonShop");
            Click(c.button);
        }
        if (c.popupOverride != 0) MenuManager::popupType = static_cast<gw::MenuPopup>(c.popupOverride);
        // Read after the clicks, so that the difference below belongs to the back key alone.
        const int shownBefore = InterstitialsShown();
        // The clicks on the way here play the same sound, which would otherwise be taken for the
        // answer to the back key.
        ResetClick();

        h().Back();

        EXPECT_EQ(Menus().CurrentMenu->gameObject().name, c.currentAfter);
        EXPECT_EQ(static_cast<int>(MenuManager::popupType), c.popupAfter);
        EXPECT_EQ(InterstitialsShown() - shownBefore, c.interstitials);
        EXPECT_EQ(Clicked(), c.click);
    }
}

TEST_F(ScreenSwitchTest, BackKeyTakesTheExplanationOutThenLeavesTheHangar) {
    Start("MainScene");
    Click("MainMenu/ButtonShop");
    Click(kArmorButton);
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::Explanation);
    h().Run(0.5f);
    GameObject& popUp = Object("ShopMenu/ExplanationPopUp/AnimationHolder");
    EXPECT_FLOAT_EQ(popUp.transform().localPosition().y, 0.0f);  // in view

    h().Back();
    // The pop-up has no leaving clip of its own in this check: it leaves by playing its arrival
    // clip backwards, which shows as a negative speed.
    const platform::AnimationState& arrival = (*popUp.GetComponent<platform::Animation>())[gw::Shop::kExplanationClip];
    EXPECT_LT(arrival.speed, 0.0f);
    // The state changes at once, while the pop-up is still moving out, so a further press already
    // acts on the hangar.
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::OtherPanel);
    h().Run(0.5f);
    EXPECT_LT(popUp.transform().localPosition().y, -1000.0f);  // out below the screen
    EXPECT_EQ(Menus().CurrentMenu.Get(), &Panel("ShopMenu"));

    h().Back();
    EXPECT_EQ(Menus().CurrentMenu.Get(), &Panel("MainMenu"));
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::MainMenu);
}

// ---------------------------------------------------------------- main scene start

struct BestScoreCase {
    const char* name;
    std::optional<std::string> record;  // nullopt: no record stored
    bool shown;
    const char* text;
};

TEST_F(ScreenSwitchTest, BestScoreFromThePurseRecord) {
    const std::string goodRecord = gw::EncodePurse({.stars = 50, .highScore = 4321});
    // Field 1 alone would read as 4321; the record as a whole cannot be trusted.
    const std::string shortRecord =
        std::to_string(50 + gw::save_addends::kStars) + "#" + std::to_string(4321 - gw::save_addends::kHighScore);
    // The letter in the second field keeps it from being a number, so the best score cannot be
    // read from it.
    const std::string malformedRecord = "87#43x0#5#5#5#5";
    const std::vector<BestScoreCase> cases{
        {"a good record shows its best score", goodRecord, true, "4321"},
        {"a best score of 0 is hidden", gw::EncodePurse({.stars = 50, .highScore = 0}), false, nullptr},
        {"no record: hidden", std::nullopt, false, nullptr},
        {"a short record: hidden", shortRecord, false, nullptr},
        {"a malformed record: hidden", malformedRecord, false, nullptr},
        {"an empty record: hidden", std::string(), false, nullptr},
    };
    for (const BestScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Stored before the scene is loaded, because the best score is taken from the record when
        // the scene starts.
        if (c.record) h().prefs().SetString(gw::kPurseRecordKey, *c.record);

        Start("MainScene");

        EXPECT_EQ(Object("MainMenu/BestScore").activeSelf(), c.shown);
        if (c.shown) {
            // Checked for a shown score only; a hidden one has no expected text in the table.
            EXPECT_EQ(TextOf("MainMenu/BestScore/BestScoreText"), c.text);
        }
    }
}

// A balance, the number of purchases it pays for, and whether the hangar button plays its
// animation.
struct BadgeCase {
    int stars;  // on a new profile
    int count;
    bool callsForAttention;
};

TEST_F(ScreenSwitchTest, BadgeCountAndTheHangarButtonsCallForAttention) {
    // Going from 150 to 200 stars raises the count from 3 to 8, so five purchases cost more than
    // 150 and at most 200. With a count of 0 the button stays still.
    for (const BadgeCase& c : {BadgeCase{0, 0, false}, BadgeCase{150, 3, true}, BadgeCase{200, 8, true}}) {
        SCOPED_TRACE(c.stars);
        Fresh();
        // The hangar wakes with the scene and counts what the balance pays.
        gw::WriteUpgradeRecord(h().prefs(), {});
        gw::WritePurseRecord(h().prefs(), {.stars = c.stars});

        Start("MainScene");

        EXPECT_EQ(TextOf("MainMenu/ButtonShop/AnimationHolder/Badge/AvailablePurchases"), std::to_string(c.count));
        // The animation must agree with the badge: it runs in the rows with something to buy and
        // rests in the row with nothing.
        EXPECT_EQ(Object("MainMenu/ButtonShop/AnimationHolder").GetComponent<platform::Animation>()->isPlaying(),
                  c.callsForAttention);
    }
}

TEST_F(ScreenSwitchTest, FirstStartOfTheMainMenuIsSilentAndAReturnClicksOnce) {
    Start("MainScene");
    EXPECT_FALSE(Clicked());
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::MainMenu);

    // There is no Fresh between the two starts, so the static state carries over as it does in the
    // running game. A main menu that starts from another panel's state clicks, while one that
    // starts from its own state is silent.
    MenuManager::popupType = gw::MenuPopup::OtherPanel;  // as the run's panels leave it
    Start("MainScene");
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::MainMenu);
}

// ---------------------------------------------------------------- hangar and free stars

struct TutorialCase {
    std::optional<int> before;
    std::optional<int> after;
    bool hint;
};

// On a new profile two steps happen in one visit: the scene start stores 1, then opening the
// hangar finds 1, makes it 2 and gives the hint. A stored 2 means that the hint has been given.
TEST_F(ScreenSwitchTest, OpeningTheHangarMovesTutorialCompletedFromOneToTwoAndGivesTheHint) {
    const std::vector<TutorialCase> cases{
        // The hangar's first wake marks the tutorial done: the first visit gives the hint.
        {std::nullopt, 2, true},
        {1, 2, true},
        {2, 2, false},
    };
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(c.before ? std::to_string(*c.before) : "absent");
        Fresh();
        // Written before the start, because a missing key is itself a case: the hangar fills it in
        // when it wakes.
        if (c.before) h().prefs().SetInt(MenuManager::kTutorialCompletedKey, *c.before);
        Start("MainScene");
        GameObject& hint = Object("BossHealthArmorScoreHolder/AnimationHolder");
        GameObject& black = Object("BossHealthArmorScoreHolder/AnimationHolder/BlackBackground");

        Click("MainMenu/ButtonShop");

        EXPECT_EQ(h().prefs().HasKey(MenuManager::kTutorialCompletedKey), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(h().prefs().GetInt(MenuManager::kTutorialCompletedKey), *c.after);
        }
        // The hint comes with a delay, somewhere between 0.4 and 0.6 seconds after the click. The
        // check at 0.4 would catch a hint that appears too early.
        h().Run(0.4f);
        EXPECT_FALSE(black.activeSelf());
        h().Run(0.2f);
        EXPECT_EQ(black.activeSelf(), c.hint);
        EXPECT_EQ(hint.GetComponent<platform::Animation>()->isPlaying(), c.hint);
    }
}

TEST_F(ScreenSwitchTest, TutorialCompletedReachesTheFileOnlyWithTheNextSaveOfTheStore) {
    // The process number in the name keeps test runs going on at the same time from sharing a
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("gw-screen-switch-" + std::to_string(::getpid()) + ".json");
    // A file left behind by a broken run would otherwise supply the starting preferences.
    std::filesystem::remove(file);
    {
        // A second engine with a preferences file of its own; the one made in SetUp is not used in
        // this test.
        Harness withFile(platform::EngineConfig{.preferencesFile = file});
        content::RegisterMainScene(withFile.engine());
        withFile.prefs().SetInt(MenuManager::kTutorialCompletedKey, 1);
        // Puts the 1 on disk, so that the later readings can tell the old value from the new one.
        ASSERT_TRUE(withFile.prefs().Save());
        ASSERT_TRUE(withFile.LoadScene("MainScene"));
        withFile.RunFrames(1);

        withFile.world().Find("Canvas/MainMenu/ButtonShop")->GetComponent<platform::Button>()->Click();
        withFile.RunFrames(1);
        // Opens the file anew and so sees what is on disk. The 2 exists in the engine's memory by
        // now but has not been saved.
        EXPECT_EQ(platform::Preferences(file).GetInt(MenuManager::kTutorialCompletedKey), 1);

        // Going to the background saves the store, and that save carries the 2 into the file.
        withFile.Pause();
        EXPECT_EQ(platform::Preferences(file).GetInt(MenuManager::kTutorialCompletedKey), 2);
    }
    // Removed after the inner scope, when the engine that uses the file has been destroyed.
    std::filesystem::remove(file);
}

TEST_F(ScreenSwitchTest, OpeningFreeStarsOffersTheVideoAfresh) {
    Start("MainScene");
    auto& freeCoins = *Panel("FreeCoinsMenu").GetComponent<gw::FreeCoins>();
    // As a "no video" answer left it the last time the menu was open.
    freeCoins.watchVideoText->SetActive(false);
    freeCoins.videoNotAvailable->SetActive(true);

    // Opening the menu has to reverse both objects: the offer comes back and the refusal goes,
    // otherwise the player would be met by an answer from an earlier visit.
    Click("MainMenu/ButtonFreeCoins");

    EXPECT_TRUE(freeCoins.watchVideoText->activeSelf());
    EXPECT_FALSE(freeCoins.videoNotAvailable->activeSelf());
}

// ---------------------------------------------------------------- other scenes

TEST_F(ScreenSwitchTest, MapSceneOpensNoPanelAtStart) {
    // Both scenes are built by the same code and differ in name alone, so a difference in the
    // results comes from the name check.
    for (const char* scene : {"MapScene", "NotTheMap"}) {
        SCOPED_TRACE(scene);
        Fresh();
        // Not a run start: the later-stage rule of the scene start runs in this scene too.
        LevelGenerator::checkpoint = false;
        h().engine().scenes().Add(scene, -1, [](platform::World& world) {
            content::BuildSoundService(world);
            MenuManager& menus = content::BuildCanvasObject(world);
            Menu& map = content::AddPanel(menus.gameObject(), "MapMenu");
            // The current panel is set while building, as this is the panel the scene start would
            // open.
            menus.CurrentMenu = &map;
            menus.disabledObjects = {&content::AddPath(menus.transform(), "Story")};
        });
        const bool isMap = std::string(scene) == MenuManager::kMapScene;

        Start(scene);

        EXPECT_EQ(Panel("MapMenu").IsOpen(), !isMap);
        EXPECT_EQ(Clicked(), !isMap);
        // The map scene leaves the state at 1, while the other scene opens its panel and so moves
        // the state to 2, with a click.
        EXPECT_EQ(static_cast<int>(MenuManager::popupType), isMap ? 1 : 2);
        EXPECT_FALSE(Object("Story").activeSelf());  // the listed objects go off in every scene
        EXPECT_TRUE(gw::PopUpHandler::gameStarted);
    }
}

// The checkpoint flag tells how the stage was reached: true right after a start from a menu, false
// on later stages of the run.
struct StageStartCase {
    bool checkpoint;
    const char* current;
    bool gameStarted;
};

// After a start from a menu the in-run display stays current and the game waits to be started. On
// a later stage the empty menu takes its place and the game counts as started at once.
TEST_F(ScreenSwitchTest, StageSceneStartClearsTheScreenOnLaterStagesOfARun) {
    for (const StageStartCase& c : {StageStartCase{true, content::kInRunDisplayPanel.data(), false},
                                    StageStartCase{false, MenuManager::kEmptyMenu, true}}) {
        SCOPED_TRACE(c.checkpoint ? "run just started from a menu" : "a later stage");
        Fresh();
        h().engine().scenes().Add("Stage", 1, [](platform::World& world) {
            content::BuildSoundService(world);
            content::BuildCanvas(world);
        });
        // Belongs between Fresh, which resets the statics, and Start, which acts on the flag.
        LevelGenerator::checkpoint = c.checkpoint;

        Start("Stage");

        EXPECT_EQ(Menus().CurrentMenu->gameObject().name, c.current);
        EXPECT_EQ(gw::PopUpHandler::gameStarted, c.gameStarted);
        EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::OtherPanel);
        h().Back();  // ignored outside the main scene
        EXPECT_EQ(Menus().CurrentMenu->gameObject().name, c.current);
    }
}

TEST_F(ScreenSwitchTest, SlowTimeScreenIsBroughtBackAfterEightHundredthsOfGameTime) {
    Start(kAllPanelsScene);
    // The delay counts in game time, so at a tenth of the speed 0.08 seconds take 0.8 seconds of
    // running.
    platform::Time::SetTimeScale(0.1f);
    Menu& slowTime = Panel("SlowTimeScreen");
    Menus().ShowMenu(&slowTime);
    slowTime.gameObject().SetActive(false);  // something hid it before it came up

    h().Run(0.7f);
    // 0.7 seconds at this speed are 0.07 of game time, just short of the delay. The next step
    // brings the total to 0.085, just past it.
    EXPECT_FALSE(slowTime.gameObject().activeSelf());
    h().Run(0.15f);  // 0.08 s of game time at a tenth of the speed
    ASSERT_TRUE(slowTime.gameObject().activeSelf());
    EXPECT_TRUE(slowTime.IsOpen());
    // Being active is not enough: the animator must have reached its open state too, or the screen
    // would be there without being shown.
    EXPECT_TRUE(slowTime.GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo().IsName(
        MenuManager::kOpenState));
}

// ---------------------------------------------------------------- small operations

TEST_F(ScreenSwitchTest, PanelsOfTheListedEntriesAreCheckedBeforeUse) {
    Start(kAllPanelsScene);
    Menu& main = Panel("MainMenu");

    // Two entries only: entries 9 and 10 are not there.
    Menus().ShowMenuMapBottom();
    Menus().ShowMenuStory();
    // A missing entry must stop the switch before the old panel is hidden, otherwise the player
    // would be left with an empty screen. The log names the entry that was not found.
    EXPECT_EQ(Menus().CurrentMenu.Get(), &main);
    EXPECT_TRUE(main.gameObject().activeSelf());
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "no entry 9"));

    // Eleven entries make index 10 valid. The ones not filled in stay null, and the two operations
    // use just 9 and 10.
    std::vector<platform::Ref<GameObject>> entries(11);
    entries[9] = &Panel(kPausePanel).gameObject();
    entries[10] = &Panel("EmptyMenu").gameObject();
    Menus().disabledObjects = entries;
    Menus().ShowMenuMapBottom();
    // The main menu's object is switched off altogether here, while entry 9 becomes current and
    // opens.
    EXPECT_FALSE(main.gameObject().activeSelf());
    EXPECT_EQ(Menus().CurrentMenu.Get(), &Panel(kPausePanel));
    EXPECT_TRUE(Panel(kPausePanel).IsOpen());

    Menus().ShowMenuStory();
    EXPECT_FALSE(Panel(kPausePanel).IsOpen());
    EXPECT_EQ(Menus().CurrentMenu.Get(), &Panel("EmptyMenu"));
    EXPECT_TRUE(Panel("EmptyMenu").gameObject().activeSelf());
    // Entry 10 is made current and active but is not opened, unlike entry 9 above.
    EXPECT_FALSE(Panel("EmptyMenu").IsOpen());
}

// The manager remembers the animator it opened last. A second call with the same one closes it and
// clears the memory; a call with a different one closes the old and opens the new.
TEST_F(ScreenSwitchTest, PlayOpenAnimationTogglesOnePanelAtATime) {
    Start(kAllPanelsScene);
    auto& first = *Panel(kPausePanel).GetComponent<platform::Animator>();
    auto& second = *Panel("EmptyMenu").GetComponent<platform::Animator>();

    Menus().PlayOpenAnimation(&first);
    EXPECT_TRUE(first.GetBool(Menu::kIsOpenParameter));
    Menus().PlayOpenAnimation(&first);
    EXPECT_FALSE(first.GetBool(Menu::kIsOpenParameter));
    EXPECT_EQ(Menus().openObject.Get(), nullptr);

    Menus().PlayOpenAnimation(&first);
    // The first panel is closed by this call without being named in it, through the remembered
    // animator.
    Menus().PlayOpenAnimation(&second);
    EXPECT_FALSE(first.GetBool(Menu::kIsOpenParameter));
    EXPECT_TRUE(second.GetBool(Menu::kIsOpenParameter));
    EXPECT_EQ(Menus().openObject.Get(), &second);
}

TEST_F(ScreenSwitchTest, LoadSceneLogsWhatItCannotLoad) {
    Start("MainScene");
    // Compared again after the failed attempts, to show that they did not even begin a load.
    const std::size_t loads = h().engine().sceneLoads().size();

    Menus().LoadScene("");
    Menus().LoadSceneAsync("Nowhere");
    // A load takes effect in a following frame, so without this one a wrongly accepted request
    // could go unnoticed.
    h().RunFrames(1);
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "Can't load scene: Level name to set"));
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "Can't load scene: no scene named \"Nowhere\""));
    EXPECT_EQ(h().engine().sceneLoads().size(), loads);

    // A known name goes through the same call and does load, so the refusals above are due to the
    // names.
    Menus().LoadScene(kMainSceneCopy);
    h().RunFrames(1);
    EXPECT_EQ(h().engine().activeSceneName(), kMainSceneCopy);
}

}  // namespace
