/*
 * Assembles a boss's main gun on the object it is given, one template serving plane, ship and
 * tank. The object gets an Animation first, then a child tree with the barrel hidden inside the
 * boss, then the gun component wired to those children, and last the driver that holds the two
 * weapons. Nothing moves until the arrival clip is played, which slides the barrel out and calls
 * for fire on the way.
 */
#include "content/bosses/MainGunParts.h"

#include <memory>
#include <string>

#include "bosses/weapons/MainGunFireEvent.h"
#include "content/ObjectBuilders.h"
#include "content/bosses/MainGunTable.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"

namespace content {

using platform::GameObject;

namespace {

constexpr const char* kWholeParent = "WholeParent";
constexpr const char* kBarrel = "Barrel";

// The barrel slides out of the boss; nearly out, the clip fires the volley.
std::shared_ptr<const platform::AnimationClip> ArrivalClip(std::string_view name) {
    const MainGunLookValues& v = kMainGunLook;
    auto clip = std::make_shared<platform::AnimationClip>(std::string(name), v.arrivalLength);
    // The path names the same two children that Build adds below the object holding the Animation,
    // so tree and clip have to change together.
    clip->Animate(std::string(kWholeParent) + "/" + kBarrel, platform::AnimatedProperty::PositionY,
                  platform::AnimationCurve::Line(0.0f, v.hiddenY, v.arrivalLength, 0.0f));
    // The line climbs from -1.4 to 0 in 1 s, so at 0.8 s the barrel stands at -0.28.
    clip->AddEvent(v.fireAt, gw::MainGunFireEvent::kFire);
    return clip;
}

template <class Boss>
void Build(GameObject& part, Boss& boss, int level, float size) {
    using Gun = typename MainGunOf<Boss>::type;
    const MainGunLookValues& v = kMainGunLook;

    auto& clips = part.AddComponent<platform::Animation>();
    clips.playAutomatically = false;  // the peeks play it
    clips.SetClip(ArrivalClip(Gun::kTraits.arrivalClip));

    GameObject& whole = AddChild(part.transform(), kWholeParent);
    GameObject& barrel = AddChild(whole.transform(), kBarrel);
    // This is the height of the clip's first key, so the barrel doesn't jump when the clip starts.
    barrel.transform().SetLocalPosition({0.0f, v.hiddenY, 0.0f});
    GameObject& normal = AddChild(barrel.transform(), "BodyNormal");
    AddSprite(normal, "BossMainGun", size);
    GameObject& damaged = AddChild(barrel.transform(), "BodyDamaged");
    AddSprite(damaged, "BossMainGunDamaged", size);
    damaged.SetActive(false);
    GameObject& lit = AddChild(barrel.transform(), "MainGunHit");
    // The flash keeps its object active with the renderer off, while the damaged body is switched
    // off as a whole object.
    AddSprite(lit, "BossMainGunHit", size).SetEnabled(false);
    // Off until the boss opens the third wave.
    AddBoxTrigger(part, {size, size}).SetEnabled(false);

    auto& gun = part.AddComponent<Gun>();
    gun.boss = boss;
    gun.wholeParent = whole;
    gun.bodyNormal = normal;
    gun.bodyDamaged = damaged;
    gun.mainGunHit = lit;
    // A gun whose traits ask for no explosion keeps the field as its class left it, and no blast
    // object is made.
    if (Gun::kTraits.explosion) {
        GameObject& blast = AddChild(part.transform(), "Explosion");
        AddSprite(blast, "BossMainGunExplosion", v.explosionSize);
        blast.SetActive(false);
        gun.explosion = blast;
    }

    auto& driver = part.AddComponent<gw::MainGunFireEvent>();
    driver.mainGunWeapon = platform::Resources::Load(kVolley.path);
    // The boss's kind picks the row and the level the entry in it; a ship's row, for one, holds
    // Waves, Tesla and Blades.
    const gw::UniqueKind weapon = TemplateWeapon(Boss::Descriptor::kind, level);
    driver.uniqueWeapon = platform::Resources::Load(gw::UniqueWeaponOf(weapon).path);
}

}  // namespace

void BuildMainGun(GameObject& part, gw::BossPlane& boss, int level, float size) { Build(part, boss, level, size); }
void BuildMainGun(GameObject& part, gw::BossShip& boss, int level, float size) { Build(part, boss, level, size); }
void BuildMainGun(GameObject& part, gw::BossTank& boss, int level, float size) { Build(part, boss, level, size); }

}  // namespace content
