#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/canvas/InRunLayout.h"
#include "content/canvas/Panels.h"
#include "content/canvas/PopUpPanels.h"
#include "content/plane/Plane.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/Interface.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/InterfaceSystem.h"
#include "platform/Rect.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "tests/core/PlaneStage.h"

// The in-run interface of a stage scene as the finger meets it: where each
// screen's controls are, that a touch at a control's centre reaches it, and
// that the screens that open in pause or slow time come up in real time.

namespace {

using gw::PlaneManager;
using gw::PopUpHandler;
using gw::TovikPlane;
using platform::GameObject;
using platform::Rect;
using plane_stage::PlaneStageTest;
using plane_stage::StageSetup;

constexpr const char* kWeaponScreen = "Canvas/SlowTimeScreen/AnimationHolder/";
constexpr const char* kPause = "Canvas/PausePopUp/AnimationHolder/";
constexpr const char* kConfirmation = "Canvas/PausePopUp/AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder/";
constexpr const char* kOffer = "Canvas/KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/";
constexpr const char* kNoVideo = "Canvas/KeepPlayingPopUp/AnimationHolder/PopUpHolderNoVideo/AnimationHolder/";
constexpr const char* kGameOver = "Canvas/GameOverPopUp/AnimationHolder/";

class InRunInterfaceTest : public PlaneStageTest {
protected:
    // Into play with the four weapons bought in the hangar, a charge of each
    // and stars to spare, past the delay before the use controls go live.
    void Play() {
        StageSetup setup;
        setup.levels.teslaLvl = setup.levels.laserLvl = setup.levels.bladesLvl = setup.levels.bombLvl = 1;
        setup.purse = {.stars = 5000, .laser = 1, .tesla = 1, .blades = 1, .bomb = 1};
        Load(setup);
        StartPlay();
        h.RunFrames(40);
    }

    PopUpHandler& popUps() { return *PopUpHandler::Instance(); }

    Rect ScreenRectOf(const std::string& path) {
        return Find(path).GetComponent<platform::RectTransform>()->screenRect();
    }

    // The screen rectangle of a box the interface camera's ray can hit.
    Rect ScreenRectOfBox(const std::string& name) {
        GameObject& object = Find(name);
        const auto* box = object.GetComponent<platform::BoxCollider>();
        EXPECT_NE(box, nullptr) << name;
        const platform::Vector3 scale = object.transform().lossyScale();
        const platform::Vector3 centre = object.transform().position();
        const platform::Vector3 half{box->size.x * scale.x / 2.0f, box->size.y * scale.y / 2.0f, 0.0f};
        const auto* camera = Find(PlaneManager::kGuiCamera).GetComponent<platform::Camera>();
        const platform::Vector3 low = camera->WorldToScreenPoint(centre - half);
        const platform::Vector3 high = camera->WorldToScreenPoint(centre + half);
        return Rect::MinMax({low.x, low.y}, {high.x, high.y});
    }

    float GroupAlpha(const std::string& path) { return Find(path).GetComponent<platform::CanvasGroup>()->alpha; }
};

struct ScreenCase {
    const char* name;
    std::function<void()> open;
    std::vector<std::string> buttons;
};

TEST_F(InRunInterfaceTest, EveryScreensControlsAreReachableAtTheirCentresAndKeepApart) {
    auto weapons = [] {
        std::vector<std::string> paths{std::string(kWeaponScreen) + "ButtonPause"};
        for (const char* holder : {"PowerUpTeslaHolder", "PowerUpLaserHolder", "PowerUpBladesHolder",
                                   "PowerUpBombHolder"}) {
            for (const char* part : {"PowerUpIcon", "ButtonBuy", "ButtonUse"}) {
                paths.push_back(std::string(kWeaponScreen) + holder + "/AnimationHolder/" + part);
            }
        }
        return paths;
    };
    auto kill = [] { TovikPlane::Instance()->TakeDamage(1'000'000'000); };
    const std::vector<ScreenCase> cases = {
        {"in-run display", [] {}, {"Canvas/InRunDisplay/ButtonPause"}},
        {"weapon screen",
         [this] {
             h.Press(540, 300);
             h.Release();
         },
         weapons()},
        {"pause", [this] { h.Back(); },
         {std::string(kPause) + "ButtonResume", std::string(kPause) + "ButtonQuit"}},
        {"quit confirmation",
         [this] {
             h.Back();
             popUps().OpenConfirmationMessagePopup();
         },
         {std::string(kConfirmation) + "ButtonYes", std::string(kConfirmation) + "ButtonNo"}},
        {"keep playing",
         [this, kill] {
             kill();
             popUps().IsKeepPlayingVideoAvailable(true);
         },
         {std::string(kOffer) + "ButtonKeepPlaying", std::string(kOffer) + "WatchVideoButton",
          std::string(kOffer) + "ButtonNoThanks"}},
        {"no video",
         [this, kill] {
             kill();
             popUps().IsKeepPlayingVideoAvailable(true);
             popUps().IsKeepPlayingVideoAvailable(false);
         },
         {std::string(kNoVideo) + "ButtonOk"}},
        {"game over",
         [this, kill] {
             kill();
             popUps().ShowGameOverScreen();
         },
         {std::string(kGameOver) + "ButtonRestart", std::string(kGameOver) + "ButtonMainMenu"}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run: the process state and the time scale the last case left.
        gw::ResetProcessState();
        h.engine().time().timeScale = 1.0f;
        Play();
        // The interface's own touch targets in the world, which a touch reaches as well.
        std::vector<Rect> world;
        for (const char* tap : {PlaneManager::kTapLaser, PlaneManager::kTapTesla, PlaneManager::kTapBlades,
                                PlaneManager::kTapBomb}) {
            world.push_back(ScreenRectOfBox(tap));
        }
        for (const char* choice : {PlaneManager::kControlsType1, PlaneManager::kControlsType2}) {
            GameObject& menu = Find(std::string(content::kInterfaceObject) + "/" + gw::Interface::kPauseMenu);
            const platform::Vector3 hiddenAt = menu.transform().localPosition();
            // where the pause brings it
            menu.transform().SetLocalPosition({hiddenAt.x, content::kPauseMenu.shownY, hiddenAt.z});
            world.push_back(ScreenRectOfBox(choice));
            menu.transform().SetLocalPosition(hiddenAt);
        }

        c.open();
        h.Run(0.3f);  // real time: the screens open in pause and slow time alike
        std::vector<Rect> placed;
        for (const std::string& path : c.buttons) {
            SCOPED_TRACE(path);
            GameObject& object = Find(path);
            auto* button = object.GetComponent<platform::Button>();
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->IsInteractable());
            const Rect rect = ScreenRectOf(path);
            EXPECT_GT(rect.width, 60.0f);
            EXPECT_GT(rect.height, 60.0f);
            EXPECT_TRUE(Rect::MinMax({0, 0}, {1080, 1920}).Contains(rect.min()) &&
                        Rect::MinMax({0, 0}, {1080, 1920}).Contains(rect.max()))
                << "on the screen";
            EXPECT_EQ(h.engine().interfaceSystem().ButtonAt(rect.center()), button) << "a touch at its centre";
            for (const Rect& other : placed) EXPECT_FALSE(rect.Overlaps(other)) << "apart from the others";
            for (const Rect& tap : world) EXPECT_FALSE(rect.Overlaps(tap)) << "clear of the world's tap targets";
            placed.push_back(rect);
        }
    }
}

TEST_F(InRunInterfaceTest, TheInRunControlsAreClearOfTheStartCircle) {
    StageSetup setup;
    Load(setup);
    const Rect circle = ScreenRectOfBox(PlaneManager::kStartCircle);
    EXPECT_FALSE(ScreenRectOf("Canvas/InRunDisplay/ButtonPause").Overlaps(circle));
    // Before the run the in-run display is up; a tap on the circle reaches no control.
    h.Run(0.3f);
    EXPECT_EQ(h.engine().interfaceSystem().ButtonAt(circle.center()), nullptr);
}

TEST_F(InRunInterfaceTest, ClosedScreensTakeNoTouches) {
    Play();
    // The game-over screen is closed: its controls are where the finger may go, and nothing answers.
    const Rect restart = ScreenRectOf(std::string(kGameOver) + "ButtonRestart");
    EXPECT_EQ(h.engine().interfaceSystem().ButtonAt(restart.center()), nullptr);
    h.Tap(restart.center().x, restart.center().y);
    EXPECT_FALSE(popUps().leaving());
    EXPECT_EQ(GroupAlpha("Canvas/GameOverPopUp"), 0.0f);
    // The quit confirmation is hidden over an open pause screen: its veil lets the pause's controls through.
    h.Back();
    h.Run(0.3f);
    const Rect resume = ScreenRectOf(std::string(kPause) + "ButtonResume");
    EXPECT_EQ(h.engine().interfaceSystem().ButtonAt(resume.center())->gameObject().name, "ButtonResume");
    // Shown, its veil and window cover them.
    popUps().OpenConfirmationMessagePopup();
    h.Run(0.3f);
    EXPECT_EQ(h.engine().interfaceSystem().ButtonAt(resume.center()), nullptr);
    EXPECT_NE(h.engine().interfaceSystem().TargetAt(resume.center()), nullptr);
}

TEST_F(InRunInterfaceTest, ThePausePanelIsFullyVisibleInPauseWithinAFewTenthsOfASecond) {
    Play();
    h.Back();
    ASSERT_EQ(timeScale(), 0.0f);
    h.Run(0.3f);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(GroupAlpha("Canvas/PausePopUp"), 1.0f);
    // And its quit confirmation, too.
    popUps().OpenConfirmationMessagePopup();
    h.Run(0.3f);
    EXPECT_EQ(GroupAlpha(std::string(kConfirmation).substr(0, std::string(kConfirmation).size() - 1)), 1.0f);
}

TEST_F(InRunInterfaceTest, TheWeaponScreenIsOpenBeforeItsSlowTimeCheck) {
    Play();
    h.Press(540, 300);
    h.Release();
    ASSERT_FLOAT_EQ(timeScale(), PlaneManager::kSlowTimeScale);
    auto* animator = Find("Canvas/SlowTimeScreen").GetComponent<platform::Animator>();
    auto* tint = Find("Canvas/SlowTimeScreen").GetComponent<platform::Image>();
    // The check runs 0.08 s of game time after the screen was asked for.
    const double asked = h.engine().time().time;
    const double check = asked + gw::MenuManager::kSlowTimeCheckDelay;
    bool openBeforeCheck = false;
    while (h.engine().time().time < check - 1e-6) {
        h.RunFrames(1);
        if (GroupAlpha("Canvas/SlowTimeScreen") == 1.0f) openBeforeCheck = true;
    }
    EXPECT_TRUE(openBeforeCheck);
    EXPECT_FLOAT_EQ(tint->color.a, content::kPanelTint) << "the view behind is darkened";
    // The check finds it open and does not start it over.
    h.Run(0.5f);
    EXPECT_EQ(GroupAlpha("Canvas/SlowTimeScreen"), 1.0f);
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
}

TEST_F(InRunInterfaceTest, ThePauseControlStopsTheGameAndOffersTheControlChoice) {
    Play();
    GameObject& menu = Find(std::string(content::kInterfaceObject) + "/" + gw::Interface::kPauseMenu);
    for (const char* part : {"ControlsSelection", PlaneManager::kControlsType1, PlaneManager::kControlsType2}) {
        EXPECT_NE(menu.transform().Find(part), nullptr) << part;
    }
    auto tapAt = [this](const Rect& rect) { h.Tap(rect.center().x, rect.center().y); };
    const Rect pause = ScreenRectOf("Canvas/InRunDisplay/ButtonPause");
    const auto& binding = Find("Canvas/InRunDisplay/ButtonPause").GetComponent<platform::Button>()->bindings.at(0);
    EXPECT_EQ(binding.target.Get(), &Find(content::kInterfaceObject));
    EXPECT_EQ(binding.method, platform::Name{"PauseGame"});

    tapAt(pause);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(plane().gameActive);
    h.Run(0.4f);
    // The choice is in view: a tap on the other control type takes it.
    tapAt(ScreenRectOfBox(PlaneManager::kControlsType2));
    EXPECT_EQ(PlaneManager::controlType, gw::ControlType::Parallel);
    EXPECT_FLOAT_EQ(Find("ControlsSelection").transform().localPosition().x, content::kPauseMenu.choiceX);
    EXPECT_EQ(timeScale(), 0.0f);

    // The same control gives the game back; the lift of that tap then slows
    // time, as any lift in play does.
    tapAt(pause);
    EXPECT_TRUE(plane().gameActive);
    EXPECT_FLOAT_EQ(timeScale(), PlaneManager::kSlowTimeScale);
    EXPECT_TRUE(SlowTimeScreenOpen());
    h.Run(0.4f);
    EXPECT_GT(menu.transform().localPosition().y, 12.8f) << "the menu is gone above the view";

    // From the weapon screen its own pause control pauses, and the tint sends
    // the game back into slow time.
    const Rect weaponPause = ScreenRectOf(std::string(kWeaponScreen) + "ButtonPause");
    tapAt(weaponPause);
    EXPECT_EQ(timeScale(), 0.0f);
    // Slow time held off (as a running weapon does), so that the lift leaves
    // the time scale to the toggle.
    PlaneManager::Instance()->dontSlowTime = gw::SlowTime::NotNow;
    tapAt(weaponPause);
    EXPECT_FLOAT_EQ(timeScale(), PlaneManager::kSlowTimeScale);
}

TEST_F(InRunInterfaceTest, TheStageFlowHoldsAWarpZoneTemplate) {
    Load();
    const GameObject* warp = gw::LevelGenerator::Instance()->warpZonePrefab.Get();
    ASSERT_NE(warp, nullptr);
    EXPECT_TRUE(warp->isTemplate());
    EXPECT_NE(warp->GetComponent<platform::SpriteRenderer>(), nullptr);
}

}  // namespace
