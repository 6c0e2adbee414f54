#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The engine's own layers: 0 "Default", and 2 "Ignore Raycast", which rays
// pass through unless a query names it in its mask.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

// The 32 layers of the game: names that the content gives, and which layers'
// colliders touch (all of them unless the content says otherwise).
class LayerTable {
public:
    static constexpr int kCount = 32;

    LayerTable();

    void Define(int layer, std::string name);
    int NameToLayer(std::string_view name) const;  // -1 when unknown
    const std::string& LayerToName(int layer) const;

    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool Touch(int a, int b) const {
        return (touch_[static_cast<std::size_t>(a & 31)] >> (b & 31) & 1u) != 0;
    }

private:
    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> touch_;
};

// Layer lookups from game code, through the running engine.
class LayerMask {
public:
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static std::uint32_t GetMask(std::string_view name);
};

}  // namespace platform
