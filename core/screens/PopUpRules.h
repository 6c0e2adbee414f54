#pragma once

#include <array>

namespace gw {

class PlaneManager;

// The rules of the in-run pop-ups, free of any scene, and the weapon screen's
// slots as content builds them.

// The price of keeping playing after the plane's first loss, from the pieces
// passed in this stage and the stage number: int(2t² + 5t + 50s²), summed in
// single precision in that order. Held within int: a run long enough to pass
// the top of int pays the top of int, never a negative price.
int KeepPlayingPrice(int terrainsPassed, int currentStage);

// One of the four super weapons as the weapon screen sees it: its holder and
// texts, and where the profile keeps its charges, price and hangar level.
struct WeaponSlot {
    const char* holder;
    const char* numberText;
    const char* priceText;
    int* number;
    const int* price;
    const int* level;
    void (PlaneManager::*start)();
    bool alsoUpgradeSound;  // the laser also plays the upgrade sound once started
};
enum class WeaponKind { Tesla, Laser, Blades, Bomb };
inline constexpr std::array<WeaponKind, 4> kWeaponKinds{WeaponKind::Tesla, WeaponKind::Laser, WeaponKind::Blades,
                                                        WeaponKind::Bomb};
WeaponSlot SlotOf(WeaponKind kind);

}  // namespace gw
