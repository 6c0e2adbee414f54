/*
 * Assembles the main scene and registers it with the engine under its name. The services come
 * first, then the canvas with its MenuManager, then the empty panels, and after that the builders
 * that fill them. The panels are created before their contents because their buttons refer to one
 * another's objects. Pop-ups and the hangar button's pulse are animation clips made here, held by
 * objects that wait for a call to play them.
 */
#include "content/main/MainScene.h"

#include <array>
#include <memory>
#include <string>

#include "content/canvas/Layout.h"
#include "content/canvas/Panels.h"
#include "content/main/DailyRewardsPanel.h"
#include "content/main/FreeCoinsMenu.h"
#include "content/main/Hangar.h"
#include "content/main/MainMenu.h"
#include "content/main/RatePanels.h"
#include "content/main/StageMap.h"
#include "content/sound/SoundService.h"
#include "content/stage/AdService.h"
#include "content/stage/PhoneService.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace content {

using namespace platform;
using gw::MenuManager;

namespace {

constexpr std::string_view kShopButton = "ButtonShop";
// The label sits two levels below the animation holder; the layout table places its parent, Badge.
constexpr std::string_view kBadgePath = "ButtonShop/AnimationHolder/Badge/AvailablePurchases";
constexpr std::string_view kBestScorePath = "BestScore/BestScoreText";
// The clips of the main scene that only it plays (the hangar's explanation
// clip is named by the hangar).
constexpr std::string_view kShopButtonAttention = "ButtonShopAttention";
constexpr std::string_view kSenseiArrival = "SenseiArrival";

// Until the menus are built for real: their controls apart, where a finger
// finds them.
constexpr std::array<Placement, 4> kMainMenuLayout{{
    Centred(kShopButton, 0.0f, 120.0f, 520.0f, 160.0f),
    TopRight("ButtonShop/AnimationHolder/Badge", 0.0f, 70.0f, 70.0f),
    Centred("ButtonFreeCoins", 0.0f, -100.0f, 520.0f, 160.0f),
    FromTop("BestScore", 0.0f, 260.0f, 600.0f, 100.0f),
}};
// Pop-ups come up from below the screen, in interface units.
constexpr float kOffScreenY = -1600.0f;
constexpr float kPopUpArrival = 0.4f;
constexpr float kAttentionPulse = 0.8f;

std::shared_ptr<const AnimationClip> SlideIn(std::string_view name) {
    auto clip = std::make_shared<AnimationClip>(std::string(name), kPopUpArrival);
    clip->Animate("", AnimatedProperty::PositionY, AnimationCurve::Line(0.0f, kOffScreenY, kPopUpArrival, 0.0f));
    return clip;
}

// A looping pulse in x and y: scale 1 at 0, 1.15 at 0.4 and 1 again at 0.8 seconds. The first and
// last keys are equal, so the loop shows no jump.
std::shared_ptr<const AnimationClip> Pulse(std::string_view name) {
    auto clip = std::make_shared<AnimationClip>(std::string(name), kAttentionPulse, WrapMode::Loop);
    const float half = kAttentionPulse / 2.0f;
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        clip->Animate("", axis, AnimationCurve{{0.0f, 1.0f}, {half, 1.15f}, {kAttentionPulse, 1.0f}});
    }
    return clip;
}

// An object that plays `clip` when told to, never on its own.
Animation& AddClipHolder(Transform& parent, std::string_view path, std::shared_ptr<const AnimationClip> clip) {
    Animation& animation = AddPath(parent, path).AddComponent<Animation>();
    animation.playAutomatically = false;
    animation.SetClip(std::move(clip));
    return animation;
}

// The shop and free-coins panels may still be empty here, but they must exist, as the buttons take
// their objects as ShowMenu arguments.
void BuildMainMenu(GameObject& canvas, gw::Menu& mainMenu, gw::Menu& shopMenu, gw::Menu& freeCoinsMenu) {
    Transform& panel = mainMenu.transform();
    AddButton(panel, kShopButton, canvas, "MenuManager", "ShowMenu", shopMenu.gameObject());
    AddClipHolder(panel, MenuManager::kShopButtonHolder, Pulse(kShopButtonAttention));
    // A starting text; the label is reached later by its path.
    AddLabel(panel, kBadgePath, "0");
    AddButton(panel, "ButtonFreeCoins", canvas, "MenuManager", "ShowMenu", freeCoinsMenu.gameObject());
    AddLabel(panel, kBestScorePath);
    Lay(panel, kMainMenuLayout);
}

// The instructor's hint over the hangar: it arrives with the black backdrop.
void BuildSenseiHint(GameObject& canvas) {
    Animation& hint = AddClipHolder(canvas.transform(), MenuManager::kSenseiHolder, SlideIn(kSenseiArrival));
    // The clip drives y alone, so x and z keep their placed values. The y set here equals the
    // clip's first key, and the hint does not jump when it starts.
    const Vector3 placed = hint.transform().localPosition();
    hint.transform().SetLocalPosition({placed.x, kOffScreenY, placed.z});
    // The backdrop is a child of the hint and so moves with it; it starts switched off.
    AddPath(hint.transform(), MenuManager::kBlackBackground).SetActive(false);
}

}  // namespace

// The order matters in two places: the three panels come before the builders that link them, and
// BuildMainMenuButtons comes before BuildRatePanels, which looks up the rate-us panel by name.
void BuildMainScene(World& world) {
    BuildSoundService(world);
    BuildAdService(world);
    BuildPhoneService(world);
    MenuManager& menus = BuildCanvasObject(world);
    GameObject& canvas = menus.gameObject();

    gw::Menu& mainMenu = AddPanel(canvas, MenuManager::kMainMenu);
    gw::Menu& shopMenu = AddPanel(canvas, MenuManager::kShopMenu);
    gw::Menu& freeCoinsMenu = AddPanel(canvas, MenuManager::kFreeCoinsMenu);
    BuildMainMenu(canvas, mainMenu, shopMenu, freeCoinsMenu);
    BuildHangar(canvas, shopMenu, mainMenu);
    BuildFreeCoinsMenu(freeCoinsMenu, mainMenu);
    BuildSenseiHint(canvas);
    BuildStageMap(canvas, mainMenu);
    BuildDailyRewardsPanel(canvas);

    // The menu that counts as open when the scene starts, so it is left out of the list below.
    menus.CurrentMenu = &mainMenu;
    // The other panels wait switched off until they are shown.
    menus.disabledObjects = {&shopMenu.gameObject(), &freeCoinsMenu.gameObject()};
    BuildMainMenuButtons(world, canvas, mainMenu);
    BuildRatePanels(canvas);
}

void RegisterMainScene(Engine& engine) {
    // The builder is handed over as a function, so registering creates no objects.
    engine.scenes().Add(std::string(kMainSceneName), kMainSceneBuildIndex, BuildMainScene);
    // The stage map's entry template is a resource, not a part of the scene, and needs its own
    // registration.
    RegisterStageMap(engine);
}

}  // namespace content
