/*
 * Registers a builder under a resource path for each grade of the plane, ship and tank bosses; a
 * builder turns the family's table values into a boss on the root object it is given. BuildBoss
 * works in a fixed order: the animated child with its clips, the tinted looks, the controller with
 * its grade values, then the parts, which are handed that controller and land in its turret list
 * for the grade. Last, Problems reads the finished boss back and its findings are logged.
 * BossTemplateProblems runs the same check on a boss that is already built.
 */
#include "content/bosses/BossTemplates.h"

#include <memory>
#include <optional>
#include <string>

#include "bosses/BossPartStandIn.h"
#include "bosses/BossReady.h"
#include "bosses/BossTemplateCheck.h"
#include "bosses/plane/BossPlane.h"
#include "bosses/ship/BossShip.h"
#include "bosses/tank/BossTank.h"
#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/bosses/BossGunParts.h"
#include "content/bosses/BossTable.h"
#include "content/bosses/MainGunParts.h"
#include "content/bosses/PlaneTable.h"
#include "content/bosses/ShipTable.h"
#include "content/bosses/TankTable.h"
#include "content/canvas/Panels.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/BoxCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;

namespace {

// Searched for anywhere in a look's joined holder and sprite path, with case, so a holder with
// this word in its name also hides the sprites listed under it.
constexpr std::string_view kDamagedMark = "Damaged";

// The primary template has no definition, so a controller type without a specialization stops the
// build instead of picking up another family's table.
template <class Boss>
struct FamilyOf;
template <>
struct FamilyOf<gw::BossPlane> {
    static constexpr const BossFamilyContent<gw::PlaneFamily>& content = kPlaneBoss;
};
template <>
struct FamilyOf<gw::BossShip> {
    static constexpr const BossFamilyContent<gw::ShipFamily>& content = kShipBoss;
};
template <>
struct FamilyOf<gw::BossTank> {
    static constexpr const BossFamilyContent<gw::TankFamily>& content = kTankBoss;
};

// It comes down onto its place above the camera; "Ready" at the end opens fire.
std::shared_ptr<const AnimationClip> ArrivalClip(const BossLookValues& look) {
    auto clip = std::make_shared<AnimationClip>(std::string(look.arrivalClip), look.arrivalLength);
    // The height falls evenly from arrivalDrop to 0: a drop of 6 over 2 seconds leaves 3 to go
    // after 1 second. It ends at 0 because the movement clip drives x alone and leaves the height
    // as it finds it.
    clip->Animate("", AnimatedProperty::PositionY,
                  AnimationCurve::Line(0.0f, look.arrivalDrop, look.arrivalLength, 0.0f));
    if (look.planeSoundEvents) {
        clip->AddEvent(0.0f, gw::BossReady::kBossPlaneArrival)
            .AddEvent(look.arrivalLength, gw::BossReady::kBossPlaneMovement);
    }
    clip->AddEvent(look.arrivalLength, gw::BossReady::kReady);
    return clip;
}

// Side to side, over and over, while it fights.
std::shared_ptr<const AnimationClip> MovementClip(const char* name, const BossLookValues& look) {
    auto clip = std::make_shared<AnimationClip>(name, look.movementLength, platform::WrapMode::Loop);
    // The sway is cut into four equal legs. With a length of 4 and a sway of 1 the keys are 0 at
    // 0, 1 at 1, 0 at 2, -1 at 3 and 0 at 4. The first and last values must match, or the loop
    // would jump at each turn.
    const float quarter = look.movementLength / 4.0f;
    clip->Animate("", AnimatedProperty::PositionX,
                  AnimationCurve{{0.0f, 0.0f},
                                 {quarter, look.movementSway},
                                 {2.0f * quarter, 0.0f},
                                 {3.0f * quarter, -look.movementSway},
                                 {look.movementLength, 0.0f}});
    return clip;
}

// It shrinks away until the warp zone opens.
std::shared_ptr<const AnimationClip> DeathClip(const BossLookValues& look) {
    auto clip = std::make_shared<AnimationClip>(gw::BossNames::kDeathClip, look.deathLength);
    // One curve drives both axes, so the boss keeps its proportions on the way from full size to
    // deathShrink.
    const AnimationCurve shrink = AnimationCurve::Line(0.0f, 1.0f, look.deathLength, look.deathShrink);
    clip->Animate("", AnimatedProperty::ScaleX, shrink).Animate("", AnimatedProperty::ScaleY, shrink);
    clip->AddEvent(0.0f, gw::BossReady::kStopPlaneMovementSound);
    return clip;
}

template <class Boss>
void BuildAnimatedChild(GameObject& root, const BossLookValues& look) {
    GameObject& animated = root.world().Create(std::string(kBossAnimatedName), &root.transform());
    auto& clips = animated.AddComponent<platform::Animation>();
    clips.playAutomatically = false;  // the arrival plays once the boss is in place
    clips.SetClip(ArrivalClip(look));
    clips.AddClip(MovementClip(Boss::Descriptor::kMovementClip, look));
    // A deathLength of 0 marks a family without a death clip; nothing is added under that name.
    if (look.deathLength > 0.0f) clips.AddClip(DeathClip(look));
    animated.AddComponent<gw::BossReady>();
}

// The sprites the tint colours; the damaged looks are off until a part's death shows them.
template <class Boss>
void BuildLooks(GameObject& root, const BossLookValues& look) {
    bool first = true;
    for (const gw::TintPath& path : Boss::Descriptor::kTint) {
        GameObject& sprite = AddPath(root.transform(), std::string(path.holder) + "/" + std::string(path.sprite));
        // An object that already carries a renderer keeps its first look, so a path listed twice
        // is drawn once. The skip also leaves `first` as it was: the body size goes to the first
        // sprite really drawn.
        if (sprite.GetComponent<platform::SpriteRenderer>() != nullptr) continue;
        auto& drawn = AddSprite(sprite, path.sprite, first ? look.bodySize : look.spriteSize);
        const std::string full = std::string(path.holder) + "/" + std::string(path.sprite);
        // The renderer is switched off, not the object, so the object can still be found by its
        // path.
        if (full.find(kDamagedMark) != std::string::npos) drawn.SetEnabled(false);
        first = false;
    }
    GameObject& lit = root.world().Create(gw::BossNames::kDamageSprite, &root.transform());
    AddSprite(lit, gw::BossNames::kDamageSprite, look.bodySize).SetEnabled(false);
}

template <class Boss>
std::vector<platform::Ref<GameObject>>& ListOf(Boss& boss, int level) {
    // Hands out the boss's own list by reference, so what BuildParts appends stays with the
    // controller. Any level other than 1 or 2 ends up in the third list.
    if (level == 1) return boss.TurretsLevel1;
    if (level == 2) return boss.TurretsLevel2;
    return boss.TurretsLevel3;
}

template <class Boss>
void BuildParts(GameObject& root, Boss& boss, const BossLookValues& look,
                const BossGradeValues<typename Boss::Descriptor>& grade) {
    // Each place adds exactly one entry, whichever way its part is built, so the list keeps the
    // wave order of the table.
    std::vector<platform::Ref<GameObject>>& list = ListOf(boss, grade.level);
    for (const BossPartPlace<typename Boss::Descriptor>& place : grade.parts) {
        // The turrets and laser guns are built whole, the main gun below.
        if (GameObject* gun = BuildBossGunPart(root, boss, place)) {
            list.emplace_back(*gun);
            continue;
        }
        GameObject& holder = AddPath(root.transform(), place.holder);
        GameObject& part = root.world().Create(std::string(place.name), &holder.transform());
        part.transform().SetLocalPosition({place.x, place.y, 0.0f});
        part.layer = LayerIndex(kLayerEnemyPlane);
        // The kind's number is used as an index, so the Part enum and the descriptor's kParts must
        // stay in the same order. A kind of the third wave is the main gun.
        const bool mainGun = Boss::Descriptor::kParts[static_cast<std::size_t>(place.kind)].wave == gw::BossWave::Third;
        const float size = mainGun ? look.mainGunSize : look.partSize;
        list.emplace_back(part);
        if (mainGun) {
            BuildMainGun(part, boss, grade.level, size);
            continue;
        }
        AddSprite(part, look.partSprite, size);
        // Off until the boss opens the part's wave.
        AddBoxTrigger(part, {size, size}).SetEnabled(false);
        auto& standIn = part.AddComponent<gw::BossPartStandIn<Boss>>();
        standIn.boss = boss;
        standIn.kind = place.kind;
        // False for a middle part as well as for a right one; Problems therefore asks whether the
        // kind belongs to a wing before it reads this.
        standIn.leftWing = place.side == PartSide::Left;
    }
}

template <class Boss>
std::vector<std::string> Problems(const Boss& boss) {
    using Part = typename Boss::Part;
    return gw::CheckBossTemplate(boss, [&boss](const GameObject& part) -> std::optional<gw::PartIdentity<Part>> {
        if (auto gun = IdentifyBossGunPart(boss, part)) return gun;
        if (const auto* mainGun = part.GetComponent<typename MainGunOf<Boss>::type>()) return mainGun->Identity();
        const auto* standIn = part.GetComponent<gw::BossPartStandIn<Boss>>();
        if (standIn == nullptr) return std::nullopt;
        gw::WingSide side = gw::WingSide::None;
        if (standIn->kindValues().wing) side = standIn->leftWing ? gw::WingSide::Left : gw::WingSide::Right;
        return gw::PartIdentity<Part>{standIn->kind, side};
    });
}

template <class Boss>
void BuildBoss(GameObject& root, const BossGradeValues<typename Boss::Descriptor>& grade) {
    const BossLookValues& look = FamilyOf<Boss>::content.look;
    // The animated child first: the boss finds it as its first child.
    BuildAnimatedChild<Boss>(root, look);
    BuildLooks<Boss>(root, look);

    auto& boss = root.AddComponent<Boss>();
    boss.availableTerrainType = grade.availableTerrainType;
    boss.bgMovingSpeed = grade.bgMovingSpeed;
    boss.bossLevel = grade.level;
    // Assigns just the health fields the controller takes from PartHealths; the values set above
    // stay untouched.
    static_cast<typename Boss::Descriptor::PartHealths&>(boss) = grade.healths;
    BuildParts(root, boss, look, grade);

    // A problem is reported but does not stop the build: the boss stays on the root as it is.
    for (const std::string& problem : Problems(boss)) {
        platform::Log::Error("boss template \"" + root.name + "\": " + problem);
    }
}

template <class Boss>
void RegisterFamily(platform::Engine& engine) {
    // `grade` must stay a reference: the builder captures it and runs later, so it has to point
    // into the static table and not at a loop copy that is gone by then.
    for (const auto& grade : FamilyOf<Boss>::content.grades) {
        const std::string path = gw::BossTemplatePath(gw::ValuesOf(Boss::Descriptor::kind), grade.level);
        engine.resources().Add(path, [&grade](GameObject& root) { BuildBoss<Boss>(root, grade); });
    }
}

}  // namespace

void RegisterBossTemplates(platform::Engine& engine) {
    RegisterFamily<gw::BossPlane>(engine);
    RegisterFamily<gw::BossShip>(engine);
    RegisterFamily<gw::BossTank>(engine);
}

std::vector<std::string> BossTemplateProblems(const GameObject& root) {
    // A new family needs a branch here as well as its registration above, or its templates would
    // come back with an empty list.
    if (const auto* plane = root.GetComponent<gw::BossPlane>()) return Problems(*plane);
    if (const auto* ship = root.GetComponent<gw::BossShip>()) return Problems(*ship);
    if (const auto* tank = root.GetComponent<gw::BossTank>()) return Problems(*tank);
    return {};
}

}  // namespace content
