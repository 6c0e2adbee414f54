/*
 * Stores one recipe per clip name; Find gives null for an unknown clip.
 */
#include "platform/SoundCatalogue.h"

#include <utility>

namespace platform {

// Adding a clip again replaces its earlier recipe.
void SoundCatalogue::Add(std::string clip, SoundRecipe recipe) {
    recipes_.insert_or_assign(std::move(clip), std::move(recipe));
}

const SoundRecipe* SoundCatalogue::Find(std::string_view clip) const {
    auto it = recipes_.find(clip);
    return it != recipes_.end() ? &it->second : nullptr;
}

}  // namespace platform
