#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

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
