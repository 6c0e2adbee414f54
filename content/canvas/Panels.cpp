#include "content/canvas/Panels.h"

#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace content {

using namespace platform;

namespace {

// How long a panel takes to fade in or out.
constexpr float kPanelFade = 0.25f;

// A fade of the panel's canvas group from `from` to `to`. The group takes
// touches and clicks from the first frame of an opening and stops at the
// first frame of a closing: a closing panel is never in the finger's way.
// With a tint, the panel's own picture fades along to that alpha.
std::shared_ptr<const AnimationClip> FadeClip(std::string name, float from, float to, float length, float tint) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length);
    const float on = to > from ? 1.0f : 0.0f;
    clip->Animate("", AnimatedProperty::Alpha, AnimationCurve::Line(0.0f, from, length, to), "CanvasGroup")
        .Animate("", AnimatedProperty::Interactable, AnimationCurve::Line(0.0f, on, length, on), "CanvasGroup")
        .Animate("", AnimatedProperty::BlocksRaycasts, AnimationCurve::Line(0.0f, on, length, on), "CanvasGroup");
    if (tint > 0.0f) {
        clip->Animate("", AnimatedProperty::ColorA, AnimationCurve::Line(0.0f, from * tint, length, to * tint),
                      "Image");
    }
    return clip;
}

std::shared_ptr<const AnimatorController> MakePanelController(float tint) {
    auto built = std::make_shared<AnimatorController>();
    const Name isOpen{gw::Menu::kIsOpenParameter};
    built->AddState({.name = "Closed", .clip = FadeClip("Closed", 0.0f, 0.0f, kPanelFade, tint)})
        .AddState({.name = gw::MenuManager::kOpenState, .clip = FadeClip("Open", 0.0f, 1.0f, kPanelFade, tint)})
        .AddState({.name = "Close", .clip = FadeClip("Close", 1.0f, 0.0f, kPanelFade, tint)})
        .AddBool(isOpen)
        .AddTransition({.from = "Closed", .to = gw::MenuManager::kOpenState, .conditions = {{isOpen, true}}})
        .AddTransition({.from = "Close", .to = gw::MenuManager::kOpenState, .conditions = {{isOpen, true}}})
        .AddTransition({.from = gw::MenuManager::kOpenState, .to = "Close", .conditions = {{isOpen, false}}})
        .SetDefaultState("Closed");
    return built;
}

}  // namespace

std::shared_ptr<const AnimatorController> PanelController() {
    static const std::shared_ptr<const AnimatorController> controller = MakePanelController(0.0f);
    return controller;
}

std::shared_ptr<const AnimatorController> TintedPanelController() {
    static const std::shared_ptr<const AnimatorController> controller = MakePanelController(kPanelTint);
    return controller;
}

gw::MenuManager& BuildCanvasObject(World& world) {
    GameObject& canvas = world.Create(std::string(kCanvasObject));
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    return canvas.AddComponent<gw::MenuManager>();
}

gw::Menu& AddPanel(GameObject& canvas, std::string name) {
    GameObject& panel = canvas.world().Create(std::move(name), &canvas.transform());
    RectTransform& rect = panel.AddComponent<RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // Closed until the screen switch opens it: faded out and out of the finger's way.
    auto& group = panel.AddComponent<CanvasGroup>();
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    auto& animator = panel.AddComponent<Animator>();
    animator.SetController(PanelController());
    // Panels open and close in real time, also in pause and slow time.
    animator.updateMode = AnimatorUpdateMode::UnscaledTime;
    return panel.AddComponent<gw::Menu>();
}

GameObject& AddPath(Transform& parent, std::string_view path) {
    Transform* current = &parent;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        Transform* next = current->Find(segment);
        if (next == nullptr) {
            GameObject& made = current->gameObject().world().Create(std::string(segment), current);
            // Inside the interface: a rectangle that fills its parent's until it is placed.
            if (current->gameObject().GetComponent<RectTransform>() != nullptr) {
                auto& rect = made.AddComponent<RectTransform>();
                rect.anchorMin = {0.0f, 0.0f};
                rect.anchorMax = {1.0f, 1.0f};
                rect.sizeDelta = {0.0f, 0.0f};
            }
            next = &made.transform();
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current->gameObject();
}

Text& AddLabel(Transform& parent, std::string_view path, std::string text) {
    GameObject& object = AddPath(parent, path);
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    // A label is read, not touched: on a button it lets the touch through to it.
    label.raycastTarget = false;
    return label;
}

Image& AddImage(Transform& parent, std::string_view path, std::string sprite) {
    GameObject& object = AddPath(parent, path);
    Image* image = object.GetComponent<Image>();
    if (image == nullptr) image = &object.AddComponent<Image>();
    image->sprite = std::move(sprite);
    return *image;
}

GameObject& AddButton(Transform& parent, std::string_view path, GameObject& target, std::string component,
                      Name method, MessageArg argument) {
    GameObject& object = AddPath(parent, path);
    // The picture is what the finger touches.
    if (object.GetComponent<Image>() == nullptr) object.AddComponent<Image>().sprite = std::string(kButtonSprite);
    object.AddComponent<Button>().bindings.push_back(
        {.target = &target, .component = std::move(component), .method = method, .argument = std::move(argument)});
    return object;
}

}  // namespace content
