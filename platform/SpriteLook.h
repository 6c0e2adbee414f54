#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace platform {

enum class SpriteShape { Rectangle, Circle, Triangle, Polygon };

// How a sprite is drawn when its picture is not at hand: a flat shape that
// fills the sprite's rectangle. A triangle points along the sprite's +y.
struct SpriteLook {
    SpriteShape shape = SpriteShape::Rectangle;
    Color color;
    // World units, for a picture that nothing else gives a size (an interface
    // picture placed in a camera's world rather than in a canvas rectangle).
    // A sprite renderer's own size always wins.
    Vector2 size{1.0f, 1.0f};
    // A rim of this colour inside the shape's edge; clear for none.
    Color outline = Color::clear();
    // Polygon corners in the shape's box, -1 to 1 on each axis, in order
    // round its edge (either way; concave outlines are fine, crossing ones are not).
    std::vector<Vector2> points;
    // Among drawings with the same sorting order, lower layers go first; the
    // distance from the camera only orders drawings within one layer. The
    // layer stands in for the sorting layers the pictures would carry.
    int layer = 0;
    // An interface control whose caption was part of its picture: the
    // element's name, made readable, is written on it in `captionColor`
    // unless a text below it says something of its own.
    bool captioned = false;
    Color captionColor = Color::white();
};

}  // namespace platform
