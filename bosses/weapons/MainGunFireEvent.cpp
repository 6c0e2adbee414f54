/*
 * Fires a boss main gun's two kinds of attack as routines that copy a weapon template, start its
 * clips or children, and wait between steps. Start settles which unique weapon is used and
 * schedules SetDamage, which writes into the templates before copies are made from them.
 * FireUnique picks its course from the boss level and the weapon's name, and leaves the newest
 * copy in `gun`, where RotateLaser, Retract and DisableUnique find it. Spinning attacks are
 * steered through shared fields: `stopRotate` ends the turning, `laserRotationAngle` sets its rate
 * and `lasers` tells whether the beams still need drawing in.
 */
#include "bosses/weapons/MainGunFireEvent.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/EnemyDamage.h"
#include "platform/Animation.h"
#include "platform/AnimationState.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

using platform::GameObject;
using platform::Ref;
using platform::Routine;
using platform::Seconds;
using platform::Transform;

namespace {

const MainGunFireValues& v = kMainGunFire;

// The child at `index`, or null for a template that has fewer.
GameObject* ChildAt(const GameObject* object, int index) {
    // A null object gives null, so calls can be nested to reach a grandchild without a check at
    // each level.
    if (object == nullptr || index < 0 || index >= object->transform().childCount()) return nullptr;
    return &object->transform().GetChild(index).gameObject();
}

// A missing holder, or one without EnemyDamage, is passed over, so callers can hand in the result
// of a lookup unchecked.
void SetDamageOn(GameObject* holder, int damage) {
    if (auto* carried = holder != nullptr ? holder->GetComponent<EnemyDamage>() : nullptr) carried->damage = damage;
}

// The object that carries the damage sits at a different depth in each weapon, and the table entry
// says where: the child itself, its first child, or a path below it. A path that is not found
// gives null, and that child keeps the damage it had.
GameObject* DamageHolderIn(GameObject& child, const UniqueWeaponEntry& entry) {
    switch (entry.holder) {
        case DamageHolder::ChildsFirstChild: return ChildAt(&child, 0);
        case DamageHolder::Path: {
            Transform* found = child.transform().Find(entry.damagePath);
            return found != nullptr ? &found->gameObject() : nullptr;
        }
        case DamageHolder::Child: return &child;
        case DamageHolder::None: break;
    }
    return nullptr;
}

}  // namespace

void MainGunFireEvent::Methods(platform::MethodTable<MainGunFireEvent>& table) {
    table.Add(kSetDamage, &MainGunFireEvent::SetDamage)
        .Add(kFire, &MainGunFireEvent::Fire)
        .Add(kUniqueFire, &MainGunFireEvent::UniqueFire)
        .Add(kTurnOffLasers, &MainGunFireEvent::TurnOffLasers)
        .Add(kDisableUniqueWeapon, &MainGunFireEvent::DisableUniqueWeapon)
        .Add("FireAll", &MainGunFireEvent::FireAll)
        .Add("FireUnique", &MainGunFireEvent::FireUnique)
        .Add("RotateLaser", &MainGunFireEvent::RotateLaser)
        .Add("DisableUnique", &MainGunFireEvent::DisableUnique);
}

void MainGunFireEvent::Start() {
    if (DrawsUniqueWeapon(LevelGenerator::currentStage)) {
        // The upper bound is left out of the draw, so the result is a valid index into the table.
        const auto drawn = static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(kUniqueWeapons.size())));
        const std::string_view path = kUniqueWeapons[drawn].path;
        // The drawn weapon replaces the template's own even when the load fails; the reference is
        // then null and uniqueDisabled() reports it.
        uniqueWeapon = platform::Resources::Load(path);
        if (!uniqueWeapon) {
            platform::Log::Warning(gameObject().name + ": the unique weapon \"" + std::string(path) +
                                   "\" does not load; no unique attacks");
        }
    } else if (!uniqueWeapon) {
        platform::Log::Warning(gameObject().name + ": no unique weapon in the template; no unique attacks");
    }
    // SetDamage reads `regularDamage` when it runs, so a value set after this delay no longer
    // reaches the templates.
    Invoke(kSetDamage, v.setDamageDelay);
}

void MainGunFireEvent::SetDamage() {
    if (const GameObject* volley = mainGunWeapon.Get()) {
        // In the volley template the damage sits on the first child of each child.
        for (Transform* child : volley->transform().children()) SetDamageOn(ChildAt(&child->gameObject(), 0), regularDamage);
    }
    const GameObject* weapon = uniqueWeapon.Get();
    if (weapon == nullptr) return;
    // The kind is told by the weapon's name, so this works alike for a drawn weapon and for one
    // set in the boss template.
    const std::optional<UniqueKind> kind = DamageKindOf(weapon->name);
    if (!kind) return;  // the bombs keep their own
    uniqueDamage = UniqueDamage(*kind, LevelGenerator::currentStage);
    const UniqueWeaponEntry& entry = UniqueWeaponOf(*kind);
    for (Transform* child : weapon->transform().children()) SetDamageOn(DamageHolderIn(child->gameObject(), entry), uniqueDamage);
}

void MainGunFireEvent::Fire() {
    // Without `thirdWaveEnabled` the flag is left standing here, and calls go on being swallowed
    // until other code clears it.
    if (dontFire) {
        // On its way out for the third wave the gun fires nothing; the next call fires.
        if (thirdWaveEnabled) dontFire = false;
        return;
    }
    StartRoutine(FireAll());
}

Routine MainGunFireEvent::FireAll() {
    // The first angle is a whole number from 0 to firstAngleMax, both included. Each later volley
    // adds volleyAngleStep, so the third stands at the first angle plus two steps.
    float angle = static_cast<float>(platform::Random::Range(0, v.firstAngleMax + 1));
    for (int volley = 0; volley < numberOfAttacks; ++volley) {
        // Looked up again for each volley, as the template may have gone during the pause.
        const GameObject* weapon = mainGunWeapon.Get();
        if (weapon == nullptr) co_return;
        GameObject& copy = platform::Instantiate(*weapon, transform().position() + v.volleyOffset,
                                                 platform::Quaternion::Euler(0.0f, 0.0f, angle));
        gunRegular = copy;
        if (auto* clips = copy.GetComponent<platform::Animation>()) {
            // The speed goes on this copy's clip state before it plays, so a change of `speed`
            // takes effect from the next volley and leaves the ones in flight alone.
            if (platform::AnimationState* trajectory = clips->GetState(kVolleyClip)) trajectory->speed = speed;
            clips->Play();
        }
        SoundManager::Call(&SoundManager::Play_BossMainGunFire);
        co_await Seconds{v.volleyPause};
        angle += v.volleyAngleStep;
    }
}

void MainGunFireEvent::UniqueFire() { StartRoutine(FireUnique()); }

// Places a copy at the gun's position plus the entry's offset, unrotated, and makes it the current
// `gun`. Without a grandparent to hang it on, the copy gets no parent, just as for an entry that
// asks for none.
GameObject& MainGunFireEvent::MakeCopy(const GameObject& weapon, const UniqueWeaponEntry& placement) {
    Transform* parent = nullptr;
    if (placement.parent == CopyParent::MainGun) {
        parent = &transform();
    } else if (placement.parent == CopyParent::MainGunGrandparent) {
        Transform* up = transform().parent();
        parent = up != nullptr ? up->parent() : nullptr;
    }
    GameObject& copy = platform::Instantiate(weapon, transform().position() + placement.offset,
                                             platform::Quaternion::identity(), parent);
    gun = copy;
    return copy;
}

void MainGunFireEvent::PlayLaunchSound(GameObject& copy) const {
    auto* source = copy.GetComponent<platform::AudioSource>();
    // This plays a source directly instead of going through SoundManager::Call, so the sound
    // setting has to be tested here.
    if (source != nullptr && source->clip && SoundManager::soundOn == 1) source->Play();
}

Routine MainGunFireEvent::FireUnique() {
    const GameObject* weapon = uniqueWeapon.Get();
    if (weapon == nullptr) co_return;
    const std::optional<UniqueAttack> attack = UniqueAttackFor(bossLevel, weapon->name);
    if (!attack) co_return;  // not this level's
    // The entry lives in the static weapon table, so the reference stays good across the waits
    // below.
    const UniqueWeaponEntry& placement = PlacementOf(*attack);

    switch (*attack) {
        case UniqueAttack::Waves: {
            SoundManager::Call(&SoundManager::Play_BossUniqueAttack);
            float fan = v.wavesFirstAngle;
            for (int volley = 0; volley < numberOfAttacksUnique; ++volley) {
                weapon = uniqueWeapon.Get();
                if (weapon == nullptr) co_return;
                GameObject& copy = MakeCopy(*weapon, placement);
                // The draw gives 0 to 9, so a limit of n mirrors n + 1 copies in ten.
                if (platform::Random::Range(0, 10) <= v.wavesMirrorOdds) {
                    copy.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
                    const int children = copy.transform().childCount();
                    // The last two children are left out of the fan. With eight children, 0 to 5
                    // are turned step by step, and 6 and 7 get their own fixed angles below.
                    for (int c = 0; c < children - 2; ++c) {
                        copy.transform().GetChild(c).SetLocalEulerAngles({0.0f, 0.0f, fan});
                        fan -= v.wavesAngleStep;
                    }
                    if (GameObject* sixth = ChildAt(&copy, 6)) sixth->transform().SetLocalEulerAngles({0.0f, 0.0f, v.wavesMirroredChild6});
                    if (GameObject* seventh = ChildAt(&copy, 7)) seventh->transform().SetLocalEulerAngles({0.0f, 0.0f, v.wavesMirroredChild7});
                }
                if (auto* clips = copy.GetComponent<platform::Animation>()) clips->Play();
                co_await Seconds{v.volleyPause};
            }
            co_return;
        }
        case UniqueAttack::Rockets:
        case UniqueAttack::Blades: {
            // Held apart from `gun`, which a later attack may point at another copy while this one
            // is still launching.
            const Ref<GameObject> copy = MakeCopy(*weapon, placement);
            const bool blades = *attack == UniqueAttack::Blades;
            for (int c = 0;; ++c) {
                // The copy may be gone mid-launch (its own lifetime ran out).
                GameObject* launcher = copy.Get();
                GameObject* child = ChildAt(launcher, c);
                // Ends the launch both when the children run out and when the copy itself is gone,
                // since ChildAt gives null for either.
                if (child == nullptr) co_return;
                PlayLaunchSound(*launcher);
                if (blades) {
                    // With bladeTurn at 20 this gives -20 to 20, both included. The blade is
                    // turned before it is switched on, so it starts out on its final heading.
                    const int turn = platform::Random::Range(-v.bladeTurn, v.bladeTurn + 1);
                    child->transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(turn)});
                }
                child->SetActive(true);
                co_await Seconds{v.launchPause};
            }
        }
        case UniqueAttack::Tesla: PlayLaunchSound(MakeCopy(*weapon, placement)); co_return;
        case UniqueAttack::Bombs: MakeCopy(*weapon, placement); co_return;
        case UniqueAttack::PlainSpin:
        case UniqueAttack::ReversingSpin: {
            const bool reversing = *attack == UniqueAttack::ReversingSpin;
            lasers = kLasersOut;
            // A plain spin draws nothing and turns at whatever rate the field holds.
            if (reversing) laserRotationAngle = platform::Random::Range(v.reversingMin, v.reversingMax + 1);
            PlayLaunchSound(MakeCopy(*weapon, placement));
            // Has to be cleared before RotateLaser starts, because the last spin left it true and
            // the loop would end at once.
            stopRotate = false;
            co_await Seconds{v.spinWarmUp};
            StartRoutine(RotateLaser());
            if (reversing) {
                co_await Seconds{v.reversingHalf};
                // RotateLaser reads the field every frame, so the new sign turns the running spin
                // round without a restart. The rate is drawn afresh and may differ from the first
                // half's.
                laserRotationAngle = -platform::Random::Range(v.reversingMin, v.reversingMax + 1);
                co_await Seconds{v.reversingHalf};
            } else {
                co_await Seconds{v.plainSpinTime};
            }
            stopRotate = true;
            // If TurnOffLasers has already drawn the beams in, a second Retract would throw the
            // clips back to full length and replay them.
            if (gun && lasers != kLasersRetracted) Retract();
            co_await Seconds{v.retractTime};
            lasers = kNoLasers;
            co_return;
        }
    }
}

Routine MainGunFireEvent::RotateLaser() {
    while (!stopRotate) {
        GameObject* spinning = gun.Get();
        if (spinning == nullptr) co_return;
        // The field is a rate per second: 50 over a 0.02 second frame turns the copy by 1.
        spinning->transform().Rotate({0.0f, 0.0f, platform::Time::deltaTime() * static_cast<float>(laserRotationAngle)});
        co_await platform::NextFrame{};
    }
}

void MainGunFireEvent::Retract() {
    const GameObject* copy = gun.Get();
    if (copy == nullptr) return;
    for (Transform* child : copy->transform().children()) {
        // The launch clip sits two levels below each child of the copy. A child without that
        // object or clip is skipped and the rest still retract.
        GameObject* launched = ChildAt(ChildAt(&child->gameObject(), 0), 0);
        auto* clips = launched != nullptr ? launched->GetComponent<platform::Animation>() : nullptr;
        platform::AnimationState* launch = clips != nullptr ? clips->GetState(kLaserLaunchClip) : nullptr;
        if (launch == nullptr) continue;
        launch->SetNormalizedTime(1.0f);
        launch->speed = -1.0f;
        clips->Play(kLaserLaunchClip);
    }
}

void MainGunFireEvent::TurnOffLasers() {
    // The state moves on before the retract, so repeated calls do nothing and FireUnique knows not
    // to retract again. The spin itself runs on until FireUnique stops it.
    if (!gun || lasers != kLasersOut) return;
    lasers = kLasersRetracted;
    Retract();
}

void MainGunFireEvent::DisableUniqueWeapon() { StartRoutine(DisableUnique()); }

Routine MainGunFireEvent::DisableUnique() {
    // Keeps hold of the copy current at the call, so a newer one put in `gun` during the waits is
    // not the one switched off.
    const Ref<GameObject> copy = gun;
    if (!copy) co_return;
    const GameObject* weapon = uniqueWeapon.Get();
    if (weapon != nullptr && DamageKindOf(weapon->name) == UniqueKind::Rockets) {
        for (int c = 0;; ++c) {
            // The copy is asked for anew after every wait; once it is gone the nested lookup gives
            // null and the loop ends.
            GameObject* rocket = ChildAt(ChildAt(copy.Get(), c), 0);
            if (rocket == nullptr) break;
            if (auto* clips = rocket->GetComponent<platform::Animation>()) clips->Play(kRocketDeathClip);
            co_await Seconds{v.rocketDeathStep};
        }
        co_await Seconds{v.rocketsOff};
    } else {
        co_await Seconds{v.uniqueOff};
    }
    if (GameObject* left = copy.Get()) left->SetActive(false);
}

}  // namespace gw
