/*
 * Registers one builder per entry of kShotPools, so a pool's objects are made only when its
 * builder runs. A builder picks the straight or the side layout by gun and fills the pool with
 * numbered shots, all parked at the same waiting place. Each shot carries a moving component and a
 * left and a right side made by AddShot, where a holder plays the launch clip and the part below
 * it does the damage. All holders share a single launch clip.
 */
#include "content/plane/ShotPools.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "core/weapons/Bullet.h"
#include "core/weapons/MainGunDamage.h"
#include "core/weapons/SideBullet.h"
#include "core/weapons/SideGunDamage.h"
#include "core/weapons/WingGunDamage.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

using platform::GameObject;
using platform::Transform;

namespace {

// The muzzle flash of a shot: it grows to full length as it leaves.
std::shared_ptr<const platform::AnimationClip> LaunchClip() {
    static const auto clip = [] {
        auto made = std::make_shared<platform::AnimationClip>(kShotLaunchClip, kShotLaunchClipLength);
        // The empty path animates the holder itself, and the part below follows its scale: a shot
        // 0.8 long starts at 0.8 * 0.3 = 0.24 and reaches full length after 0.08 s.
        made->Animate("", platform::AnimatedProperty::ScaleY,
                      platform::AnimationCurve::Line(0.0f, 0.3f, kShotLaunchClipLength, 1.0f));
        return std::shared_ptr<const platform::AnimationClip>(std::move(made));
    }();
    return clip;
}

// One side of a pair: the holder with the launch clip, and below it the part
// that touches enemies (switched off by a hit, on again at the pool).
template <class Marker>
GameObject& AddShot(Transform& shot, std::string holderName, std::string partName, float x,
                    const ShotPoolEntry& entry, const char* tag) {
    GameObject& holder = AddChild(shot, std::move(holderName));
    holder.transform().SetLocalPosition({x, 0.0f, 0.0f});
    auto& animation = holder.AddComponent<platform::Animation>();
    animation.playAutomatically = false;  // the gun plays it at launch
    animation.SetClip(LaunchClip());

    GameObject& part = AddChild(holder.transform(), std::move(partName));
    part.tag = tag;
    part.layer = LayerIndex(kLayerPlayerShot);
    // Trigger and sprite get the same size, so what is seen is what hits.
    AddBoxTrigger(part, {entry.width, entry.length});
    AddSprite(part, tag, {entry.width, entry.length});
    part.AddComponent<Marker>();
    return holder;
}

// The two sides sit at -spread and +spread: a spread of 0.2 puts them 0.4 apart, and the spread of
// 0 at main level 0 puts both on the same spot.
void BuildStraightPool(GameObject& pool, const ShotPoolEntry& entry, int shots, const char* tag, bool main) {
    for (int i = 0; i < shots; ++i) {
        GameObject& shot = AddChild(pool.transform(), "Bullet" + std::to_string(i));
        shot.transform().SetLocalPosition(gw::Bullet::kWaitingPlace);
        shot.AddComponent<gw::Bullet>();
        // The damage component is a template argument and must be known at compile time, so the
        // runtime flag has to choose between two sets of calls.
        if (main) {
            AddShot<gw::MainGunDamage>(shot.transform(), "Left", "Shot", -entry.spread, entry, tag);
            AddShot<gw::MainGunDamage>(shot.transform(), "Right", "Shot", entry.spread, entry, tag);
        } else {
            AddShot<gw::WingGunDamage>(shot.transform(), "Left", "Shot", -entry.spread, entry, tag);
            AddShot<gw::WingGunDamage>(shot.transform(), "Right", "Shot", entry.spread, entry, tag);
        }
    }
}

void BuildSidePool(GameObject& pool, const ShotPoolEntry& entry) {
    for (int i = 0; i < kSidePoolShots; ++i) {
        GameObject& shot = AddChild(pool.transform(), "SideBullet" + std::to_string(i));
        shot.transform().SetLocalPosition(gw::Bullet::kWaitingPlace);
        // The angle belongs to the whole pair, so it is set on the shot and not on either side.
        shot.AddComponent<gw::SideBullet>().angle = entry.angle;
        // Side holders take their x from SideBullet's own constants; `spread` plays no part for
        // this gun.
        AddShot<gw::SideGunDamage>(shot.transform(), "LeftHolder", gw::SideBullet::kLeftShot,
                                   gw::SideBullet::kLeftHolderPlace.x, entry, gw::kTagSideBullet);
        AddShot<gw::SideGunDamage>(shot.transform(), "RightHolder", gw::SideBullet::kRightShot,
                                   gw::SideBullet::kRightHolderPlace.x, entry, gw::kTagSideBullet);
    }
}

void BuildPool(GameObject& pool, const ShotPoolEntry& entry) {
    switch (entry.gun) {
        case gw::Gun::Main: BuildStraightPool(pool, entry, kMainPoolShots, gw::kTagPlayerBullet, true); break;
        case gw::Gun::Wing: BuildStraightPool(pool, entry, kWingPoolShots, gw::kTagWingBullet, false); break;
        case gw::Gun::Side: BuildSidePool(pool, entry); break;
    }
}

}  // namespace

void RegisterShotPools(platform::Engine& engine) {
    for (const ShotPoolEntry& entry : kShotPools) {
        const std::optional<std::string> path = gw::ShotPoolPath(entry.gun, entry.level);
        // A gun and level without a path gets no template and is passed over.
        if (!path) continue;
        // The entry is captured by value, so the builder does not depend on the loop variable when
        // it runs later.
        engine.resources().Add(*path, [entry](GameObject& pool) { BuildPool(pool, entry); });
    }
}

}  // namespace content
