#include "content/canvas/Panels.h"

#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace content {

using namespace platform;

namespace {

// How long a panel takes to fade in or out.
constexpr float kPanelFade = 0.25f;

std::shared_ptr<const AnimationClip> FadeClip(std::string name, float from, float to, float length) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length);
    clip->Animate("", AnimatedProperty::Alpha, AnimationCurve::Line(0.0f, from, length, to));
    return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> PanelController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto built = std::make_shared<AnimatorController>();
        const Name isOpen{gw::Menu::kIsOpenParameter};
        built->AddState({.name = "Closed", .clip = FadeClip("Closed", 0.0f, 0.0f, kPanelFade)})
            .AddState({.name = gw::MenuManager::kOpenState, .clip = FadeClip("Open", 0.0f, 1.0f, kPanelFade)})
            .AddState({.name = "Close", .clip = FadeClip("Close", 1.0f, 0.0f, kPanelFade)})
            .AddBool(isOpen)
            .AddTransition({.from = "Closed", .to = gw::MenuManager::kOpenState, .conditions = {{isOpen, true}}})
            .AddTransition({.from = "Close", .to = gw::MenuManager::kOpenState, .conditions = {{isOpen, true}}})
            .AddTransition({.from = gw::MenuManager::kOpenState, .to = "Close", .conditions = {{isOpen, false}}})
            .SetDefaultState("Closed");
        return std::shared_ptr<const AnimatorController>(std::move(built));
    }();
    return controller;
}

gw::MenuManager& BuildCanvasObject(World& world) {
    GameObject& canvas = world.Create(std::string(kCanvasObject));
    canvas.AddComponent<RectTransform>();
    return canvas.AddComponent<gw::MenuManager>();
}

gw::Menu& AddPanel(GameObject& canvas, std::string name) {
    GameObject& panel = canvas.world().Create(std::move(name), &canvas.transform());
    RectTransform& rect = panel.AddComponent<RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    panel.AddComponent<CanvasGroup>().alpha = 0.0f;
    panel.AddComponent<Animator>().SetController(PanelController());
    return panel.AddComponent<gw::Menu>();
}

GameObject& AddPath(Transform& parent, std::string_view path) {
    Transform* current = &parent;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        Transform* next = current->Find(segment);
        if (next == nullptr) next = &current->gameObject().world().Create(std::string(segment), current).transform();
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current->gameObject();
}

Text& AddLabel(Transform& parent, std::string_view path, std::string text) {
    GameObject& object = AddPath(parent, path);
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    return label;
}

GameObject& AddButton(Transform& parent, std::string_view path, GameObject& target, std::string component,
                      Name method, MessageArg argument) {
    GameObject& object = AddPath(parent, path);
    object.AddComponent<Button>().bindings.push_back(
        {.target = &target, .component = std::move(component), .method = method, .argument = std::move(argument)});
    return object;
}

}  // namespace content
