/*
 * Translates between a part's kind and its object in both directions. When a template is built, a
 * switch for each boss family sends the place to the builder of its kind; when a template is
 * checked, the listed object is asked for each component of that family until one tells its kind
 * and side. The two directions have to stay in step: a new kind needs its case in the switch and,
 * if it has a new component, an entry in that family's identify list.
 */
#include "content/bosses/BossGunParts.h"

#include "bosses/plane/SmallWingTurret.h"
#include "bosses/plane/TailGun.h"
#include "bosses/plane/WingLaserGun.h"
#include "bosses/plane/WingTurret.h"
#include "bosses/ship/BottomLaserGun.h"
#include "bosses/ship/BottomTurret.h"
#include "bosses/ship/MiddleLaserGun.h"
#include "bosses/ship/MiddleTurret.h"
#include "bosses/ship/TopTurret.h"
#include "bosses/tank/BottomTurretTank.h"
#include "bosses/tank/CannonTank.h"
#include "bosses/tank/LaserGunTank.h"
#include "bosses/tank/MiddleTurretTank.h"
#include "bosses/tank/TopTurretTank.h"
#include "content/bosses/BossGunBuilders.h"
#include "platform/GameObject.h"

namespace content {

using platform::GameObject;

namespace {

// The first of `Parts` that `part` carries, as its kind and side.
template <class Part, class... Parts>
std::optional<gw::PartIdentity<Part>> IdentityOf(const GameObject& part) {
    // Stays empty when the object carries none of the listed components, which is how a main gun
    // or a foreign object comes out.
    std::optional<gw::PartIdentity<Part>> found;
    auto identify = [&]<class Member>() {
        // The `!found` test keeps the first match, so the order of the list decides if an object
        // carries two of the components. The lookup is on the given object itself, so a builder
        // must return the one that holds the component.
        if (const auto* member = part.GetComponent<Member>(); member != nullptr && !found) found = member->Identity();
    };
    (identify.template operator()<Parts>(), ...);
    return found;
}

}  // namespace

// The boss's type picks the overload, so a place of one family cannot reach another family's
// builders.
GameObject* BuildBossGunPart(GameObject& root, gw::BossPlane& boss, const BossPartPlace<gw::PlaneFamily>& place) {
    using Part = gw::PlaneFamily::Part;
    switch (place.kind) {
        case Part::SmallWingTurret: return &boss_guns::BuildSmallWingTurret(root, boss, place);
        case Part::TailGun: return &boss_guns::BuildTailGun(root, boss, place);
        // Both sizes share one builder, which receives the kind inside `place`.
        case Part::WingTurretSmall:
        case Part::WingTurretLarge: return &boss_guns::BuildWingTurret(root, boss, place);
        case Part::WingLaserGunSmall:
        case Part::WingLaserGunLarge: return &boss_guns::BuildWingLaserGun(root, boss, place);
        // Named instead of left to a default, so a compiler that checks switches over enums can
        // point out a new kind without a case.
        case Part::MainGun: break;
    }
    // Reached by the main gun, and by a value outside the enum.
    return nullptr;
}

GameObject* BuildBossGunPart(GameObject& root, gw::BossShip& boss, const BossPartPlace<gw::ShipFamily>& place) {
    using Part = gw::ShipFamily::Part;
    switch (place.kind) {
        case Part::BottomLaserGun: return &boss_guns::BuildBottomLaserGun(root, boss, place);
        case Part::BottomTurret: return &boss_guns::BuildBottomTurret(root, boss, place);
        case Part::MiddleTurret: return &boss_guns::BuildMiddleTurret(root, boss, place);
        case Part::TopTurret: return &boss_guns::BuildTopTurret(root, boss, place);
        case Part::MiddleLaserGun: return &boss_guns::BuildMiddleLaserGun(root, boss, place);
        case Part::MainGun: break;
    }
    return nullptr;
}

GameObject* BuildBossGunPart(GameObject& root, gw::BossTank& boss, const BossPartPlace<gw::TankFamily>& place) {
    using Part = gw::TankFamily::Part;
    switch (place.kind) {
        case Part::Cannon: return &boss_guns::BuildCannonTank(root, boss, place);
        case Part::BottomTurret: return &boss_guns::BuildBottomTurretTank(root, boss, place);
        case Part::MiddleTurret: return &boss_guns::BuildMiddleTurretTank(root, boss, place);
        case Part::TopTurret: return &boss_guns::BuildTopTurretTank(root, boss, place);
        case Part::LaserGun: return &boss_guns::BuildLaserGunTank(root, boss, place);
        case Part::MainGun: break;
    }
    return nullptr;
}

// The boss is unnamed because only its type is used, to choose the family's component list.
std::optional<gw::PartIdentity<gw::PlaneFamily::Part>> IdentifyBossGunPart(const gw::BossPlane&,
                                                                           const GameObject& part) {
    // Four components stand for six kinds, since WingTurret and WingLaserGun each come in two
    // sizes; their Identity() has to tell which.
    return IdentityOf<gw::PlaneFamily::Part, gw::SmallWingTurret, gw::TailGun, gw::WingTurret, gw::WingLaserGun>(part);
}

std::optional<gw::PartIdentity<gw::ShipFamily::Part>> IdentifyBossGunPart(const gw::BossShip&, const GameObject& part) {
    // Here each of the five built kinds has a component of its own.
    return IdentityOf<gw::ShipFamily::Part, gw::BottomTurret, gw::BottomLaserGun, gw::MiddleTurret, gw::TopTurret,
                      gw::MiddleLaserGun>(part);
}

std::optional<gw::PartIdentity<gw::TankFamily::Part>> IdentifyBossGunPart(const gw::BossTank&, const GameObject& part) {
    // One component for each built kind again, the cannon included.
    return IdentityOf<gw::TankFamily::Part, gw::CannonTank, gw::BottomTurretTank, gw::MiddleTurretTank,
                      gw::TopTurretTank, gw::LaserGunTank>(part);
}

}  // namespace content
