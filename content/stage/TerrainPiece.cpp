/*
 * Turns one row of the piece table into an object tree under the stage builder. The children are
 * placed from the root's origin, which is the piece's bottom edge, so the length alone decides
 * where the ground's middle and the end markers fall. The MoveBg comes last and takes over the
 * row's chaining rules.
 */
#include "content/stage/TerrainPiece.h"

#include <array>
#include <string>

#include "content/waves/Waves.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

using gw::MoveBg;
using platform::GameObject;

namespace {

constexpr float kGroundWidth = 16.0f;  // a little wider than the portrait view

// Indexed by the numeric value of MoveBg::stage, so the order must follow that enum.
constexpr std::array<std::string_view, 8> kLookNames{"woods",  "ice",    "lava",      "sea",
                                                     "tropic", "jungle", "wasteland", "darkWoods"};

}  // namespace

std::string_view LookName(MoveBg::stage look) {
    // A value outside the table, including a negative one, which becomes a huge index, falls back
    // to "woods".
    const auto index = static_cast<std::size_t>(look);
    return index < kLookNames.size() ? kLookNames[index] : kLookNames[0];
}

MoveBg& BuildTerrainPiece(platform::World& world, platform::Transform& builder, const TerrainPiece& piece,
                          MoveBg::stage look, const platform::Vector3& position) {
    GameObject& root = world.Create(std::string(piece.name), &builder);
    root.transform().SetPosition(position);

    GameObject& ground = world.Create("Ground", &root.transform());
    // Half the length up, because the sprite is laid around its centre: a piece of 25.6 has its
    // ground at 12.8 and covers 0 to 25.6.
    ground.transform().SetLocalPosition({0.0f, piece.length * 0.5f, 0.0f});
    auto& sprite = ground.AddComponent<platform::SpriteRenderer>();
    // The look is the prefix and the piece the rest, as in "ice/TerrainPreset4", so each look
    // needs a sprite for every piece name.
    sprite.sprite = std::string(LookName(look)) + "/" + std::string(piece.name);
    sprite.SetLocalSize({kGroundWidth, piece.length});

    world.Create(MoveBg::kSnapObjectName, &root.transform()).transform().SetLocalPosition({0.0f, piece.length, 0.0f});
    world.Create(MoveBg::kEndPosName, &root.transform()).transform().SetLocalPosition({0.0f, piece.length, 0.0f});

    for (const WavePointSpot& spot : piece.wavePoints.spots()) BuildWavePoint(world, root.transform(), spot.x, spot.y);
    for (const GroundGroupSpot& spot : piece.groundGroups.spots()) {
        BuildGroundGroup(world, root.transform(), spot.water ? GroundGroupKind::Water : GroundGroupKind::Land, spot.x,
                         spot.y);
    }

    auto& move = root.AddComponent<MoveBg>();
    move.minimumStage = piece.minimumStage;
    // The flag turns round here: a piece stored as taken starts out unavailable.
    move.isAvailable = !piece.storedTaken;
    move.notAvailableUntilBoss = piece.notAvailableUntilBoss;
    move.TerrainType = piece.kind;
    move.availableTerrainTypes.assign(piece.follows.kinds().begin(), piece.follows.kinds().end());
    move.stageSelected = look;
    return move;
}

}  // namespace content
