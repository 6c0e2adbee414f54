/*
 * Assembles enemies from table entries, along with the bullet pool and sprite carriers a stage
 * scene needs. The BuildEnemy overloads all end in the one that takes an EnemyBuild, which makes
 * the enemy object below a holder and puts the death clip on the holder's animation. That clip
 * reaches the enemy by its object name, so the name used to create the object and the path in the
 * clip must stay the same. RegisterEnemies offers the same construction as templates, with each
 * template's root as the holder.
 */
#include "content/enemies/Enemies.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDamage.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

using gw::Enemy;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;
using platform::Transform;
using platform::World;

namespace {

constexpr const char* kEnemyBulletName = "EnemyBullet";
constexpr const char* kEnemyBulletSprite = "EnemyBullet";
constexpr const char* kSpriteCarriersName = "EnemySprites";
constexpr const char* kRotorClip = "HelicopterRotor";
// The component name the death clip's Enabled curve addresses; it has to match the trigger
// BuildEnemy adds.
constexpr const char* kCollider = "CircleCollider2D";

// The enemy goes out of contact at once, swells and is gone by the end.
std::shared_ptr<const AnimationClip> DeathClip(const std::string& enemyPath,
                                               const std::vector<AnimationClip::Event>& events) {
    const float length = kEnemyScene.deathClipLength;
    auto clip = std::make_shared<AnimationClip>(Enemy::kDeathClip, length);
    // Grows evenly from normal size to deathSwell over the whole clip, on both axes.
    const AnimationCurve swell = AnimationCurve::Line(0.0f, 1.0f, length, kEnemyScene.deathSwell);
    // The single key at time 0 switches the collider off from the first moment. The Active curve
    // holds 1 until the clip's end and then drops to 0, which switches off the enemy but not the
    // holder that is playing the clip.
    clip->Animate(enemyPath, AnimatedProperty::Enabled, AnimationCurve::Steps({{0.0f, 0.0f}}), kCollider)
        .Animate(enemyPath, AnimatedProperty::ScaleX, swell)
        .Animate(enemyPath, AnimatedProperty::ScaleY, swell)
        .Animate(enemyPath, AnimatedProperty::Active, AnimationCurve::Steps({{0.0f, 1.0f}, {length, 0.0f}}));
    for (const AnimationClip::Event& event : events) clip->AddEvent(event.time, event.method, event.arg);
    return clip;
}

void GiveDeathClip(GameObject& holder, const std::string& enemyPath, const std::vector<AnimationClip::Event>& events) {
    // A holder that already has its flight animation keeps it and gains one more clip. Automatic
    // play is turned off only on an animation added here, so an existing one keeps its own
    // setting.
    auto* animation = holder.GetComponent<platform::Animation>();
    if (animation == nullptr) {
        animation = &holder.AddComponent<platform::Animation>();
        animation->playAutomatically = false;  // plays only when the enemy dies
    }
    animation->AddClip(DeathClip(enemyPath, events));
}

// The sub-kind is a plain number whose meaning depends on the type: the same 1 becomes an AirBasic
// value for one type and a GroundAndWaterStatic value for another. Only the field that belongs to
// the type is written. A new enemy type needs its own case here.
void SetKind(Enemy& enemy, const EnemyTemplate& entry) {
    enemy.HasGun = entry.hasGun;
    enemy.TypeOfEnemy = entry.type;
    switch (entry.type) {
        case EnemyType::AirBasic: enemy.AirBasicReference = static_cast<Enemy::AirBasic>(entry.subKind); break;
        case EnemyType::AirIntermediate:
            enemy.AirIntermediateReference = static_cast<Enemy::AirIntermediate>(entry.subKind);
            break;
        case EnemyType::AirAdvanced: enemy.AirAdvancedReference = static_cast<Enemy::AirAdvanced>(entry.subKind); break;
        case EnemyType::GroundAndWaterStatic:
            enemy.GroundAndWaterStaticReference = static_cast<Enemy::GroundAndWaterStatic>(entry.subKind);
            break;
        case EnemyType::GroundAndWaterMobile:
            enemy.GroundAndWaterMobileReference = static_cast<Enemy::GroundAndWaterMobile>(entry.subKind);
            break;
    }
}

}  // namespace

Enemy& BuildEnemy(World& world, Transform& holder, const EnemyTemplate& entry) {
    return BuildEnemy(world, holder, entry, EnemyBuild{});
}

Enemy& BuildEnemy(World& world, Transform& holder, const EnemyTemplate& entry, const EnemyBuild& build) {
    // An empty objectName falls back to the entry's name. The result also decides the rotor sound
    // and the death clip's path.
    const std::string name(build.objectName.empty() ? entry.name : build.objectName);
    GameObject& object = world.Create(name, &holder);
    object.tag = platform::Name(gw::kTagEnemy);
    object.layer = LayerIndex(kLayerEnemyPlane);

    AddSprite(object, entry.sprite, entry.size);
    // The radius is a share of the sprite's size, so contact grows with the picture.
    AddCircleTrigger(object, entry.size * kEnemyScene.colliderShare);
    // The test reads the final object name, so a layout that renames a helicopter must keep the
    // mark in the new name for it to have its sound.
    if (name.find(Enemy::kHelicopterMark) != std::string::npos) {
        auto& rotor = object.AddComponent<platform::AudioSource>();
        rotor.clip = platform::AudioClip::Create(kRotorClip, kEnemyScene.rotorLoopLength);
        rotor.loop = true;
        rotor.playOnAwake = false;  // starts when the helicopter comes into view
    }
    auto& enemy = object.AddComponent<Enemy>();
    SetKind(enemy, entry);

    world.Create(Enemy::kGunlessPoolChild, &object.transform());
    GameObject& hit = world.Create(Enemy::kHitChild, &object.transform());
    // As large as the body, so the flash covers it. Only the renderer is off; the object itself
    // stays active.
    AddSprite(hit, gw::kHitSprites[0], entry.size).SetEnabled(false);

    // The enemy sits directly below the holder, so its bare name is the full path for the clip.
    GiveDeathClip(holder.gameObject(), name, build.deathEvents);
    return enemy;
}

Enemy* BuildEnemy(World& world, Transform& holder, EnemyType type, int subKind) {
    const EnemyTemplate* entry = FindEnemyTemplate(type, subKind);
    // An unknown pair returns null before anything is created.
    return entry != nullptr ? &BuildEnemy(world, holder, *entry) : nullptr;
}

GameObject& BuildEnemyBulletPool(World& world) {
    GameObject& pool = world.Create(Enemy::kBulletPoolObject);
    pool.transform().SetLocalPosition(kEnemyScene.poolPosition);
    for (int i = 0; i < kEnemyScene.bulletPoolSize; ++i) {
        GameObject& bullet = world.Create(kEnemyBulletName, &pool.transform());
        bullet.layer = LayerIndex(kLayerEnemyBullet);
        AddSprite(bullet, kEnemyBulletSprite, kEnemyScene.bulletSize);
        AddCircleTrigger(bullet, kEnemyScene.bulletRadius);
        auto& shot = bullet.AddComponent<gw::EnemyBullet>();
        shot.speed = kEnemyScene.bulletSpeed;
        // The last bullet of each group of aimedEvery does not fire straight: if aimedEvery were
        // 4, those would be bullets 3, 7, 11 and so on. At 1 no bullet would fire straight, and it
        // must not be 0, since it is a divisor.
        shot.FireStraight = i % kEnemyScene.aimedEvery != kEnemyScene.aimedEvery - 1;
        bullet.AddComponent<gw::EnemyDamage>().damage = gw::EnemyShotDamage(1);
    }
    return pool;
}

GameObject& BuildEnemySpriteCarriers(World& world) {
    GameObject& carriers = world.Create(kSpriteCarriersName);
    carriers.transform().SetLocalPosition(kEnemyScene.spriteCarriersPosition);
    // Each carrier object also takes its sprite's name, so it can be told apart by either.
    for (const auto* set : {&gw::kBlueSprites, &gw::kYellowSprites, &gw::kOrangeSprites, &gw::kHitSprites}) {
        for (const char* sprite : *set) {
            // Never drawn: the wave points only read the sprite's name.
            AddSprite(world.Create(sprite, &carriers.transform()), sprite, 2.0f).SetEnabled(false);
        }
    }
    return carriers;
}

void BuildEnemySceneParts(World& world) {
    BuildEnemyBulletPool(world);
    BuildEnemySpriteCarriers(world);
}

void RegisterEnemies(platform::Engine& engine) {
    for (const EnemyTemplate& entry : kEnemyTemplates) {
        // The function keeps a reference to the table's own entry, not to a copy from the loop, so
        // it stays valid after the loop as long as the table lives.
        engine.resources().Add(std::string(kEnemyTemplateFolder) + std::string(entry.name),
                               [&entry](GameObject& root) { BuildEnemy(root.world(), root.transform(), entry); });
    }
}

}  // namespace content
