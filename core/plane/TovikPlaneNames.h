#pragma once

#include <array>

namespace gw {

// What the plane finds, shows and plays by name in a stage scene, and the
// timings of its display; content builds the plane's objects with the same
// names. TovikPlane offers them as its own (TovikPlane::kDeathClip).
struct TovikPlaneNames {
    static constexpr const char* kHealthBar = "TovikHealthBar";
    static constexpr const char* kArmorBar = "TovikArmorBar";
    static constexpr const char* kHealthText = "TovikHealthBar/HealthBarText";
    static constexpr const char* kArmorText = "TovikArmorBar/ArmorBarText";
    static constexpr const char* kScoreText = "ScoreText";
    static constexpr const char* kIndicatorDoubleStars = "IndicatorDoubleStars";
    static constexpr const char* kIndicatorMagnet = "IndicatorMagnet";
    static constexpr const char* kIndicatorShield = "IndicatorShield";
    static constexpr const char* kDangerZone = "DangerZone";
    // The armor part of the display, hidden for a plane without armor.
    static constexpr const char* kArmorDisplay = "TovikArmor";
    // The object the plane sits on; enemies that chase the plane find it by this name.
    static constexpr const char* kHolderObject = "TovikPlaneGameplayHOLDER";
    // On the weapon screen (MenuManager::kSlowTimeScreen).
    static constexpr const char* kStageLabelPrefix = "Stage ";
    // Under the plane's first child.
    static constexpr const char* kShield = "Shield";
    static constexpr const char* kMagnet = "Magnet";
    // One look holder per armor look of the plane, below the plane.
    static constexpr std::array<const char*, 3> kDamagedPlaneHolders{"DamagedPlaneLV1", "DamagedPlaneLV2",
                                                                      "DamagedPlaneLV3"};
    static constexpr const char* kDeathClip = "TovikPlaneDeath";
    static constexpr const char* kStarCollectClip = "StarColect";
    static constexpr const char* kPowerUpCollectClip = "PowerUpCollect";
    // Methods reached by name: the delayed calls that end the timed power-ups.
    static constexpr const char* kTurnOffShieldAnimation = "TurnOffShieldAnimation";
    static constexpr const char* kTurnOffMagnetAnimation = "TurnOffMagnetAnimation";
    static constexpr const char* kTurnOffDoubleStarsAnimation = "TurnOffDoubleStarsAnimation";
    // Animator states and trigger of the indicators and the danger zone.
    static constexpr const char* kIndicatorArrival = "IndicatorArrival";
    static constexpr const char* kIndicatorDeparting = "IndicatorDeparting";
    static constexpr const char* kDangerZoneBlink = "DangerZoneBlink";
    static constexpr const char* kDangerZoneDefault = "Default";
    static constexpr const char* kDangerZoneStop = "StopBlink";

    static constexpr float kDangerRatio = 0.1f;
    static constexpr float kHitFlashTime = 0.1f;
    static constexpr float kStarRemoveDelay = 1.0f;
    static constexpr float kPowerUpRemoveDelay = 1.5f;
    static constexpr float kScrollAfterComeback = 3.0f;
};

}  // namespace gw
