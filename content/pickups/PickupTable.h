#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/pickups/StarDestroyer.h"
#include "core/plane/TovikPlaneRules.h"
#include "enemies/Enemy.h"

namespace content {

// Every pick-up template of the stage scenes, in one place.

enum class PickupLayout {
    // root → holder with the clips → star with the collider, renderer and StarDestroyer
    Star,
    // the power-up with its collider (its name tells the plane what it is) →
    // its first child with the clips and the renderer
    PowerUp,
};

struct PickupTemplate {
    PickupLayout layout = PickupLayout::PowerUp;
    int powerUp = 0;  // the power-up id, for PickupLayout::PowerUp
    std::string_view sprite;
    float radius = 0.8f;      // of the trigger collider, world units
    float size = 1.4f;        // drawn size, world units
    float arrival = 0.4f;     // seconds of the clip that brings it in
    float idlePeriod = 1.0f;  // seconds of one idle loop
};

inline constexpr std::string_view kStarTemplate = gw::StarDestroyer::kTemplate;
inline constexpr std::string_view kStarHolderName = "StarAnimationHolder";
inline constexpr std::string_view kStarName = "Star";
inline constexpr std::string_view kPowerUpLookName = "PowerUpAnimationHolder";
// Clips of the holders besides the collect clips, which the plane plays.
inline constexpr std::string_view kStarArrivalClip = "StarArrival";
inline constexpr std::string_view kPowerUpArrivalClip = "PowerUpArrival";
inline constexpr std::string_view kPowerUpIdleClip = gw::Enemy::kPowerUpIdleClip;
inline constexpr float kCollectClipLength = 0.5f;  // over before the plane removes the pick-up
inline constexpr float kCollectScale = 1.8f;
inline constexpr float kIdleBob = 0.15f;  // world units up and down while idle

inline constexpr std::array<PickupTemplate, 6> kPickupTemplates{{
    {.layout = PickupLayout::Star, .sprite = "Star", .radius = 0.55f, .size = 1.0f, .arrival = 0.35f,
     .idlePeriod = 1.2f},
    {.powerUp = gw::kPowerUpHealth, .sprite = "PowerUpHealth"},
    {.powerUp = gw::kPowerUpDoubleStars, .sprite = "PowerUpDoubleStars"},
    {.powerUp = gw::kPowerUpMagnet, .sprite = "PowerUpMagnet"},
    {.powerUp = gw::kPowerUpShield, .sprite = "PowerUpShield"},
    {.powerUp = gw::kPowerUpArmor, .sprite = "PowerUpArmor"},
}};

// "StarHolder", or "Collectables/" followed by the power-up's object name.
inline std::string PickupPath(const PickupTemplate& pickup) {
    if (pickup.layout == PickupLayout::Star) return std::string(kStarTemplate);
    return gw::PowerUpTemplatePath(pickup.powerUp);
}

}  // namespace content
