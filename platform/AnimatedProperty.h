#pragma once

namespace platform {

// What a clip curve drives on its target. Transform values are local. Colour
// and alpha reach a component's `Color color` or `float alpha` field; Enabled
// switches a named component class; Active switches the target object;
// Interactable and BlocksRaycasts set a component's `bool interactable` or
// `bool blocksRaycasts` field (a canvas group, a button), on above 0.5.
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
    Interactable,
    BlocksRaycasts,
};

}  // namespace platform
