#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/SoundRecipe.h"
#include "platform/StringMap.h"

namespace platform {

// Clip names to the sounds that stand in for their recordings.
class SoundCatalogue {
public:
    void Add(std::string clip, SoundRecipe recipe);
    // Null for a clip nobody described.
    const SoundRecipe* Find(std::string_view clip) const;
    std::size_t size() const { return recipes_.size(); }

private:
    StringMap<SoundRecipe> recipes_;
};

}  // namespace platform
