/*
 * Collects one frame's triangles and texts in separate arrays, with batches recording the runs
 * that keep their common drawing order.
 */
#include "platform/desktop/DrawList.h"

#include <utility>

namespace platform::desktop {

void DrawList::Clear() {
    batches_.clear();
    vertices_.clear();
    texts_.clear();
}

void DrawList::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    // Two triangles, a text and a triangle make three batches, counting 6, 1 and 3.
    if (batches_.empty() || batches_.back().text) batches_.push_back({false, vertices_.size(), 0});
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    batches_.back().count += 3;
}

void DrawList::AddText(DrawText text) {
    // Written negated so that a NaN height is dropped too.
    if (text.text.empty() || !(text.pixelHeight >= 1.0f)) return;
    if (batches_.empty() || !batches_.back().text) batches_.push_back({true, texts_.size(), 0});
    texts_.push_back(std::move(text));
    ++batches_.back().count;
}

}  // namespace platform::desktop
