#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/stage/MoveBg.h"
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

// A few spots on a piece, written as `{{0.0f, 12.0f}, {0.0f, 24.0f}}` in the piece tables.
template <class Spot, std::size_t Capacity>
class SpotList {
public:
    constexpr SpotList() = default;
    constexpr SpotList(std::initializer_list<Spot> spots) {
        for (const Spot& spot : spots) {
            if (count_ < Capacity) spots_[count_++] = spot;
        }
    }
    constexpr std::span<const Spot> spots() const { return {spots_.data(), count_}; }

private:
    std::array<Spot, Capacity> spots_{};
    std::size_t count_ = 0;
};

// Where a wave point stands in its piece.
struct WavePointSpot {
    float x = 0.0f;
    float y = 0.0f;
};

// Where a ground group's bottom (its activator) stands in its piece; on water
// the group is of ships.
struct GroundGroupSpot {
    float x = 0.0f;
    float y = 0.0f;
    bool water = false;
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
    SpotList<WavePointSpot, 4> wavePoints{};      // each loads an air wave when "Spawn" reaches it
    SpotList<GroundGroupSpot, 2> groundGroups{};  // ground enemies, woken by "Spawn"
};

// Builds one piece under the stage builder: the root with its MoveBg, the
// "SnapObject" and "EndPos" markers at its far end, the ground sprite of the
// look, its wave points and its ground groups. Free pieces wait at
// `position`, out of view.
gw::MoveBg& BuildTerrainPiece(platform::World& world, platform::Transform& builder, const TerrainPiece& piece,
                              gw::MoveBg::stage look, const platform::Vector3& position);

// The sprite prefix of a look ("woods", "darkWoods", ...).
std::string_view LookName(gw::MoveBg::stage look);

}  // namespace content
