/*
 * Builds the plane's on-screen display from the table kPlaneDisplay. BuildPlaneDisplay makes one
 * holder below the interface camera and passes each row to BuildElement, which places the object
 * and gives it a picture, a text, or a picture with an animator. The indicators and the warning
 * start transparent, and their animators change the alpha of the image from then on. The animator
 * controllers are made once and shared, and their states and trigger are named by constants of
 * TovikPlaneNames.
 */
#include "content/plane/PlaneDisplay.h"

#include <memory>
#include <string>

#include "content/canvas/Panels.h"
#include "content/stage/StageScene.h"
#include "core/plane/TovikPlaneNames.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace content {

using PlaneNames = gw::TovikPlaneNames;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::GameObject;

namespace {

using Controller = std::shared_ptr<const AnimatorController>;

// The track drives the alpha of an Image, the component AddPicture adds, so the clip belongs on an
// object that went through AddPicture. It plays once unless a wrap mode is given.
std::shared_ptr<AnimationClip> AlphaClip(const char* name, float length, AnimationCurve alpha,
                                         platform::WrapMode wrap = platform::WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>(name, length, wrap);
    clip->Animate("", AnimatedProperty::ColorA, std::move(alpha), "Image");
    return clip;
}

// A state that shows nothing.
std::shared_ptr<AnimationClip> ClearClip(const char* name) {
    // Writes alpha 0 for its whole length instead of leaving the alpha alone. A blink that is
    // stopped halfway would otherwise stay visible at the alpha it had reached.
    return AlphaClip(name, 0.1f, AnimationCurve::Line(0.0f, 0.0f, 0.1f, 0.0f));
}

// Hidden, then popping in on a pick-up, then blinking away over the power-up's
// last two seconds.
Controller IndicatorController() {
    static const Controller controller = [] {
        // One curve serves alpha and both scales, so at 0.2 s the indicator is half transparent
        // and half its size.
        const auto grow = AnimationCurve::Line(0.0f, 0.0f, kIndicatorArrivalLength, 1.0f);
        auto arrival = AlphaClip(PlaneNames::kIndicatorArrival, kIndicatorArrivalLength, grow);
        arrival->Animate("", AnimatedProperty::ScaleX, grow).Animate("", AnimatedProperty::ScaleY, grow);

        AnimationCurve blink;
        // Each blink has a bright and a dim key. With 2 s and 8 blinks the step is 2 / 16 = 0.125
        // s, and the loop below sets keys from 0 to 1.875 s: full alpha on even ones, 0.2 on odd
        // ones.
        const float step = kIndicatorDepartingLength / (2.0f * kIndicatorDepartingBlinks);
        for (int i = 0; i < 2 * kIndicatorDepartingBlinks; ++i) {
            blink.AddKey(static_cast<float>(i) * step, i % 2 == 0 ? 1.0f : 0.2f);
        }
        // Closes the clip at exactly its length with alpha 0. Without this key the last value
        // would be 0.2 and a faint indicator would remain.
        blink.AddKey(kIndicatorDepartingLength, 0.0f);
        auto departing = AlphaClip(PlaneNames::kIndicatorDeparting, kIndicatorDepartingLength, std::move(blink));

        auto built = std::make_shared<AnimatorController>();
        // No transitions are added, so arrival and departing must be started by name.
        built->AddState({.name = "Hidden", .clip = ClearClip("Hidden")})
            .AddState({.name = PlaneNames::kIndicatorArrival, .clip = std::move(arrival)})
            .AddState({.name = PlaneNames::kIndicatorDeparting, .clip = std::move(departing)})
            .SetDefaultState("Hidden");
        return Controller(std::move(built));
    }();
    return controller;
}

// Clear until the health runs low, then blinking until it is back up or the
// plane is down.
Controller WarningController() {
    static const Controller controller = [] {
        const float half = kDangerBlinkPeriod / 2.0f;
        // Rises to 0.6 at 0.4 s and is back at 0 at 0.8 s. Equal ends let the loop repeat without
        // a jump.
        const AnimationCurve pulse{{0.0f, 0.0f}, {half, kDangerBlinkAlpha}, {kDangerBlinkPeriod, 0.0f}};
        auto blink = AlphaClip(PlaneNames::kDangerZoneBlink, kDangerBlinkPeriod, pulse, platform::WrapMode::Loop);
        const platform::Name stop{PlaneNames::kDangerZoneStop};

        auto built = std::make_shared<AnimatorController>();
        built->AddState({.name = PlaneNames::kDangerZoneDefault, .clip = ClearClip(PlaneNames::kDangerZoneDefault)})
            .AddState({.name = PlaneNames::kDangerZoneBlink, .clip = std::move(blink), .loop = true})
            .AddTrigger(stop)
            .AddTransition({.from = PlaneNames::kDangerZoneBlink,
                            .to = PlaneNames::kDangerZoneDefault,
                            .conditions = {{stop, true}}})
            .SetDefaultState(PlaneNames::kDangerZoneDefault);
        return Controller(std::move(built));
    }();
    return controller;
}

void AddPicture(GameObject& object, std::string_view sprite, float alpha) {
    auto& image = object.AddComponent<platform::Image>();
    image.sprite = std::string(sprite);
    image.color.a = alpha;
}

// The position is local to the parent in the path. A bar left at 0, 0 therefore sits on its frame,
// for health at -4.2, 11.9, and moves along with it. The table lists parents before their
// children, so a frame gets its picture and place before its bar is added.
void BuildElement(platform::Transform& holder, const DisplayElement& element) {
    GameObject& object = AddPath(holder, element.path);
    object.transform().SetLocalPosition({element.x, element.y, 0.0f});
    switch (element.part) {
        case DisplayPart::Frame:
        case DisplayPart::Bar:
            // A frame and a bar are built alike; how far a bar is filled is not set here.
            AddPicture(object, element.sprite, 1.0f);
            break;
        case DisplayPart::Label:
            object.AddComponent<platform::Text>();
            break;
        case DisplayPart::Indicator:
            // Alpha 0 matches the animator's default state, so the picture does not flash up
            // before the first animation update. The warning below does the same.
            AddPicture(object, element.sprite, 0.0f);
            object.AddComponent<platform::Animator>().SetController(IndicatorController());
            break;
        case DisplayPart::Warning:
            AddPicture(object, element.sprite, 0.0f);
            object.AddComponent<platform::Animator>().SetController(WarningController());
            break;
    }
}

}  // namespace

GameObject& BuildPlaneDisplay(platform::World& world) {
    GameObject* guiCamera = world.Find(kGuiCameraObject);
    GameObject& holder =
        world.Create(std::string(kPlaneDisplayHolder), guiCamera != nullptr ? &guiCamera->transform() : nullptr);
    // At a depth of 50 the display lies farther from the camera than the touch interface, which
    // sits at 10. Without an interface camera this is a position in the world.
    holder.transform().SetLocalPosition({0.0f, 0.0f, kPlaneDisplayDepth});
    for (const DisplayElement& element : kPlaneDisplay) BuildElement(holder.transform(), element);
    return holder;
}

}  // namespace content
