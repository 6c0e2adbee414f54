/*
 * Keeps the layer names and a table of bits, one row per layer, that says which layers touch. The
 * static LayerMask lookups go to the running engine's table. A layer out of range is logged by
 * Define, gets an empty name or false from lookups, and is ignored when setting collisions.
 */
#include "platform/LayerMask.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

LayerTable::LayerTable() {
    names_[kDefaultLayer] = "Default";
    names_[kIgnoreRaycastLayer] = "Ignore Raycast";
    touch_.fill(0xFFFFFFFFu);
}

void LayerTable::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerTable::NameToLayer(std::string_view name) const {
    for (int i = 0; i < kCount; ++i) {
        // Unnamed layers hold an empty string, so an empty name would match the first of them. If
        // two layers share a name, the lower number wins.
        if (!name.empty() && names_[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[static_cast<std::size_t>(layer)] : none;
}

void LayerTable::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return;
    // Both rows change so that Touch gives the same answer either way round: ignoring 3 and 5
    // clears bit 5 of row 3 and bit 3 of row 5.
    auto set = [ignore](std::uint32_t& row, int bit) {
        if (ignore) {
            row &= ~(1u << bit);
        } else {
            row |= 1u << bit;
        }
    };
    set(touch_[static_cast<std::size_t>(a)], b);
    set(touch_[static_cast<std::size_t>(b)], a);
}

bool LayerTable::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return false;
    return !Touch(a, b);
}

int LayerMask::NameToLayer(std::string_view name) { return Engine::Current().layers().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return Engine::Current().layers().LayerToName(layer); }

std::uint32_t LayerMask::GetMask(std::string_view name) {
    const int layer = NameToLayer(name);
    // Layer 2 gives 4. An unknown name gives an empty mask, as shifting by -1 is undefined.
    return layer < 0 ? 0u : 1u << layer;
}

}  // namespace platform
