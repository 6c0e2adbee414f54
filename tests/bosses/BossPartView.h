#pragma once

// What a test reads of any part of a boss, whichever class it is: its
// health, its kind and side, and whether it is dead.

#include <optional>

#include "bosses/BossPartStandIn.h"
#include "bosses/plane/MainGun.h"
#include "bosses/plane/SmallWingTurret.h"
#include "bosses/plane/TailGun.h"
#include "bosses/plane/WingLaserGun.h"
#include "bosses/plane/WingTurret.h"
#include "bosses/ship/BottomLaserGun.h"
#include "bosses/ship/ShipMainGun.h"
#include "bosses/ship/BottomTurret.h"
#include "bosses/ship/MiddleLaserGun.h"
#include "bosses/ship/MiddleTurret.h"
#include "bosses/ship/TopTurret.h"
#include "bosses/tank/BottomTurretTank.h"
#include "bosses/tank/CannonTank.h"
#include "bosses/tank/LaserGunTank.h"
#include "bosses/tank/MiddleTurretTank.h"
#include "bosses/tank/TankMainGun.h"
#include "bosses/tank/TopTurretTank.h"
#include "platform/GameObject.h"

namespace boss_parts {

// A copy of the values at the moment of reading. It does not follow the part, so read again after
// a hit.
template <class Boss>
struct PartView {
    int health = 0;
    typename Boss::Part kind{};
    gw::WingSide side = gw::WingSide::None;
    bool dead = false;
};

template <class Boss, class... Members>
std::optional<PartView<Boss>> ViewOfAny(const platform::GameObject& object) {
    std::optional<PartView<Boss>> view;
    // Called once per class in the list. After the first match the later calls return early, so
    // the order of the list decides if an object carries more than one.
    auto read = [&]<class Member>() {
        const auto* part = object.GetComponent<Member>();
        if (part == nullptr || view) return;
        const auto id = part->Identity();
        view = PartView<Boss>{.health = part->health, .kind = id.kind, .side = id.side, .dead = part->dead()};
    };
    (read.template operator()<Members>(), ...);
    if (const auto* standIn = object.GetComponent<gw::BossPartStandIn<Boss>>(); standIn != nullptr && !view) {
        gw::WingSide side = gw::WingSide::None;
        // The side counts only for kinds that belong on a wing. Without this test a part in the
        // middle, with leftWing false, would be reported as Right.
        if (standIn->kindValues().wing) side = standIn->leftWing ? gw::WingSide::Left : gw::WingSide::Right;
        view = PartView<Boss>{.health = standIn->health, .kind = standIn->kind, .side = side, .dead = standIn->dead()};
    }
    return view;
}

// The boss is passed for its type alone, to select the overload; its value is not read.
inline std::optional<PartView<gw::BossPlane>> ViewOf(const gw::BossPlane&, const platform::GameObject& part) {
    return ViewOfAny<gw::BossPlane, gw::SmallWingTurret, gw::WingTurret, gw::TailGun, gw::WingLaserGun,
                     gw::MainGun>(part);
}
inline std::optional<PartView<gw::BossShip>> ViewOf(const gw::BossShip&, const platform::GameObject& part) {
    return ViewOfAny<gw::BossShip, gw::BottomTurret, gw::MiddleTurret, gw::TopTurret, gw::BottomLaserGun,
                     gw::MiddleLaserGun, gw::ShipMainGun>(part);
}
inline std::optional<PartView<gw::BossTank>> ViewOf(const gw::BossTank&, const platform::GameObject& part) {
    return ViewOfAny<gw::BossTank, gw::BottomTurretTank, gw::MiddleTurretTank, gw::TopTurretTank, gw::LaserGunTank,
                     gw::CannonTank, gw::TankMainGun>(part);
}

}  // namespace boss_parts
