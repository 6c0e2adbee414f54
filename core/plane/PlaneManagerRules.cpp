/*
 * Turns levels, finger positions and pop-up states into the values the plane controller acts on.
 * Nothing here keeps state: results depend on the arguments alone, and the one thing written to is
 * the shot counter the caller passes in. Gun and armor lookups first bring the level into range,
 * so they share the same limits. Steering results are clamped to the bounds given, which need
 * lower before upper.
 */
#include "core/plane/PlaneManagerRules.h"

#include <array>

#include "platform/Mathf.h"

namespace gw {

using platform::Mathf::Clamp;

namespace {

// Keeps every table index valid: level -1 reads as 0 and level 12 as 10.
int CheckedLevel(int level) { return Clamp(level, 0, kGunLevels - 1); }

// Gun models by level; null where the gun shows none.
constexpr std::array<const char*, kGunLevels> kMainGunModels{
    "MainGuns/Level1", "MainGuns/Level2", "MainGuns/Level2", "MainGuns/Level2",
    "MainGuns/Level3", "MainGuns/Level3", "MainGuns/Level3", "MainGuns/Level3",
    "MainGuns/Level4", "MainGuns/Level4", "MainGuns/Level4"};
constexpr std::array<const char*, kGunLevels> kWingGunModels{
    nullptr,           "WingGuns/Level1", "WingGuns/Level1", "WingGuns/Level1",
    "WingGuns/Level2", "WingGuns/Level2", "WingGuns/Level2", "WingGuns/Level2",
    "WingGuns/Level3", "WingGuns/Level3", "WingGuns/Level3"};
constexpr std::array<const char*, kGunLevels> kSideGunModels{
    nullptr,    "SideGuns", "SideGuns", "SideGuns", "SideGuns", "SideGuns",
    "SideGuns", "SideGuns", "SideGuns", "SideGuns", "SideGuns"};

// Indexed by level; the looks go from 0 straight to 2, so 1 is never returned.
constexpr std::array<int, kGunLevels> kArmorLooks{0, 0, 0, 0, 2, 2, 2, 2, 3, 3, 3};

}  // namespace

float FireIntervalForLevel(int level) {
    return kBaseFireInterval - kFireIntervalStepPerLevel * static_cast<float>(CheckedLevel(level));
}

float FireIntervalFor(Gun gun, int level) {
    return gun == Gun::Side ? kBaseFireInterval : FireIntervalForLevel(level);
}

bool GunFiresThisFrame(float interval, float& counter, float frameTime) {
    // With a 0.175 interval and 0.05 frames the counter goes 0.05, 0.10, 0.15, 0.20 and the fifth
    // call fires. Time beyond the interval is dropped, not carried into the next shot.
    if (!(interval > counter)) {
        counter = 0.0f;
        return true;
    }
    counter += frameTime;
    return false;
}

int WrapShotIndex(int index, int childCount) {
    if (childCount <= 0) return -1;
    // A negative index restarts too, so a -1 kept from an empty pool becomes 0 once the pool has
    // children.
    return index >= childCount || index < 0 ? 0 : index;
}

std::optional<std::string> ShotPoolPath(Gun gun, int level) {
    const int checked = CheckedLevel(level);
    switch (gun) {
        case Gun::Main: return kMainPoolPath + std::to_string(checked);
        case Gun::Wing:
            if (checked == 0) return std::nullopt;
            return kWingPoolPath + std::to_string(checked);
        case Gun::Side:
            if (checked == 0) return std::nullopt;
            return kSidePoolPath + std::to_string(checked);
    }
    return std::nullopt;
}

const char* GunModelPath(Gun gun, int level) {
    const auto index = static_cast<std::size_t>(CheckedLevel(level));
    switch (gun) {
        case Gun::Main: return kMainGunModels[index];
        case Gun::Wing: return kWingGunModels[index];
        case Gun::Side: return kSideGunModels[index];
    }
    return nullptr;
}

int ArmorLookForLevel(int level) { return kArmorLooks[static_cast<std::size_t>(CheckedLevel(level))]; }

platform::Vector3 FingerTarget(platform::Vector3 fingerWorld, float planeDepth, float planeLeft, float planeRight,
                               float boundDown, float boundUp) {
    // The lead is added before the clamp: a finger at y 10 with an upper bound of 12 gives 14.75,
    // held to 12.
    return {Clamp(fingerWorld.x, planeLeft, planeRight), Clamp(fingerWorld.y + kFingerLead, boundDown, boundUp),
            planeDepth};
}

float ParallelOffset(float fromPixels, float toPixels, float screenHeight) {
    // Guards the division below against a zero height. For scale, 96 pixels on a 1920 high screen
    // make 2.25 units.
    if (!(screenHeight > 0.0f)) return 0.0f;
    return (toPixels - fromPixels) / screenHeight * kParallelUnitsPerScreenHeight;
}

platform::Vector3 ParallelStep(platform::Vector3 position, float offsetX, float offsetY, float planeLeft,
                               float planeRight, float boundDown, float boundUp) {
    // Sideways, an offset of 2 moves the plane 1.94; the vertical offset applies in full.
    const float x = platform::Mathf::Lerp(position.x, position.x + offsetX, kParallelHorizontalShare);
    return {Clamp(x, planeLeft, planeRight), Clamp(position.y + offsetY, boundDown, boundUp), position.z};
}

float LimitTiltYaw(float yawDegrees) {
    // Expects a yaw from 0 to 360, where a turn the other way reads just under 360: 50 becomes 35,
    // 300 becomes 325, and 350 stays.
    if (yawDegrees > kTiltLimit && yawDegrees < 180.0f) return kTiltLimit;
    if (yawDegrees > 180.0f && yawDegrees < 360.0f - kTiltLimit) return 360.0f - kTiltLimit;
    return yawDegrees;
}

std::optional<float> PanTarget(float rigX, float offsetX, bool fingerControl, float endX, float previousEndX) {
    if (offsetX != 0.0f) return rigX + offsetX * kPanPerOffset;
    // Reached only when the offset is 0. The negative divisor reverses the drift: endX growing by
    // 3 puts the target 2 below rigX.
    if (fingerControl && endX - previousEndX != 0.0f) return rigX + (endX - previousEndX) / kPanPerFingerDrift;
    return std::nullopt;
}

BackKeyAction BackKeyActionFor(PopupType popupType, SlowTime dontSlowTime) {
    switch (popupType) {
        case PopupType::Play: return dontSlowTime == SlowTime::Allowed ? BackKeyAction::Pause : BackKeyAction::None;
        case PopupType::WeaponScreenFromPause: return BackKeyAction::Pause;
        case PopupType::Pause: return BackKeyAction::ResumeFromPause;
        case PopupType::KeepPlaying: return BackKeyAction::GameOver;
        case PopupType::GameOver: return BackKeyAction::LeaveForMainScene;
        case PopupType::QuitConfirmation: return BackKeyAction::CloseConfirmation;
        case PopupType::NoVideo: return BackKeyAction::CloseNoVideo;
    }
    return BackKeyAction::None;
}

}  // namespace gw
