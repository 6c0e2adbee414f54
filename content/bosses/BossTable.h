#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/stage/StageRules.h"

namespace content {

// Every value the boss scenes share, in one place: the nine templates' paths,
// the boss-time and stage-clear banners, the boss's health display, the warp
// zone and the star bursts' object. Each boss family's own values are in its
// table (PlaneTable.h, ShipTable.h, TankTable.h).

// The nine templates, "Boss/BossPlaneHOLDER1" to "Boss/BossTankHOLDER3".
struct BossTemplateEntry {
    gw::BossKind kind;
    int level;  // 1 to 3
};

inline constexpr std::array<BossTemplateEntry, 9> kBossTemplates{{
    {gw::BossKind::Plane, 1}, {gw::BossKind::Plane, 2}, {gw::BossKind::Plane, 3},
    {gw::BossKind::Ship, 1},  {gw::BossKind::Ship, 2},  {gw::BossKind::Ship, 3},
    {gw::BossKind::Tank, 1},  {gw::BossKind::Tank, 2},  {gw::BossKind::Tank, 3},
}};

inline std::string BossTemplatePathOf(const BossTemplateEntry& boss) {
    return gw::BossTemplatePath(gw::ValuesOf(boss.kind), boss.level);
}

// The boss's drawn child: the first below the root, carrying its clips.
inline constexpr std::string_view kBossAnimatedName = "AnimationHolder";

// The boss-time banner: "BossTime" under the interface camera; its first child
// plays the banner clip, whose events run the boss-time sequence and finally
// call the boss in: the banner, the health display, the boss's bubble (the
// hero's answer follows it), and the call.
struct BossTimeBannerValues {
    std::string_view clip;
    std::string_view backdropSprite;  // the root's renderer, off until a standalone boss shows it
    std::string_view textSprite;
    float inTime;      // seconds to grow the banner text
    float shownUntil;  // the text shrinks away from here...
    float outTime;     // ...over this long
    float soundAt;     // the boss-time sound
    float displayAt;   // the boss's health display comes in
    float dialogAt;    // the boss's bubble comes in; the hero answers before the call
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
    .soundAt = 0.0f,
    .displayAt = 2.0f,
    .dialogAt = 2.2f,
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

// The boss's health display, "BossHealthArmorScoreHolder/AnimationHolder"
// under the interface camera: hidden until the boss-time banner's event plays
// its default clip, which brings it in. Its "BossHealthBar" is the bar whose
// fill shows the pool.
struct BossDisplayValues {
    std::string_view holderName;
    std::string_view animatedName;
    std::string_view clip;
    std::string_view frameSprite;
    std::string_view barSprite;
    float inTime;
    float x;
    float y;
};

inline constexpr BossDisplayValues kBossDisplay{
    .holderName = "BossHealthArmorScoreHolder",
    .animatedName = "AnimationHolder",
    .clip = "BossHealthArrival",
    .frameSprite = "BossHealthFrame",
    .barSprite = "BossHealthBar",
    .inTime = 0.4f,
    .x = 3.6f,
    .y = 10.6f,
};

// The warp zone the destroyed boss opens in front of the camera: the
// template "Boss/WarpZone", held by the stage flow object.
struct WarpZoneValues {
    std::string_view templatePath;
    std::string_view sprite;
    float size;
    std::string_view clip;  // spins while it is open
    float turnTime;
};

inline constexpr WarpZoneValues kWarpZone{
    .templatePath = "Boss/WarpZone",
    .sprite = "WarpZone",
    .size = 9.0f,
    .clip = "WarpZoneSpin",
    .turnTime = 2.0f,
};

// The boss dialog's bubbles below the interface camera. Each grows in over
// `bubbleTime`, types its line, and shrinks away; the boss's departure
// brings in the hero's bubble.
struct BossDialogValues {
    float bubbleTime;
    float bubbleWidth;
    float bubbleHeight;
    float bossY;
    float tovikY;
    float nameY;
    float lineY;
    int nameSize;
    int lineSize;
    std::string_view bossBubbleSprite;
    std::string_view tovikBubbleSprite;
    std::string_view faceSprite;  // + the boss's number, 1 to 9
    std::string_view tovikFaceSprite;
    std::string_view tovikName;
    std::string_view facesHolder;
};

inline constexpr BossDialogValues kBossDialog{
    .bubbleTime = 0.4f,
    .bubbleWidth = 12.0f,
    .bubbleHeight = 3.0f,
    .bossY = 7.0f,
    .tovikY = -3.0f,
    .nameY = 1.0f,
    .lineY = -0.3f,
    .nameSize = 28,
    .lineSize = 22,
    .bossBubbleSprite = "BossDialogBubble",
    .tovikBubbleSprite = "TovikDialogBubble",
    .faceSprite = "BossFace",
    .tovikFaceSprite = "TovikFace",
    .tovikName = "Gruffwhisk",
    .facesHolder = "BossFaces",
};

// The single-body boss, which no stage uses.
struct StandaloneBossValues {
    std::string_view name;
    std::string_view sprite;
    std::string_view barSprite;
    std::string_view molvarSprite;
    std::string_view splendidSprite;
    float size;
    float y;
    float z;
    float bgMovingSpeed;
    float noticeY;  // the notices, in front of the main camera
    float noticeZ;
    float warpZoneZ;
};

inline constexpr StandaloneBossValues kStandaloneBoss{
    .name = "Boss",
    .sprite = "BossPlane1",
    .barSprite = "BossHealthBar",
    .molvarSprite = "BossTimeText",
    .splendidSprite = "CheckpointReached",
    .size = 6.0f,
    .y = 14.0f,
    .z = 0.0f,
    .bgMovingSpeed = 3.0f,
    .noticeY = 4.0f,
    .noticeZ = 20.0f,
    .warpZoneZ = 27.0f,
};

// The one object of a stage scene that scatters the bosses' star bursts.
inline constexpr std::string_view kBossStarsObject = "BossStars";

}  // namespace content
