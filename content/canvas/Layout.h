#pragma once

#include <span>
#include <string_view>

#include "platform/Vector2.h"

namespace platform {
class Transform;
}

namespace content {

// Where an interface element sits in its parent's rectangle, in the canvas's
// reference units: its anchors, pivot, offset and size (see RectTransform).
struct Placement {
    std::string_view path;  // below the panel, or the row
    platform::Vector2 anchorMin{0.5f, 0.5f};
    platform::Vector2 anchorMax{0.5f, 0.5f};
    platform::Vector2 pivot{0.5f, 0.5f};
    platform::Vector2 position{};  // of the pivot from the anchors
    platform::Vector2 size{};      // beyond the anchors' span
};

// Centred on the parent, shifted by (x, y).
constexpr Placement Centred(std::string_view path, float x, float y, float width, float height) {
    return {.path = path, .position = {x, y}, .size = {width, height}};
}
// Hanging from the parent's top edge, `down` below it.
constexpr Placement FromTop(std::string_view path, float x, float down, float width, float height) {
    return {.path = path, .anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f},
            .position = {x, -down}, .size = {width, height}};
}
// In the parent's upper-right corner, `inset` in from both edges.
constexpr Placement TopRight(std::string_view path, float inset, float width, float height) {
    return {.path = path, .anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {1.0f, 1.0f},
            .position = {-inset, -inset}, .size = {width, height}};
}
// In the parent's upper-left corner, `inset` in from both edges.
constexpr Placement TopLeft(std::string_view path, float inset, float width, float height) {
    return {.path = path, .anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f},
            .position = {inset, -inset}, .size = {width, height}};
}
// On the parent's middle line, starting `x` in from its left edge.
constexpr Placement FromLeft(std::string_view path, float x, float width, float height) {
    return {.path = path, .anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f},
            .position = {x, 0.0f}, .size = {width, height}};
}
// Filling the parent, `left` in from its left edge.
constexpr Placement FillFrom(std::string_view path, float left) {
    return {.path = path, .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .position = {left / 2.0f, 0.0f},
            .size = {-left, 0.0f}};
}
// Filling the parent.
constexpr Placement Fill(std::string_view path) { return FillFrom(path, 0.0f); }

// Places each entry's object below `parent`; an entry whose object is missing
// is a fault of the scene and is logged.
void Lay(platform::Transform& parent, std::span<const Placement> placements);
void Lay(platform::Transform& parent, const Placement& placement);

}  // namespace content
