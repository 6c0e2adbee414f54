/*
 * Keeps a material's named floats and texture offsets in small unsorted lists searched from the
 * front. A setter overwrites the entry it finds or appends one, so a name appears at most once in
 * each list, and a getter falls back to zero.
 */
#include "platform/Material.h"

#include <algorithm>

namespace platform {

namespace {

template <class V>
auto FindEntry(std::vector<std::pair<Name, V>>& list, Name key) {
    return std::find_if(list.begin(), list.end(), [key](const auto& entry) { return entry.first == key; });
}

template <class V>
auto FindEntry(const std::vector<std::pair<Name, V>>& list, Name key) {
    return std::find_if(list.begin(), list.end(), [key](const auto& entry) { return entry.first == key; });
}

}  // namespace

void Material::SetFloat(Name property, float value) {
    auto it = FindEntry(floats_, property);
    if (it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace_back(property, value);
    }
}

float Material::GetFloat(Name property) const {
    auto it = FindEntry(floats_, property);
    return it != floats_.end() ? it->second : 0.0f;
}

// Tells a value stored as 0 from one never set, which GetFloat cannot do.
bool Material::HasFloat(Name property) const { return FindEntry(floats_, property) != floats_.end(); }

void Material::SetTextureOffset(Name texture, Vector2 offset) {
    // The main texture's offset lives in the public field alone, so setting it by name or directly
    // gives the same result, and it must not enter the list.
    if (texture == kMainTexture) {
        mainTextureOffset = offset;
        return;
    }
    auto it = FindEntry(offsets_, texture);
    if (it != offsets_.end()) {
        it->second = offset;
    } else {
        offsets_.emplace_back(texture, offset);
    }
}

Vector2 Material::GetTextureOffset(Name texture) const {
    if (texture == kMainTexture) return mainTextureOffset;
    auto it = FindEntry(offsets_, texture);
    return it != offsets_.end() ? it->second : Vector2{};
}

}  // namespace platform
