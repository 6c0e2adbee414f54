#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ListSlot.h"

namespace platform {

// The components an engine system advances each frame, with constant-time
// removal: each one keeps its index in its `listSlot`. Removal moves the last
// entry into the gap, so the order is not that of insertion.
template <class T>
class ComponentList {
public:
    ComponentList() { items_.reserve(64); }

    void Add(T& item) {
        if (item.listSlot.listed()) return;
        item.listSlot.index = static_cast<std::int32_t>(items_.size());
        items_.push_back(&item);
    }

    void Remove(T& item) {
        if (!item.listSlot.listed()) return;
        const auto slot = static_cast<std::size_t>(item.listSlot.index);
        items_[slot] = items_.back();
        items_[slot]->listSlot.index = static_cast<std::int32_t>(slot);
        items_.pop_back();
        item.listSlot.index = -1;
    }

    std::size_t size() const { return items_.size(); }
    T& operator[](std::size_t index) const { return *items_[index]; }

private:
    std::vector<T*> items_;
};

}  // namespace platform
