#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/StringMap.h"

namespace platform {

// Names to the stand-ins a backend draws or plays for them.
template <class T>
class Catalogue {
public:
    void Add(std::string name, T entry) { entries_.insert_or_assign(std::move(name), std::move(entry)); }
    // Null for a name nobody described.
    const T* Find(std::string_view name) const {
        auto it = entries_.find(name);
        return it != entries_.end() ? &it->second : nullptr;
    }
    std::size_t size() const { return entries_.size(); }
    // Every entry, in no particular order: `visit(name, entry)`.
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& [name, entry] : entries_) visit(name, entry);
    }

private:
    StringMap<T> entries_;
};

}  // namespace platform
