/*
 * Copies placements onto the rectangles of interface objects, found by their path below a parent.
 */
#include "content/canvas/Layout.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

namespace content {

// An entry without a path places the parent itself. A missing object and one without a
// RectTransform end the same way: an error is logged and nothing is changed.
void Lay(platform::Transform& parent, const Placement& placement) {
    platform::Transform* target = placement.path.empty() ? &parent : parent.Find(placement.path);
    platform::RectTransform* rect = target != nullptr ? target->gameObject().GetComponent<platform::RectTransform>()
                                                      : nullptr;
    if (rect == nullptr) {
        platform::Log::Error("no interface element \"" + std::string(placement.path) + "\" below \"" +
                             parent.gameObject().name + "\" to place");
        return;
    }
    rect->anchorMin = placement.anchorMin;
    rect->anchorMax = placement.anchorMax;
    rect->pivot = placement.pivot;
    rect->anchoredPosition = placement.position;
    rect->sizeDelta = placement.size;
}

// Entries are independent, so one that fails is logged and the rest are still placed.
void Lay(platform::Transform& parent, std::span<const Placement> placements) {
    for (const Placement& placement : placements) Lay(parent, placement);
}

}  // namespace content
