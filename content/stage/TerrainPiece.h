#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/MoveBg.h"
#include "platform/Vector3.h"

namespace platform {
class Transform;
class World;
}  // namespace platform

namespace content {

// A short list of terrain kinds, written as `{0, 3}` in the piece tables.
class KindList {
public:
    static constexpr std::size_t kCapacity = 6;

    constexpr KindList() = default;
    constexpr KindList(std::initializer_list<int> kinds) {
        for (int kind : kinds) {
            if (count_ < kCapacity) kinds_[count_++] = kind;
        }
    }
    constexpr std::span<const int> kinds() const { return {kinds_.data(), count_}; }
    constexpr bool Contains(int kind) const {
        for (int k : kinds()) {
            if (k == kind) return true;
        }
        return false;
    }

private:
    std::array<int, kCapacity> kinds_{};
    std::size_t count_ = 0;
};

// One terrain piece of a stage scene, as the level designer lays it out.
struct TerrainPiece {
    std::string_view name;
    int kind = 0;      // its own terrain kind
    KindList follows;  // kinds that may come after it
    int minimumStage = 1;
    bool notAvailableUntilBoss = false;
    bool storedTaken = false;  // stored as already in the strip (the first piece)
    float length = 25.6f;      // world units from its origin to its "SnapObject" and "EndPos"
};

// Builds one piece under the stage builder: the root with its MoveBg, the
// "SnapObject" and "EndPos" markers at its far end, and the ground sprite of
// the look. Free pieces wait at `position`, out of view.
gw::MoveBg& BuildTerrainPiece(platform::World& world, platform::Transform& builder, const TerrainPiece& piece,
                              gw::MoveBg::stage look, const platform::Vector3& position);

// The sprite prefix of a look ("woods", "darkWoods", ...).
std::string_view LookName(gw::MoveBg::stage look);

}  // namespace content
