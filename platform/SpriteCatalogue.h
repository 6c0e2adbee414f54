#pragma once

#include <string_view>

#include "platform/Catalogue.h"
#include "platform/SpriteLook.h"

namespace platform {

// Sprite names to the looks that stand in for their pictures. A name ending
// in '/' covers a family: every sprite named below it ("woods/" covers
// "woods/TerrainPreset1") that has no entry of its own.
class SpriteCatalogue : public Catalogue<SpriteLook> {
public:
    // The sprite's own entry, else its family's; null when neither exists.
    const SpriteLook* Find(std::string_view name) const;
};

}  // namespace platform
