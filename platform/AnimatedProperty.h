#pragma once

namespace platform {

// What a clip curve drives on its target. Transform values are local. Colour
// and alpha reach a component's `Color color` or `float alpha` field; Enabled
// switches a named component class; Active switches the target object.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    EulerX,
    EulerY,
    EulerZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Alpha,
    Enabled,
    Active,
};

}  // namespace platform
