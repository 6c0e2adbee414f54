#pragma once

#include <array>
#include <span>
#include <string_view>

namespace content {

// How a boss family's content is written down: for each grade the template
// values and the part list in wave order, and the family's looks and clips.
// PlaneTable.h, ShipTable.h and TankTable.h hold one each.

enum class PartSide { Middle, Left, Right };

// One part of a grade's list: its kind, the side it sits on, where it hangs
// below the boss's root and where it sits there. A doubled kind has one part
// on each side; a wing part's side is the wing it counts toward.
template <class Family>
struct BossPartPlace {
    typename Family::Part kind;
    PartSide side = PartSide::Middle;
    std::string_view holder;
    std::string_view name;
    float x = 0.0f;
    float y = 0.0f;
};

template <class Family>
struct BossGradeValues {
    int level;
    int availableTerrainType;  // -1 any; otherwise a kind the bridges lead to
    float bgMovingSpeed;       // the scroll it fights at
    typename Family::PartHealths healths;
    std::span<const BossPartPlace<Family>> parts;
};

// The looks and clips of a family's templates.
struct BossLookValues {
    std::string_view arrivalClip;  // the animated child's default clip
    float arrivalLength;           // seconds; "Ready" opens fire at its end
    float arrivalDrop;             // it comes down from this far above its place
    bool planeSoundEvents;         // the clip plays the plane's arrival and movement sounds
    float movementLength;          // the queued movement clip, a loop
    float movementSway;            // side to side, each way
    float deathLength;             // the death clip, 0 for a family without one
    float deathShrink;             // the scale it ends the death clip at
    float spriteSize;              // every sprite of the tint list
    float bodySize;                // the first sprite of the list, its body
    float partSize;                // a stand-in part's sprite and collider
    float mainGunSize;
    std::string_view partSprite;
};

template <class Family>
struct BossFamilyContent {
    BossLookValues look;
    std::array<BossGradeValues<Family>, 3> grades;
};

}  // namespace content
