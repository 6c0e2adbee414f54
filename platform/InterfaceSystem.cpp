/*
 * Finds what a touch on the registered canvases reaches, and turns a press and lift on one button
 * into a click. Dispatch looks up the button when the pointer goes down, keeps it in pressed_, and
 * looks again at the lift. The lookup walks the canvases in sorting order and their object trees
 * in drawing order, then climbs from the target it found to the nearest active button.
 */
#include "platform/InterfaceSystem.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace platform {

namespace {

bool TakesTouch(const GameObject& object) {
    const Image* image = object.GetComponent<Image>();
    if (image != nullptr && image->enabled() && image->raycastTarget) return true;
    const Text* text = object.GetComponent<Text>();
    return text != nullptr && text->enabled() && text->raycastTarget;
}

// Whether touches reach below this object, given whether they reached it.
bool OpenBelow(const GameObject& object, bool openAbove) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    if (group == nullptr || !group->enabled()) return openAbove;
    if (!group->blocksRaycasts) return false;
    // A group that blocks touches cannot reopen what a parent group closed, unless it ignores its
    // parents.
    return openAbove || group->ignoreParentGroups;
}

// The last touch target under `point` in drawing order below `object`.
void FindTopmost(GameObject& object, const GameObject& canvas, Vector2 point, bool open, GameObject*& found) {
    if (!object.activeInHierarchy()) return;
    // A canvas inside another is touched in its own turn.
    if (&object != &canvas) {
        if (const Canvas* inner = object.GetComponent<Canvas>(); inner != nullptr && inner->enabled()) return;
    }
    // `open` is this call's own copy, so a group changes it for this object and its children but
    // not for its siblings.
    open = OpenBelow(object, open);
    if (open && TakesTouch(object)) {
        const RectTransform* rect = object.GetComponent<RectTransform>();
        // A later hit overwrites an earlier one, which is how the object drawn last wins.
        if (rect != nullptr && rect->screenRect().Contains(point)) found = &object;
    }
    // Children are visited even when this object misses the point, since a child may reach outside
    // its parent's rectangle.
    for (Transform* child : object.transform().children()) FindTopmost(child->gameObject(), canvas, point, open, found);
}

// Builds the path from the object upwards: "Play" under "Menu" becomes "Menu/Play".
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject().name + "/" + path;
    }
    return path;
}

}  // namespace

InterfaceSystem* InterfaceSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? &engine->interfaceSystem() : nullptr;
}

void InterfaceSystem::Add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void InterfaceSystem::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

GameObject* InterfaceSystem::TargetAt(Vector2 screen) const {
    // A copy is sorted so that canvases_ keeps the order of arrival. The stable sort falls back on
    // that order for ties: of two canvases with sortingOrder 0, the one added later is on top.
    std::vector<Canvas*> order = canvases_;
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    GameObject* found = nullptr;
    for (Canvas* canvas : order) {
        if (!canvas->isActiveAndEnabled()) continue;
        FindTopmost(canvas->gameObject(), canvas->gameObject(), screen, true, found);
    }
    return found;
}

Button* InterfaceSystem::ButtonAt(Vector2 screen) const {
    GameObject* target = TargetAt(screen);
    if (target == nullptr) return nullptr;
    for (Transform* t = &target->transform(); t != nullptr; t = t->parent()) {
        Button* button = t->gameObject().GetComponent<Button>();
        // A button that is switched off is passed over, and the climb goes on to the parents.
        if (button != nullptr && button->isActiveAndEnabled()) return button;
        // The canvas is as far as a touch goes.
        if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
            break;
        }
    }
    return nullptr;
}

Button* InterfaceSystem::pressedButton() const { return pressed_.Get(); }

std::optional<Vector2> InterfaceSystem::ButtonCentre(std::string_view path) {
    const GameObject* object = GameObject::Find(path);
    const Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
    if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable()) return std::nullopt;
    const RectTransform* rect = object->GetComponent<RectTransform>();
    if (rect == nullptr) return std::nullopt;
    return rect->screenRect().center();
}

void InterfaceSystem::Dispatch(const InputState& input, double time) {
    const Vector3 at = input.pointerPosition();
    const Vector2 point{at.x, at.y};
    // A press that reaches no button replaces the old one with null, so its lift clicks nothing.
    if (input.pointerDown()) pressed_ = ButtonAt(point);
    if (!input.pointerUp()) return;
    Button* pressed = pressed_.Get();
    // Reset before the checks, so a lift ends the press whether or not it clicks, and a click
    // handler already sees no pressed button.
    pressed_.Reset();
    // The lift does its own lookup: a finger that slid off the button, or something now covering
    // it, means no click.
    if (pressed == nullptr || ButtonAt(point) != pressed) return;
    if (!pressed->isActiveAndEnabled() || !pressed->IsInteractable()) return;
    // Recorded before the call, because a click handler may rename, move or destroy the button.
    clicks_.push_back({pressed->gameObject().name, PathOf(pressed->gameObject()), time});
    pressed->Click();
}

}  // namespace platform
