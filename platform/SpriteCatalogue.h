#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/SpriteLook.h"
#include "platform/StringMap.h"

namespace platform {

// Sprite names to the looks that stand in for their pictures.
class SpriteCatalogue {
public:
    // A name ending in '/' covers a family: every sprite named below it
    // ("woods/" covers "woods/TerrainPreset1") that has no entry of its own.
    void Add(std::string name, SpriteLook look);
    // The sprite's own entry, else its family's; null when neither exists.
    const SpriteLook* Find(std::string_view name) const;
    std::size_t size() const { return looks_.size(); }
    // Every entry, in no particular order: `visit(name, look)`.
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& [name, look] : looks_) visit(name, look);
    }

private:
    StringMap<SpriteLook> looks_;
};

}  // namespace platform
