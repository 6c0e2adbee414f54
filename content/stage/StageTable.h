#pragma once

#include <array>
#include <string_view>

#include "content/stage/TerrainPiece.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/MoveBg.h"
#include "core/stage/StageRules.h"

namespace content {

// Every value of the stage scenes, in one place.

// The build list: scene 1 is the woods scene, also loaded by name on a
// restart. Wasteland has its look and pieces but no slot in the list of
// seven.
struct StageSceneEntry {
    int buildIndex;
    std::string_view name;
    gw::MoveBg::stage look;
};

inline constexpr std::array<StageSceneEntry, 7> kStageScenes{{
    {1, "Woods", gw::MoveBg::stage::woods},
    {2, "Ice", gw::MoveBg::stage::ice},
    {3, "Lava", gw::MoveBg::stage::lava},
    {4, "Sea", gw::MoveBg::stage::sea},
    {5, "Tropic", gw::MoveBg::stage::tropic},
    {6, "Jungle", gw::MoveBg::stage::jungle},
    {7, "DarkWoods", gw::MoveBg::stage::darkWoods},
}};

// The rig, the cameras and where the strip starts.
struct StageFamilyValues {
    float scrollSpeed;        // world units per second, the rig's default
    float orthographicSize;   // half the view's height; at least 12 so that what has left the
                              // bottom of the view is more than 12 units below the camera
    float cameraDepth;        // the main camera's z: in front of every boss depth
    float firstPieceY;        // the first piece starts at the bottom of the view
    float parkedX;            // free pieces wait out of view, to the side
    float guiCameraX;         // the interface camera looks at its own corner of the world
    float curtainOpenY;       // the loading curtain's rest above the interface view
    float curtainClipLength;  // seconds for the curtain to close
    int piecesInChain;        // initial chain of the stage builder
};

inline constexpr StageFamilyValues kStageFamily{
    .scrollSpeed = 4.0f,
    .orthographicSize = 12.8f,
    .cameraDepth = -50.0f,
    .firstPieceY = -12.8f,
    .parkedX = 60.0f,
    .guiCameraX = 1000.0f,
    .curtainOpenY = 30.0f,
    .curtainClipLength = 1.0f,
    .piecesInChain = 8,
};

// The terrain pieces of every stage scene (the look changes the art, not the
// layout). Kinds: 0 forest, 1 river, 2 clearing, 3 hills, 4 lake, 5 road,
// 6 boss bridge. Each of the kinds 0 to 5 has three pieces from stage 1 on, and
// every follow list names at least two of them, so the initial chain always
// finds a candidate and boss time finds a free piece of whichever kind the
// boss needs. The bridges are kind 6, which nothing follows: once passed they
// are never chained again. Every piece but the bridges (where the boss comes)
// has a wave point about every 12 units and most have a ground group: ships on
// the rivers and lakes, tanks, turrets and catapults elsewhere.
inline constexpr std::array<TerrainPiece, 22> kTerrainPieces{{
    {.name = gw::LevelGenerator::kFirstPieceName, .kind = 0, .follows = {0, 1, 3}, .storedTaken = true,
     .wavePoints = {{0.0f, 12.0f}}},
    {.name = "TerrainPreset1", .kind = 0, .follows = {0, 3, 5},
     .wavePoints = {{0.0f, 12.0f}},
     .groundGroups = {{.x = -2.0f, .y = 9.0f}}},
    {.name = "TerrainPreset2", .kind = 0, .follows = {1, 2}, .length = 19.2f,
     .wavePoints = {{0.0f, 10.0f}},
     .groundGroups = {{.x = 2.0f, .y = 4.0f}}},
    {.name = "TerrainPreset4", .kind = 1, .follows = {1, 4},
     .wavePoints = {{0.0f, 12.0f}},
     .groundGroups = {{.x = 0.0f, .y = 8.0f, .water = true}}},
    {.name = "TerrainPreset5", .kind = 1, .follows = {0, 2}, .length = 32.0f,
     .wavePoints = {{0.0f, 8.0f}, {0.0f, 24.0f}},
     .groundGroups = {{.x = -2.0f, .y = 12.0f, .water = true}}},
    {.name = "TerrainPreset6", .kind = 1, .follows = {4, 5},
     .wavePoints = {{0.0f, 12.0f}}},
    {.name = "TerrainPreset7", .kind = 2, .follows = {0, 3},
     .wavePoints = {{0.0f, 12.0f}},
     .groundGroups = {{.x = 1.0f, .y = 10.0f}}},
    {.name = "TerrainPreset8", .kind = 2, .follows = {2, 5}, .length = 19.2f,
     .wavePoints = {{0.0f, 10.0f}}},
    {.name = "TerrainPreset9", .kind = 2, .follows = {1, 4},
     .wavePoints = {{0.0f, 12.0f}},
     .groundGroups = {{.x = -1.0f, .y = 12.0f}}},
    {.name = "TerrainPreset10", .kind = 3, .follows = {0, 2},
     .wavePoints = {{0.0f, 12.0f}},
     .groundGroups = {{.x = 0.0f, .y = 6.0f}}},
    {.name = "TerrainPreset11", .kind = 3, .follows = {3, 5}, .length = 32.0f,
     .wavePoints = {{0.0f, 8.0f}, {0.0f, 24.0f}},
     .groundGroups = {{.x = 2.0f, .y = 14.0f}}},
    {.name = "TerrainPreset12", .kind = 3, .follows = {1, 4},
     .wavePoints = {{0.0f, 12.0f}}},
    {.name = "TerrainPreset13", .kind = 4, .follows = {0, 1},
     .wavePoints = {{0.0f, 12.0f}},
     .groundGroups = {{.x = 0.0f, .y = 10.0f, .water = true}}},
    {.name = "TerrainPreset14", .kind = 4, .follows = {2, 3}, .length = 19.2f,
     .wavePoints = {{0.0f, 10.0f}},
     .groundGroups = {{.x = 1.0f, .y = 5.0f, .water = true}}},
    {.name = "TerrainPreset15", .kind = 4, .follows = {0, 5},
     .wavePoints = {{0.0f, 12.0f}}},
    {.name = "TerrainPreset16", .kind = 5, .follows = {0, 2},
     .wavePoints = {{0.0f, 12.0f}},
     .groundGroups = {{.x = -1.0f, .y = 8.0f}}},
    {.name = "TerrainPreset17", .kind = 5, .follows = {3, 4}, .length = 32.0f,
     .wavePoints = {{0.0f, 8.0f}, {0.0f, 24.0f}},
     .groundGroups = {{.x = 1.0f, .y = 12.0f}}},
    {.name = "TerrainPreset18", .kind = 5, .follows = {1, 5},
     .wavePoints = {{0.0f, 12.0f}}},
    {.name = "TerrainPreset19", .kind = 0, .follows = {2, 4}, .minimumStage = 3,
     .wavePoints = {{0.0f, 12.0f}},
     .groundGroups = {{.x = 0.0f, .y = 9.0f}}},
    {.name = "TerrainPreset20", .kind = 3, .follows = {0, 5}, .minimumStage = 5, .length = 32.0f,
     .wavePoints = {{0.0f, 8.0f}, {0.0f, 24.0f}},
     .groundGroups = {{.x = -2.0f, .y = 14.0f}}},
    {.name = gw::kBossBridge, .kind = 6, .follows = {2}, .notAvailableUntilBoss = true},
    {.name = gw::kBossBridge2, .kind = 6, .follows = {0}, .notAvailableUntilBoss = true},
}};

}  // namespace content
