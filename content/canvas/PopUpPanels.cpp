/*
 * Builds the in-run pop-ups on the canvas and wires them to one PopUpHandler, which sits on the
 * canvas object itself; the pop-ups' buttons therefore target the canvas and name the handler's
 * methods as strings. Each screen's builder makes its objects by path and then lays them out from
 * a table of placements. BuildPopUpPanels looks for the in-run display among the canvas's
 * children, so that panel should exist first if the handler's resume field and the stars counter
 * are to attach to it. BuildInterfaceControls comes later, once both the canvas and the interface
 * can be found in the world.
 */
#include "content/canvas/PopUpPanels.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/canvas/Canvas.h"
#include "content/canvas/InRunLayout.h"
#include "content/canvas/Panels.h"
#include "content/plane/Plane.h"
#include "core/screens/Interface.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpHandler.h"
#include "core/screens/PopUpRules.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace content {

using gw::PopUpHandler;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;
using platform::Transform;

namespace {

constexpr std::string_view kButtonSprites = "ButtonSprites";
// The common length of the swells, the idle clip, the message fades and the high-score clip.
constexpr float kPopUpClip = 0.25f;
// A control that is asked for attention swells by this much and back.
constexpr float kAttentionSwell = 1.12f;

// Bind passes this as text, so the compiler cannot check it against the class: a renamed handler
// has to be renamed here too.
constexpr const char* kHandler = "PopUpHandler";

// Scale runs from 1 at time 0 to 1.12 at 0.125 and back to 1 at 0.25, the same on both axes so the
// shape is kept. The empty path means the animator's own object, and ending on 1 leaves it at its
// normal size.
std::shared_ptr<const AnimationClip> Swell(const char* name) {
    auto clip = std::make_shared<AnimationClip>(name, kPopUpClip);
    const AnimationCurve swell{{0.0f, 1.0f}, {kPopUpClip / 2.0f, kAttentionSwell}, {kPopUpClip, 1.0f}};
    clip->Animate("", AnimatedProperty::ScaleX, swell).Animate("", AnimatedProperty::ScaleY, swell);
    return clip;
}

// An animator whose states are the named pop-up moves, each a short swell of
// the object, from an idle state that does nothing. In real time: the moves
// come up on the weapon screen in slow time.
std::shared_ptr<const platform::AnimatorController> MovesController(std::initializer_list<const char*> states) {
    // Built anew for each call, because the states differ from one object to the next;
    // MessageController, with its fixed states, is shared instead.
    auto built = std::make_shared<platform::AnimatorController>();
    built->AddState({.name = "Idle", .clip = std::make_shared<AnimationClip>("Idle", kPopUpClip)});
    for (const char* state : states) built->AddState({.name = state, .clip = Swell(state)});
    built->SetDefaultState("Idle");
    return built;
}

// Call it once per object with all of its moves, since each call adds another Animator.
void AddMoves(GameObject& object, std::initializer_list<const char*> states) {
    auto& animator = object.AddComponent<platform::Animator>();
    animator.SetController(MovesController(states));
    animator.updateMode = platform::AnimatorUpdateMode::UnscaledTime;
}

// Only the alpha is a ramp; the two touch switches hold one value for the whole clip, so touch
// changes at the clip's start and not halfway through. A fade from 0 to 1 gives on = 1, while 1 to
// 0 and the resting 0 to 0 both give on = 0, which keeps a hidden or closing message out of the
// finger's way.
std::shared_ptr<const AnimationClip> GroupFade(const char* name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(name, kPopUpClip);
    const float on = to > from ? 1.0f : 0.0f;
    clip->Animate("", AnimatedProperty::Alpha, AnimationCurve::Line(0.0f, from, kPopUpClip, to), "CanvasGroup")
        .Animate("", AnimatedProperty::Interactable, AnimationCurve::Line(0.0f, on, kPopUpClip, on), "CanvasGroup")
        .Animate("", AnimatedProperty::BlocksRaycasts, AnimationCurve::Line(0.0f, on, kPopUpClip, on),
                 "CanvasGroup");
    return clip;
}

// A message over a pop-up (the quit confirmation, the no-video note): hidden
// until it is shown, then a veil over the whole screen keeps the pop-up's
// own controls from the finger until it closes.
std::shared_ptr<const platform::AnimatorController> MessageController() {
    // The first call builds the controller and later calls return the same one. Sharing works
    // because it is handed out as const, so no message can alter the states of another.
    static const std::shared_ptr<const platform::AnimatorController> controller = [] {
        auto built = std::make_shared<platform::AnimatorController>();
        built->AddState({.name = "Hidden", .clip = GroupFade("Hidden", 0.0f, 0.0f)})
            .AddState({.name = PopUpHandler::kConfirmationShow,
                       .clip = GroupFade(PopUpHandler::kConfirmationShow, 0.0f, 1.0f)})
            .AddState({.name = PopUpHandler::kConfirmationClose,
                       .clip = GroupFade(PopUpHandler::kConfirmationClose, 1.0f, 0.0f)})
            .SetDefaultState("Hidden");
        return std::shared_ptr<const platform::AnimatorController>(std::move(built));
    }();
    return controller;
}

// The object stays active and is hidden through its group alone. The caller adds its text and
// buttons to the returned object, after the veil and the window, so they fade and lose touch
// together with them.
GameObject& AddMessage(Transform& parent, std::string_view path) {
    GameObject& message = AddPath(parent, path);
    auto& group = message.AddComponent<platform::CanvasGroup>();
    // These three values equal the "Hidden" state's, so the message is already invisible and
    // untouchable before its animator has first run.
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    auto& animator = message.AddComponent<platform::Animator>();
    animator.SetController(MessageController());
    animator.updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    AddImage(message.transform(), kVeil, "Veil");
    AddImage(message.transform(), kWindow, "Window");
    return message;
}

// The method must be one the handler can be called by under this name, without an argument. Where
// an image already stands at the path, the button joins it on the same object.
void Bind(Transform& parent, std::string_view path, GameObject& handler, const char* method) {
    AddButton(parent, path, handler, kHandler, platform::Name{method});
}

// One weapon holder: its first child carries the buy and use controls.
void BuildWeaponHolder(Transform& screenContent, GameObject& handler, gw::WeaponKind kind, float rowY,
                       const char* buy, const char* use) {
    // The slot supplies the names that differ between weapons: the holder, the number label and
    // the price label. The other controls have the same names in every row.
    const gw::WeaponSlot slot = gw::SlotOf(kind);
    GameObject& holder = AddPath(screenContent, slot.holder);
    Lay(screenContent, Centred(slot.holder, 0.0f, rowY, kWeaponRowWidth, kWeaponRowHeight));
    GameObject& controls = AddPath(holder.transform(), "AnimationHolder");
    // The swell scales this child, so the icon, labels and buttons of the row grow together while
    // the holder keeps the place it was just given.
    AddMoves(controls, {PopUpHandler::kBuyButtonScale});
    Transform& at = controls.transform();
    AddImage(at, PopUpHandler::kPowerUpIcon, slot.holder);
    // The icon and the use button call the same method. The lookup that follows cannot miss,
    // because the image has just been made at this path.
    Bind(at, PopUpHandler::kPowerUpIcon, handler, use);
    // Live once the weapon has a charge.
    at.Find(PopUpHandler::kPowerUpIcon)->gameObject().GetComponent<platform::Button>()->interactable = false;
    AddLabel(at, slot.numberText, "0");
    AddLabel(at, slot.priceText);
    AddImage(at, PopUpHandler::kButtonBuy, "ButtonGreen");
    Bind(at, PopUpHandler::kButtonBuy, handler, buy);
    AddImage(at, PopUpHandler::kButtonUse, "ButtonUse");
    Bind(at, PopUpHandler::kButtonUse, handler, use);

    // A copy, because the shared layout has to take this weapon's own label paths before it can
    // place them; the icon and both buttons keep the shared ones.
    WeaponRowLayout row = kWeaponRow;
    row.number.path = slot.numberText;
    row.price.path = slot.priceText;
    for (const Placement& placement : {row.icon, row.number, row.price, row.buy, row.use}) Lay(at, placement);
}

void BuildWeaponScreen(gw::Menu& screen, GameObject& handler) {
    // On a new holder, UseTitle becomes the first child and StageHolder the second. Add further
    // children after them, or the pair that waits for the run to start would change.
    Transform& content = AddPath(screen.transform(), "AnimationHolder").transform();
    // The first two children only come up once the run has started.
    AddLabel(content, "UseTitle", "Use");
    AddImage(content, "StageHolder/StageIcon", "StageIcon");
    AddLabel(content, "StageHolder/StageText");
    AddLabel(content, PopUpHandler::kStarsInSlowScreen, "0");
    BuildWeaponHolder(content, handler, gw::WeaponKind::Tesla, kWeaponRowY[0], "BuyTesla", "UseTesla");
    BuildWeaponHolder(content, handler, gw::WeaponKind::Laser, kWeaponRowY[1], "BuyLaser", "UseLaser");
    BuildWeaponHolder(content, handler, gw::WeaponKind::Blades, kWeaponRowY[2], "BuyBlades", "UseBlades");
    BuildWeaponHolder(content, handler, gw::WeaponKind::Bomb, kWeaponRowY[3], "BuyBomb", "UseBomb");

    // The weapon screen darkens the view behind it: its own picture is the
    // tint, which fades with the screen (the interface's pause control reads
    // it to tell whether slow time was on).
    auto& tint = screen.gameObject().AddComponent<platform::Image>();
    tint.sprite = "SlowTimeTint";
    // Fully transparent to begin with; the tinted controller raises the alpha to kPanelTint, 0.45,
    // as the screen opens.
    tint.color = {0.0f, 0.0f, 0.0f, 0.0f};
    // The picture covers the whole panel, so it must not catch touches itself.
    tint.raycastTarget = false;
    // Replaces the plain panel controller with the one that also fades the picture. The screen
    // must already have an Animator, as a panel from AddPanel does.
    screen.gameObject().GetComponent<platform::Animator>()->SetController(TintedPanelController());
}

void BuildPauseScreen(gw::Menu& pause, GameObject& handler) {
    Transform& at = pause.transform();
    AddImage(at, "AnimationHolder/Window", "Window");
    Bind(at, "AnimationHolder/ButtonResume", handler, "ResumeGameFromPause");
    // Quitting takes two steps: this button only opens the confirmation, and ButtonYes below is
    // the one bound to LoadMainScene.
    Bind(at, "AnimationHolder/ButtonQuit", handler, "OpenConfirmationMessagePopup");
    GameObject& confirmation = AddMessage(at, "AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder");
    AddLabel(confirmation.transform(), "Question", "Leave the run?");
    Bind(confirmation.transform(), "ButtonYes", handler, "LoadMainScene");
    Bind(confirmation.transform(), "ButtonNo", handler, "CloseConfirmationMessagePopup");
    Lay(at, kPauseLayout);
}

void BuildKeepPlaying(gw::Menu& offer, GameObject& handler) {
    Transform& at = offer.transform();
    // The offer and the no-video message are separate branches below the panel's AnimationHolder,
    // so neither one's group or scale affects the other.
    Transform& holder = AddPath(at, "AnimationHolder/PopUpHolder/AnimationHolder").transform();
    AddImage(holder, kWindow, "Window");
    // The swell for a short balance acts on an inner object of the stars holder, leaving the rest
    // of the offer still.
    AddMoves(AddPath(holder, std::string(PopUpHandler::kCurrentStarsHolder) + "/AnimationHolder"),
             {PopUpHandler::kNotEnoughStars});
    AddLabel(holder, PopUpHandler::kCurrentStarsKeep, "0");
    AddLabel(holder, PopUpHandler::kKeepPlayingPriceText, "0");
    Bind(holder, "ButtonKeepPlaying", handler, "Ressurect");
    AddLabel(holder, "Or", "or");
    Bind(holder, "WatchVideoButton", handler, "ShowWatchVideo");
    Bind(holder, "ButtonNoThanks", handler, "ShowGameOverScreen");
    GameObject& noVideo = AddMessage(at, "AnimationHolder/PopUpHolderNoVideo/AnimationHolder");
    AddLabel(noVideo.transform(), "Message", "No video right now");
    Bind(noVideo.transform(), "ButtonOk", handler, "CloseNoVideoAvailablePopUp");
    Lay(at, kKeepPlayingLayout);
}

void BuildGameOver(gw::Menu& gameOver, GameObject& handler) {
    Transform& holder = AddPath(gameOver.transform(), "AnimationHolder").transform();
    AddImage(holder, kWindow, "Window");
    auto& stamp = AddPath(holder, PopUpHandler::kHighScoreClip).AddComponent<platform::Animation>();
    // Otherwise the clip would start as soon as the screen came up, whether or not there was a
    // high score.
    stamp.playAutomatically = false;
    // The clip has no curves: it supplies a name and a length of 0.25 but moves nothing.
    stamp.SetClip(std::make_shared<AnimationClip>("HighScore", kPopUpClip));
    AddImage(holder, PopUpHandler::kHighScoreStamp, "HighScoreStamp");
    AddLabel(holder, PopUpHandler::kGameOverScoreText, "0");
    Bind(holder, "ButtonRestart", handler, "RestartGame");
    Bind(holder, "ButtonMainMenu", handler, "LoadMainScene");
    Lay(gameOver.transform(), kGameOverLayout);
}

// Null both when the canvas has no child of that name and when the child has no Menu, so callers
// need a single check.
gw::Menu* PanelOf(GameObject& canvas, std::string_view name) {
    Transform* found = canvas.transform().Find(name);
    return found != nullptr ? found->gameObject().GetComponent<gw::Menu>() : nullptr;
}

}  // namespace

// Call once per canvas, since each call adds another handler. The handler's fields are filled in
// as the panels are made.
void BuildPopUpPanels(gw::MenuManager& menus) {
    GameObject& canvas = menus.gameObject();
    auto& handler = canvas.AddComponent<PopUpHandler>();
    handler.menuMngr = &menus;
    // Null when the in-run display has not been built; the stars counter then goes straight onto
    // the canvas.
    handler.resume = PanelOf(canvas, kInRunDisplayPanel);

    gw::Menu* slowTime = PanelOf(canvas, gw::MenuManager::kSlowTimeScreen);
    // The screen switch may already have made this panel. Reusing it keeps a single weapon screen,
    // so the handler and the switch open the same one.
    if (slowTime == nullptr) slowTime = &AddPanel(canvas, gw::MenuManager::kSlowTimeScreen);
    BuildWeaponScreen(*slowTime, canvas);
    Lay(slowTime->transform(), kWeaponScreenLayout);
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
    // The counter is only a display, so touches must go past it.
    AddImage(*display, PopUpHandler::kStarsCounter, "StarsCounter").raycastTarget = false;
    // The shake moves this child and not the counter itself, which the layout places.
    GameObject& counter = AddPath(*display, std::string(PopUpHandler::kStarsCounter) + "/AnimationHolder");
    AddMoves(counter, {PopUpHandler::kStarsCounterScale});
    Lay(*display, kInRunDisplayLayout);

    // The buy buttons' two looks: references, never drawn nor touched.
    GameObject& sprites = AddPath(canvas.transform(), kButtonSprites);
    handler.GreenButton = &AddImage(sprites.transform(), "Green", "ButtonGreen");
    handler.GrayButton = &AddImage(sprites.transform(), "Gray", "ButtonGray");
    // Switched off but not destroyed, because the handler keeps pointers to both images.
    sprites.SetActive(false);
}

void BuildInterfaceControls(platform::World& world) {
    GameObject* canvas = world.Find(kCanvasObject);
    GameObject* ui = world.Find(kInterfaceObject);
    // Does nothing until both objects exist, so calling it before the interface is built leaves
    // the screens without a pause control.
    if (canvas == nullptr || ui == nullptr) return;
    if (auto* pauseToggle = ui->GetComponent<gw::Interface>()) {
        if (gw::Menu* screen = PanelOf(*canvas, gw::MenuManager::kSlowTimeScreen)) {
            pauseToggle->slowTimeScreen = &screen->gameObject();
        }
    }
    // One on the in-run display and one on the weapon screen, in the same
    // corner: whichever screen is up, the control is there.
    for (std::string_view panel : {kInRunDisplayPanel, std::string_view(gw::MenuManager::kSlowTimeScreen)}) {
        gw::Menu* menu = PanelOf(*canvas, panel);
        // A panel that was not built is skipped and the other still gets its control.
        if (menu == nullptr) continue;
        Transform* at = &menu->transform();
        // Prefers the panel's animated content, so the control moves along with it; a panel
        // without that child takes the control directly.
        if (Transform* content = at->Find("AnimationHolder")) at = content;
        // Bind does not fit here: this button targets the interface object and its Interface
        // component, not the handler on the canvas.
        AddButton(*at, kPauseControl, *ui, "Interface", platform::Name{"PauseGame"});
        AddImage(*at, kPauseControl, "ButtonPause");
        Lay(*at, kPauseControlPlacement);
    }
}

}  // namespace content
