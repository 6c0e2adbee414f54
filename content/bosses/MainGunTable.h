#pragma once

#include <array>
#include <string_view>

#include "bosses/weapons/MainGunRules.h"
#include "core/stage/StageRules.h"

namespace content {

// Every value of the main guns' looks and clips and of the eight weapon
// templates they fire, in one place.

// The gun's object: the clip slides "WholeParent/Barrel" out of the boss.
struct MainGunLookValues {
    float arrivalLength = 1.0f;  // seconds at speed 1
    float fireAt = 0.8f;         // the clip's call of Fire, the gun nearly out
    float hiddenY = -1.4f;       // the barrel's place inside the boss
    float explosionSize = 4.0f;
};
inline constexpr MainGunLookValues kMainGunLook{};

// The regular volley: "BossWeapon/MainGunBullets", a fan of bullets that fly
// out along its trajectory clip and then go.
struct VolleyValues {
    std::string_view path = "BossWeapon/MainGunBullets";
    std::array<float, 5> fan{-30.0f, -15.0f, 0.0f, 15.0f, 30.0f};  // each bullet's lane, degrees
    float reach = 26.0f;       // the bullets fly this far...
    float flightTime = 3.0f;   // ...in this long at speed 1
    float bulletRadius = 0.3f;
    float bulletSize = 0.6f;
    int templateDamage = 50;   // until the boss's driver writes its own
    float lifetime = 4.5f;     // long enough for the slowest volley, 3 / 0.75
};
inline constexpr VolleyValues kVolley{};

// The unique weapons' contents.
struct UniqueContentValues {
    // Waves: eight lanes of bullets fanned downward, flying out in one clip.
    int waveLanes = 8;
    float waveFirstLane = 250.0f;  // degrees, every lane 15 further
    float waveLaneStep = 15.0f;
    float waveReach = 24.0f;
    float waveFlight = 2.5f;
    float waveLifetime = 3.0f;
    float waveBulletRadius = 0.35f;
    // Rockets: four, let go one after the other, each flying straight down.
    int rockets = 4;
    float rocketSpacing = 1.6f;
    float rocketReach = 26.0f;
    float rocketFlight = 2.2f;
    float rocketDeathLength = 0.3f;
    float rocketRadius = 0.35f;
    float rocketsLifetime = 5.0f;  // four launches 0.5 s apart, then the flight
    // Four lasers in a cross, extended by their launch clip.
    float laserLength = 14.0f;
    float laserWidth = 0.5f;
    float laserLaunch = 0.5f;
    float lasersLifetime = 7.5f;   // the reversing spin's 6.5 s and a margin
    // Tesla: a ring of arcs around the gun.
    int teslaArcs = 6;
    float teslaRadius = 3.0f;
    float teslaArcSize = 1.2f;
    float teslaLifetime = 2.0f;
    // Bombs: three dropped below the boss, their damage their own.
    int bombs = 3;
    float bombSpacing = 4.0f;
    float bombDrop = 14.0f;
    float bombFall = 2.0f;
    float bombRadius = 0.8f;
    int bombDamage = 150;
    float bombsLifetime = 2.5f;
    // Blades: three spinning blade holders, let go one after the other.
    int blades = 3;
    float bladeSpacing = 3.0f;
    float bladeReach = 24.0f;
    float bladeFlight = 3.0f;
    float bladeTurnTime = 0.6f;
    float bladeRadius = 0.7f;
    float bladesLifetime = 5.0f;
};
inline constexpr UniqueContentValues kUniqueContent{};

// The unique weapon each template carries below stage 10: a level-1 boss
// fires only the waves, and a level-2 boss anything but the blades.
struct TemplateWeapons {
    gw::BossKind kind;
    std::array<gw::UniqueKind, 3> byLevel;
};
inline constexpr std::array<TemplateWeapons, 3> kTemplateWeapons{{
    {gw::BossKind::Plane, {gw::UniqueKind::Waves, gw::UniqueKind::Rockets, gw::UniqueKind::FourLasers}},
    {gw::BossKind::Ship, {gw::UniqueKind::Waves, gw::UniqueKind::Tesla, gw::UniqueKind::Blades}},
    {gw::BossKind::Tank, {gw::UniqueKind::Waves, gw::UniqueKind::Bombs, gw::UniqueKind::FourLasersReversible}},
}};

inline gw::UniqueKind TemplateWeapon(gw::BossKind kind, int level) {
    for (const TemplateWeapons& entry : kTemplateWeapons) {
        if (entry.kind == kind) return entry.byLevel[gw::LevelIndex(level)];
    }
    return gw::UniqueKind::Waves;
}

}  // namespace content
