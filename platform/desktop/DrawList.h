#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace platform::desktop {

// A corner of a filled triangle, in target pixels from the top-left.
struct DrawVertex {
    Vector2 position;
    Color color;
};

// A line of text, centred on `center`, `pixelHeight` tall, made smaller
// where it would run wider than `maxWidth` (0: as wide as it is).
struct DrawText {
    std::string text;
    Vector2 center;
    float pixelHeight = 16.0f;
    Color color;
    float maxWidth = 0.0f;
};

// One frame's picture as a painter takes it: triangles and texts in the order
// they are drawn, later over earlier. Knows nothing of SDL, so what the scene
// turns into can be looked at without a display.
class DrawList {
public:
    struct Batch {
        bool text = false;
        std::size_t first = 0;  // into vertices() (three a triangle) or texts()
        std::size_t count = 0;
    };

    void Clear();
    void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    void AddText(DrawText text);

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<DrawText>& texts() const { return texts_; }

private:
    std::vector<Batch> batches_;
    std::vector<DrawVertex> vertices_;
    std::vector<DrawText> texts_;
};

}  // namespace platform::desktop
