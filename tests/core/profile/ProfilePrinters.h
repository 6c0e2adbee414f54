#pragma once

// The profile's records as test cases show them: the values in record order.
// Cases that carry a record print it through these from their own PrintTo.

#include <ostream>

#include "core/profile/SaveStrings.h"

namespace profile_print {

inline void Levels(const gw::UpgradeLevels& l, std::ostream& os) {
    os << "levels " << l.healthLvl << ' ' << l.armorLvl << ' ' << l.mainGunLvl << ' ' << l.wingGunLvl << ' '
       << l.sideGunLvl << ' ' << l.magnetLvl << ' ' << l.shieldLvl << ' ' << l.doubleStarsLvl << ' ' << l.laserLvl
       << ' ' << l.teslaLvl << ' ' << l.bladesLvl << ' ' << l.bombLvl;
}

inline void Purse(const gw::Purse& p, std::ostream& os) {
    os << "stars " << p.stars << " best " << p.highScore << " charges " << p.laser << ' ' << p.tesla << ' '
       << p.blades << ' ' << p.bomb;
}

}  // namespace profile_print
