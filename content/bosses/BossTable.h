#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/stage/StageRules.h"

namespace content {

// Every value of the stand-in bosses and the two stage banners, in one place.
// The stand-ins hold the boss templates' paths until the bosses land.

struct BossStandInTemplate {
    gw::BossKind kind;
    int level;                 // 1 to 3
    int availableTerrainType;  // -1 any; otherwise a kind the bridges lead to
    float bgMovingSpeed;       // the scroll it fights at
    float deathTime;           // game seconds from its death to the stage clear
    std::string_view sprite;
    float size;                // drawn size, world units
};

// The plane flies over anything. The ship and the tank need the kinds the two
// bridges lead to (2 after "TerrainBossBridge", 0 after "TerrainBossBridge2"),
// so the woods stages exercise both bridges.
inline constexpr std::array<BossStandInTemplate, 9> kBossStandIns{{
    {gw::BossKind::Plane, 1, -1, 4.5f, 1.0f, "BossPlane1", 8.0f},
    {gw::BossKind::Plane, 2, -1, 4.5f, 1.0f, "BossPlane2", 8.5f},
    {gw::BossKind::Plane, 3, -1, 5.0f, 1.0f, "BossPlane3", 9.0f},
    {gw::BossKind::Ship, 1, 2, 3.5f, 1.0f, "BossShip1", 9.0f},
    {gw::BossKind::Ship, 2, 2, 3.5f, 1.0f, "BossShip2", 9.5f},
    {gw::BossKind::Ship, 3, 2, 4.0f, 1.0f, "BossShip3", 10.0f},
    {gw::BossKind::Tank, 1, 0, 3.0f, 1.0f, "BossTank1", 9.0f},
    {gw::BossKind::Tank, 2, 0, 3.0f, 1.0f, "BossTank2", 9.5f},
    {gw::BossKind::Tank, 3, 0, 3.5f, 1.0f, "BossTank3", 10.0f},
}};

// "Boss/BossPlaneHOLDER1" and the like.
inline std::string BossTemplatePathOf(const BossStandInTemplate& boss) {
    return gw::BossTemplatePath(gw::ValuesOf(boss.kind), boss.level);
}

// The warp zone a destroyed boss opens: a placeholder template, a sprite and
// no more, held by the stage flow object until the bosses use it.
inline constexpr std::string_view kWarpZoneTemplate = "Boss/WarpZone";
inline constexpr std::string_view kWarpZoneSprite = "WarpZone";
inline constexpr float kWarpZoneSize = 8.0f;

// The boss's drawn child, first below the root as the bosses' animated child is.
inline constexpr std::string_view kBossLookName = "BossAnimationHolder";

// The boss-time banner: "BossTime" under the interface camera; its first child
// plays the banner clip, whose events run the boss-time sequence and finally
// call the boss in. The boss dialog's events go between the banner and the
// call; until it lands the clip only shows the banner and calls the boss.
struct BossTimeBannerValues {
    std::string_view clip;
    std::string_view backdropSprite;  // the root's renderer, off until a standalone boss shows it
    std::string_view textSprite;
    float inTime;      // seconds to grow the banner text
    float shownUntil;  // the text shrinks away from here...
    float outTime;     // ...over this long
    float summonAt;    // the event that calls the boss in, after the taunts
    float y;           // above the middle of the interface view
};

inline constexpr std::string_view kBossTimeAnimatedName = "BossTimeAnimation";

inline constexpr BossTimeBannerValues kBossTimeBanner{
    .clip = "BossTimeArrival",
    .backdropSprite = "BossTimeBackdrop",
    .textSprite = "BossTimeText",
    .inTime = 0.3f,
    .shownUntil = 1.7f,
    .outTime = 0.3f,
    .summonAt = 12.0f,
    .y = 4.0f,
};

// The stage-clear banner: "StageClearHolder/AnimationHolder" with the stage's
// number and the checkpoint notice, which the stage clear hides unless the
// stage is a new highest one.
struct StageClearBannerValues {
    std::string_view holderName;
    std::string_view animatedName;
    std::string_view clip;
    std::string_view checkpointSprite;
    float inTime;
    float shownUntil;
    float outTime;
    float y;
};

inline constexpr StageClearBannerValues kStageClearBanner{
    .holderName = "StageClearHolder",
    .animatedName = "AnimationHolder",
    .clip = "StageClearArrival",
    .checkpointSprite = "CheckpointReached",
    .inTime = 0.3f,
    .shownUntil = 3.2f,
    .outTime = 0.3f,
    .y = 2.0f,
};

}  // namespace content
