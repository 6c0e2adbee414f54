#include "content/canvas/PopUpPanels.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/canvas/Canvas.h"
#include "content/canvas/Panels.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpHandler.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace content {

using gw::PopUpHandler;
using platform::GameObject;
using platform::Transform;

namespace {

constexpr std::string_view kPausePanel = "PausePopUp";
constexpr std::string_view kKeepPlayingPanel = "KeepPlayingPopUp";
constexpr std::string_view kGameOverPanel = "GameOverPopUp";
constexpr std::string_view kButtonSprites = "ButtonSprites";
constexpr float kPopUpClip = 0.25f;

constexpr const char* kHandler = "PopUpHandler";

// An animator whose states are the named pop-up moves, each a short clip that
// animates nothing: the scene only needs the state to be entered.
std::shared_ptr<const platform::AnimatorController> MovesController(std::initializer_list<const char*> states) {
    auto built = std::make_shared<platform::AnimatorController>();
    built->AddState({.name = "Idle", .clip = std::make_shared<platform::AnimationClip>("Idle", kPopUpClip)});
    for (const char* state : states) {
        built->AddState({.name = state, .clip = std::make_shared<platform::AnimationClip>(state, kPopUpClip)});
    }
    built->SetDefaultState("Idle");
    return built;
}

void AddMoves(GameObject& object, std::initializer_list<const char*> states) {
    object.AddComponent<platform::Animator>().SetController(MovesController(states));
}

platform::Image& AddImage(Transform& parent, std::string_view path, std::string sprite) {
    auto& image = AddPath(parent, path).AddComponent<platform::Image>();
    image.sprite = std::move(sprite);
    return image;
}

void Bind(Transform& parent, std::string_view path, GameObject& handler, const char* method) {
    AddButton(parent, path, handler, kHandler, platform::Name{method});
}

// One weapon holder: its first child carries the buy and use controls.
void BuildWeaponHolder(Transform& screenContent, GameObject& handler, gw::WeaponKind kind, const char* buy,
                       const char* use) {
    const gw::WeaponSlot slot = gw::SlotOf(kind);
    GameObject& holder = AddPath(screenContent, slot.holder);
    GameObject& controls = AddPath(holder.transform(), "AnimationHolder");
    AddMoves(controls, {PopUpHandler::kBuyButtonScale});
    Transform& at = controls.transform();
    AddImage(at, PopUpHandler::kButtonBuy, "ButtonGreen");
    Bind(at, PopUpHandler::kButtonBuy, handler, buy);
    AddImage(at, PopUpHandler::kButtonUse, "ButtonUse");
    Bind(at, PopUpHandler::kButtonUse, handler, use);
    Bind(at, PopUpHandler::kPowerUpIcon, handler, use);
    AddLabel(at, slot.numberText, "0");
    AddLabel(at, slot.priceText);
}

void BuildWeaponScreen(gw::Menu& screen, GameObject& handler) {
    Transform& content = AddPath(screen.transform(), "AnimationHolder").transform();
    // The first two children only come up once the run has started.
    AddLabel(content, "UseTitle", "Use");
    AddPath(content, "StageHolder/StageIcon");
    AddLabel(content, "StageHolder/StageText");
    AddLabel(content, PopUpHandler::kStarsInSlowScreen, "0");
    BuildWeaponHolder(content, handler, gw::WeaponKind::Tesla, "BuyTesla", "UseTesla");
    BuildWeaponHolder(content, handler, gw::WeaponKind::Laser, "BuyLaser", "UseLaser");
    BuildWeaponHolder(content, handler, gw::WeaponKind::Blades, "BuyBlades", "UseBlades");
    BuildWeaponHolder(content, handler, gw::WeaponKind::Bomb, "BuyBomb", "UseBomb");
}

void BuildPauseScreen(gw::Menu& pause, GameObject& handler) {
    Transform& at = pause.transform();
    Bind(at, "AnimationHolder/ButtonResume", handler, "ResumeGameFromPause");
    Bind(at, "AnimationHolder/ButtonQuit", handler, "OpenConfirmationMessagePopup");
    GameObject& confirmation = AddPath(at, "AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder");
    AddMoves(confirmation, {PopUpHandler::kConfirmationShow, PopUpHandler::kConfirmationClose});
    Bind(confirmation.transform(), "ButtonYes", handler, "LoadMainScene");
    Bind(confirmation.transform(), "ButtonNo", handler, "CloseConfirmationMessagePopup");
}

void BuildKeepPlaying(gw::Menu& offer, GameObject& handler) {
    Transform& at = offer.transform();
    Transform& holder = AddPath(at, "AnimationHolder/PopUpHolder/AnimationHolder").transform();
    AddLabel(holder, PopUpHandler::kCurrentStarsKeep, "0");
    AddLabel(holder, PopUpHandler::kKeepPlayingPriceText, "0");
    AddMoves(AddPath(holder, std::string(PopUpHandler::kCurrentStarsHolder) + "/AnimationHolder"),
             {PopUpHandler::kNotEnoughStars});
    Bind(holder, "ButtonKeepPlaying", handler, "Ressurect");
    Bind(holder, "ButtonNoThanks", handler, "ShowGameOverScreen");
    AddLabel(holder, "Or", "or");
    Bind(holder, "WatchVideoButton", handler, "ShowWatchVideo");
    GameObject& noVideo = AddPath(at, "AnimationHolder/PopUpHolderNoVideo/AnimationHolder");
    AddMoves(noVideo, {PopUpHandler::kConfirmationShow, PopUpHandler::kConfirmationClose});
    Bind(noVideo.transform(), "ButtonOk", handler, "CloseNoVideoAvailablePopUp");
}

void BuildGameOver(gw::Menu& gameOver, GameObject& handler) {
    Transform& holder = AddPath(gameOver.transform(), "AnimationHolder").transform();
    AddLabel(holder, PopUpHandler::kGameOverScoreText, "0");
    AddPath(holder, PopUpHandler::kHighScoreStamp);
    auto& stamp = AddPath(holder, PopUpHandler::kHighScoreClip).AddComponent<platform::Animation>();
    stamp.playAutomatically = false;
    stamp.SetClip(std::make_shared<platform::AnimationClip>("HighScore", kPopUpClip));
    Bind(holder, "ButtonRestart", handler, "RestartGame");
    Bind(holder, "ButtonMainMenu", handler, "LoadMainScene");
}

gw::Menu* PanelOf(GameObject& canvas, std::string_view name) {
    Transform* found = canvas.transform().Find(name);
    return found != nullptr ? found->gameObject().GetComponent<gw::Menu>() : nullptr;
}

}  // namespace

void BuildPopUpPanels(gw::MenuManager& menus) {
    GameObject& canvas = menus.gameObject();
    auto& handler = canvas.AddComponent<PopUpHandler>();
    handler.menuMngr = &menus;
    handler.resume = PanelOf(canvas, kInRunDisplayPanel);

    gw::Menu* slowTime = PanelOf(canvas, gw::MenuManager::kSlowTimeScreen);
    if (slowTime == nullptr) slowTime = &AddPanel(canvas, gw::MenuManager::kSlowTimeScreen);
    BuildWeaponScreen(*slowTime, canvas);
    handler.slowTimeMenu = slowTime;

    gw::Menu& pause = AddPanel(canvas, std::string(kPausePanel));
    BuildPauseScreen(pause, canvas);
    handler.pauseMenu = &pause;
    gw::Menu& offer = AddPanel(canvas, std::string(kKeepPlayingPanel));
    BuildKeepPlaying(offer, canvas);
    handler.keepPlayingMenu = &offer;
    gw::Menu& gameOver = AddPanel(canvas, std::string(kGameOverPanel));
    BuildGameOver(gameOver, canvas);
    handler.gameOverMenu = &gameOver;

    // The stars counter of the in-run display, which shakes when the balance
    // is short.
    Transform* display = handler.resume ? &handler.resume.Get()->transform() : &canvas.transform();
    GameObject& counter = AddPath(*display, PopUpHandler::kStarsCounter);
    AddMoves(AddPath(counter.transform(), "AnimationHolder"), {PopUpHandler::kStarsCounterScale});

    Transform& sprites = AddPath(canvas.transform(), kButtonSprites).transform();
    handler.GreenButton = &AddImage(sprites, "Green", "ButtonGreen");
    handler.GrayButton = &AddImage(sprites, "Gray", "ButtonGray");
}

}  // namespace content
