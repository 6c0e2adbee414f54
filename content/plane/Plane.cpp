/*
 * Assembles what the player's plane needs in a stage scene: the plane with its body and guns, the
 * play area, the touch interface with its pause menu, the clouds, the camera shake and the pop-up
 * links. BuildPlane runs the steps in a fixed order and finds the camera rig, the cameras and the
 * canvas by name, so these must be in the world before it is called. Where one of them is absent,
 * its step either builds at the scene's root or does nothing. The parts are tied together by
 * object, clip and state names shared with the gw classes, so a renamed object loses its link
 * without a compile error.
 */
#include "content/plane/Plane.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/canvas/Canvas.h"
#include "content/canvas/Panels.h"
#include "content/plane/PlaneDisplay.h"
#include "content/plane/PlaneLooks.h"
#include "content/plane/SuperWeapons.h"
#include "content/stage/StageScene.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/Interface.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpHandler.h"
#include "enemies/LogoGlow.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

using gw::PlaneManager;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;
using platform::Transform;

namespace {

using Clip = std::shared_ptr<const AnimationClip>;

// Makes a clip with a single track. It is returned as a pointer to const, so whoever shares the
// clip cannot change it through that pointer.
Clip MakeClip(const char* name, float length, AnimatedProperty property, AnimationCurve curve) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    clip->Animate("", property, std::move(curve));
    return clip;
}

Clip ShrinkClip(const char* name, float length) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    // One curve drives both axes, so the shape keeps its proportions: with a length of 0.5 the
    // scale is 0.5 at 0.25 s and 0 at the end.
    const AnimationCurve shrink = AnimationCurve::Line(0.0f, 1.0f, length, 0.0f);
    clip->Animate("", AnimatedProperty::ScaleX, shrink).Animate("", AnimatedProperty::ScaleY, shrink);
    return clip;
}

// ---------------------------------------------------------------- on the rig

void BuildBounds(Transform& rig) {
    // The two corners are local to the rig, so the play area travels with it. They span x from -10
    // to 10 and y from -11 to 12, which is 20 by 23 units.
    GameObject& bounds = AddChild(rig, PlaneManager::kBounds);
    GameObject& upLeft = AddChild(bounds.transform(), "BoundUpLeft");
    upLeft.transform().SetLocalPosition(kPlaneScene.boundUpLeft);
    GameObject& downRight = AddChild(bounds.transform(), "BoundDownRight");
    downRight.transform().SetLocalPosition(kPlaneScene.boundDownRight);
}

void BuildBody(Transform& first) {
    GameObject& body = AddChild(first, PlaneManager::kBodyName);
    AddSprite(body, "TovikPlaneGameplay", kPlaneScene.bodySize);
    // The hit look, flashed by the plane when it takes a hit.
    GameObject& hit = AddChild(body.transform(), kBodyHitLook);
    // Only the renderer is off; the object itself stays active. As a child of the body with the
    // same size, the hit look covers the body wherever that moves.
    AddSprite(hit, kBodyHitLook, kPlaneScene.bodySize).SetEnabled(false);

    AddChild(first, PlaneManager::kFirePosition).transform().SetLocalPosition(kPlaneScene.firePoint);
    AddChild(first, PlaneManager::kSideFirePosition).transform().SetLocalPosition(kPlaneScene.sideFirePoint);
    GameObject& shadow = AddChild(first, PlaneManager::kPlaneShadow);
    // The offset also has a z of 1, which puts the shadow at another depth than the body.
    shadow.transform().SetLocalPosition(kPlaneScene.shadowOffset);
    AddSprite(shadow, PlaneManager::kPlaneShadow, kPlaneScene.bodySize);
    AddSprite(AddChild(first, PlaneManager::kElipse), PlaneManager::kElipse, {kPlaneScene.bodySize, 0.6f});
}

// Every model of every level, off; the controller shows the ones for the levels.
void BuildGunModels(Transform& first) {
    GameObject& guns = AddChild(first, PlaneManager::kGunsHolder);
    for (gw::Gun gun : {gw::Gun::Main, gw::Gun::Wing, gw::Gun::Side}) {
        for (int level = 0; level < gw::kGunLevels; ++level) {
            const char* path = gw::GunModelPath(gun, level);
            // A null path means there is no model for that gun and level. A path that is already
            // there is shared by several guns or levels and is built once. This counts on Find
            // also seeing models that were switched off in an earlier round.
            if (path == nullptr || guns.transform().Find(path) != nullptr) continue;
            // The path serves as the place below the guns holder and also as the sprite's name, so
            // changing one changes the other.
            GameObject& model = AddPath(guns.transform(), path);
            AddSprite(model, path, kPlaneScene.bodySize);
            model.SetActive(false);
        }
    }
}

// With a null rig the plane becomes a root object, and planeStart is then a position in the world
// instead of on the rig.
GameObject& BuildPlaneObject(platform::World& world, Transform* rig) {
    GameObject& plane = world.Create(kPlaneObject, rig);
    plane.transform().SetLocalPosition(kPlaneScene.planeStart);
    plane.layer = LayerIndex(kLayerPlayer);
    AddBoxTrigger(plane, kPlaneScene.planeCollider);

    // Added before any other child, because the plane's first child is expected to be this holder.
    GameObject& first = AddChild(plane.transform(), kPlaneAnimationHolder);
    BuildBody(first.transform());
    BuildGunModels(first.transform());

    // The profile first: it is loaded before the controller fits the guns to it.
    plane.AddComponent<gw::TovikPlane>();
    plane.AddComponent<PlaneManager>();

    // Has to come before the loop below: nothing built so far is named as the shield or the
    // magnet, so their layer could not be set earlier. A field that is not found is skipped.
    BuildPlaneLooks(plane);
    // The plane's own fields ride with it and meet only the other side.
    for (const char* part : {gw::TovikPlane::kShield, gw::TovikPlane::kMagnet}) {
        if (Transform* field = first.transform().Find(part)) field->gameObject().layer = LayerIndex(kLayerPlayer);
    }
    return plane;
}

// ---------------------------------------------------------------- elsewhere

// Ahead of every other root: the shots update before the guns that launch
// them, so a shot takes off on the frame after its gun fired it.
void BuildShotsHolder(platform::World& world) {
    // Being created first in BuildPlane is not enough, since the rig, the cameras and the canvas
    // are already roots by then. Index 0 moves the holder ahead of them.
    world.Create(PlaneManager::kShotsHolder).transform().SetSiblingIndex(0);
}

// The armor sprites the plane puts on; never drawn themselves.
void BuildPlaneReferences(platform::World& world) {
    GameObject& references = world.Create(kPlaneReferences);
    // Parked far to the side of the play area, in addition to having the renderers off.
    references.transform().SetLocalPosition({-500.0f, 0.0f, 0.0f});
    for (const char* path : {PlaneManager::kArmor2Body, PlaneManager::kArmor2Hit, PlaneManager::kArmor3Body,
                             PlaneManager::kArmor3Hit}) {
        // Keeps what follows the first slash, so "A/B" gives "B". Without a slash find returns
        // npos, and npos + 1 wraps to 0, so the whole path is kept.
        const std::string name = std::string(path).substr(std::string(path).find('/') + 1);
        AddSprite(AddChild(references.transform(), name), name, kPlaneScene.bodySize).SetEnabled(false);
    }
}

// Makes a touchable square whose box and picture have the same size, so what is seen is what can
// be hit. The name is also the sprite's name. Sizes are in the parent's units: a choice of 0.4 on
// the pause menu, which is scaled by 8, comes out 3.2 wide.
GameObject& AddTapTarget(Transform& parent, const char* name, platform::Vector2 at, float size) {
    GameObject& target = AddChild(parent, name);
    target.transform().SetLocalPosition(at);
    auto& box = target.AddComponent<platform::BoxCollider>();
    box.size = {size, size, 1.0f};
    AddSprite(target, name, size);
    return target;
}

// Equal values for `from` and `to` give a clip that holds the menu still, which is how the hidden
// state is made.
std::shared_ptr<const AnimationClip> MenuMove(const char* name, float from, float to) {
    return MakeClip(name, kPauseMenu.moveLength, AnimatedProperty::PositionY,
                    AnimationCurve::Line(0.0f, from, kPauseMenu.moveLength, to));
}

// Down into the view on "PauseGame", back up on "UnPauseGame", in real time:
// the game stands still meanwhile.
std::shared_ptr<const platform::AnimatorController> PauseMenuController() {
    // Built on the first call and shared by every menu after that; it is const, so no menu can
    // alter it for the others.
    static const std::shared_ptr<const platform::AnimatorController> controller = [] {
        auto built = std::make_shared<platform::AnimatorController>();
        // There are no transitions, so the states have to be entered by name from outside. Each
        // move starts at a fixed height, not at the menu's present one: pausing goes from 30 to 8
        // in 0.3 s and unpausing from 8 to 30.
        built->AddState({.name = "Hidden", .clip = MenuMove("Hidden", kPauseMenu.hiddenY, kPauseMenu.hiddenY)})
            .AddState({.name = gw::Interface::kPauseState,
                       .clip = MenuMove(gw::Interface::kPauseState, kPauseMenu.hiddenY, kPauseMenu.shownY)})
            .AddState({.name = gw::Interface::kUnPauseState,
                       .clip = MenuMove(gw::Interface::kUnPauseState, kPauseMenu.shownY, kPauseMenu.hiddenY)})
            .SetDefaultState("Hidden");
        return std::shared_ptr<const platform::AnimatorController>(std::move(built));
    }();
    return controller;
}

void BuildPauseMenu(Transform& ui) {
    GameObject& menu = AddPath(ui, gw::Interface::kPauseMenu);
    // The same height as in the "Hidden" state, so the menu is out of view even before the
    // animator has written a position.
    menu.transform().SetLocalPosition({0.0f, kPauseMenu.hiddenY, 0.0f});
    // Scales what is on the menu, not the menu's own position, so the heights in the clips stay in
    // interface units. The choices at x -0.25 and 0.25 land 2 units either side of the middle.
    menu.transform().SetLocalScale({kPauseMenu.scale, kPauseMenu.scale, 1.0f});
    auto& animator = menu.AddComponent<platform::Animator>();
    animator.SetController(PauseMenuController());
    animator.updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    AddSprite(AddChild(menu.transform(), "MenuBackground"), "PauseMenu", {1.0f, 0.6f});
    AddTapTarget(menu.transform(), PlaneManager::kControlsType1, {-kPauseMenu.choiceX, 0.0f}, kPauseMenu.choiceSize);
    AddTapTarget(menu.transform(), PlaneManager::kControlsType2, {kPauseMenu.choiceX, 0.0f}, kPauseMenu.choiceSize);
    GameObject& marker = AddChild(menu.transform(), "ControlsSelection");
    // Starts on the first control type. The small negative z lifts the marker in front of the
    // choices, and since the z scale is 1 it stays -0.1.
    marker.transform().SetLocalPosition({-kPauseMenu.choiceX, 0.0f, kPauseMenu.markerDepth});
    AddSprite(marker, "ControlsSelection", kPauseMenu.choiceSize);
}

void BuildInterface(platform::World& world) {
    GameObject* guiCamera = world.Find(kGuiCameraObject);
    // Without an interface camera the interface becomes a root object, and its depth of 10 is then
    // measured from the world's origin.
    GameObject& ui = world.Create(kInterfaceObject, guiCamera != nullptr ? &guiCamera->transform() : nullptr);
    ui.transform().SetLocalPosition({0.0f, 0.0f, kPlaneScene.interfaceDepth});
    ui.AddComponent<gw::Interface>();

    GameObject& circle = AddTapTarget(ui.transform(), PlaneManager::kStartCircle, kPlaneScene.startCircle,
                                      kPlaneScene.startCircleSize);
    auto& animation = circle.AddComponent<platform::Animation>();
    // The circle must stay at full size until the shrink clip is played by name.
    animation.playAutomatically = false;
    animation.AddClip(ShrinkClip(PlaneManager::kStartCircleClip, kPlaneScene.startCircleClipLength));

    // The targets are 1.6 units apart and 1.4 wide, which leaves a gap of 0.2 between neighbours.
    // A larger tapTargetSize than 1.6 would make the boxes overlap, and one touch could then meet
    // two weapons.
    for (const TapTarget& tap : kTapTargets) AddTapTarget(ui.transform(), tap.name, tap.at, kPlaneScene.tapTargetSize);
    BuildPauseMenu(ui.transform());
}

// The clouds over the hangar at the start; they part when play starts. As the
// stage comes up they sound, for a run just started from a menu or a first flight.
void BuildShopAndClouds(platform::World& world) {
    GameObject& holder = world.Create(PlaneManager::kShopAndClouds);
    holder.AddComponent<gw::LogoGlow>();
    // This clip moves nothing; it only carries the event at time 0. LogoGlow is on the same object
    // as the animation that plays it.
    auto intro = std::make_shared<AnimationClip>(kCloudsIntroClip, kPlaneScene.cloudsClipLength);
    intro->AddEvent(0.0f, platform::Name(gw::LogoGlow::kClouds));
    holder.AddComponent<platform::Animation>().SetClip(std::move(intro));
    GameObject& clouds = AddChild(holder.transform(), "Clouds");
    AddSprite(clouds, PlaneManager::kShopAndClouds, {14.4f, 25.6f});
    // A second animation on the child keeps the parting apart from the intro, so it can wait until
    // it is played. It lifts the clouds by 30 units in 2 s, more than their own height of 25.6.
    auto& animation = clouds.AddComponent<platform::Animation>();
    animation.playAutomatically = false;
    animation.SetClip(MakeClip(kCloudsClip, kPlaneScene.cloudsClipLength, AnimatedProperty::PositionY,
                               AnimationCurve::Line(0.0f, 0.0f, kPlaneScene.cloudsClipLength, 30.0f)));
}

// The bomb shakes the main camera.
void AddCameraShake(platform::World& world) {
    GameObject* camera = world.Find(kMainCameraObject);
    // A camera that already has an animation keeps it untouched, and calling this twice adds
    // nothing the second time.
    if (camera == nullptr || camera->GetComponent<platform::Animation>() != nullptr) return;
    const float s = kPlaneScene.cameraShake;
    const float l = kPlaneScene.cameraShakeLength;
    auto& animation = camera->AddComponent<platform::Animation>();
    animation.playAutomatically = false;
    // With a length of 0.5 and a strength of 0.3, x goes from 0 to 0.3 at 0.125 s, -0.3 at 0.25 s,
    // 0.15 at 0.375 s and back to 0 at 0.5 s. The values swing round 0, so the camera is expected
    // to rest at x 0; the last key brings it back there.
    animation.SetClip(MakeClip(kCameraShakeClip, l, AnimatedProperty::PositionX,
                               AnimationCurve{{0.0f, 0.0f}, {l * 0.25f, s}, {l * 0.5f, -s}, {l * 0.75f, s * 0.5f},
                                              {l, 0.0f}}));
}

// Stand-in for the in-run pop-ups on the canvas, until they land with their
// own panels: the weapon screen and the in-run display are the canvas's.
void AddPopUpStandIn(platform::World& world) {
    GameObject* canvas = world.Find(kCanvasObject);
    // A canvas that already has a PopUpHandler is left alone, so links set elsewhere are not
    // overwritten.
    if (canvas == nullptr || canvas->GetComponent<gw::PopUpHandler>() != nullptr) return;
    auto& popUps = canvas->AddComponent<gw::PopUpHandler>();
    popUps.menuMngr = canvas->GetComponent<gw::MenuManager>();
    // Gives null both when the canvas has no such child and when the child has no Menu, so either
    // link below can end up null.
    auto panel = [canvas](std::string_view name) -> gw::Menu* {
        Transform* found = canvas->transform().Find(name);
        return found != nullptr ? found->gameObject().GetComponent<gw::Menu>() : nullptr;
    };
    popUps.slowTimeMenu = panel(gw::MenuManager::kSlowTimeScreen);
    popUps.resume = panel(kInRunDisplayPanel);
}

}  // namespace

GameObject& BuildPlane(platform::World& world) {
    BuildShotsHolder(world);
    BuildPlaneReferences(world);
    // The rig is optional: without it there are no bounds, and the plane is built at the root.
    GameObject* rig = world.Find(kCameraRigObject);
    Transform* rigTransform = rig != nullptr ? &rig->transform() : nullptr;
    // Comes before the plane, so the bounds are in place by the time PlaneManager is added.
    if (rigTransform != nullptr) BuildBounds(*rigTransform);
    GameObject& plane = BuildPlaneObject(world, rigTransform);
    BuildSuperWeapons(plane);
    BuildInterface(world);
    BuildPlaneDisplay(world);
    BuildShopAndClouds(world);
    AddCameraShake(world);
    AddPopUpStandIn(world);
    return plane;
}

}  // namespace content
