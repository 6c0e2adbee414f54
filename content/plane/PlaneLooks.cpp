/*
 * Hangs the plane's looks under its first child: power-up fields, damage decals and the death
 * explosion, which all start switched off, plus the animation that plays the death.
 * BuildPlaneLooks finds that child and passes it to each builder in turn; with no child it logs an
 * error and adds nothing. The builders do not look for children made earlier, so a second call on
 * the same plane would add them all again.
 */
#include "content/plane/PlaneLooks.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "core/pickups/StarDestroyer.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

using gw::PlaneManager;
using gw::TovikPlane;
using platform::AnimatedProperty;
using platform::AnimationCurve;
using platform::GameObject;
using platform::Transform;

namespace {

// The plane's own fields: they ride with it and meet only the other side.
void AddField(GameObject& object, const char* tag, float radius) {
    object.tag = tag;
    object.layer = LayerIndex(kLayerPlayer);
    AddCircleTrigger(object, radius);
}

void BuildPowerUpFields(Transform& body) {
    GameObject& shield = AddChild(body, TovikPlane::kShield);
    AddField(shield, gw::kTagShield, kPlaneLooks.shieldRadius);
    // The sprite takes a diameter, so the radius is doubled: 2.6 gives a picture 5.2 units across,
    // matching the trigger circle.
    AddSprite(shield, TovikPlane::kShield, 2.0f * kPlaneLooks.shieldRadius);
    shield.SetActive(false);

    GameObject& magnet = AddChild(body, TovikPlane::kMagnet);
    AddField(magnet, gw::kTagMagnet, kPlaneLooks.magnetRadius);
    magnet.SetActive(false);
}

void BuildDamagedLooks(Transform& body) {
    for (const char* holderName : TovikPlane::kDamagedPlaneHolders) {
        GameObject& holder = AddChild(body, holderName);
        for (std::size_t i = 0; i < kDamageDecals.size(); ++i) {
            // Numbers start at 1 while the array starts at 0, so entry 0 at (-0.9, 0.3) becomes
            // "Damage1", with a sprite name such as "DamagedPlaneLV1_1".
            const std::string number = std::to_string(i + 1);
            GameObject& decal = AddChild(holder.transform(), "Damage" + number);
            decal.transform().SetLocalPosition({kDamageDecals[i].x, kDamageDecals[i].y, -0.1f});
            AddSprite(decal, std::string(holderName) + "_" + number, kPlaneLooks.damageDecalSize);
            decal.SetActive(false);
        }
    }
}

// The clip is made on the first call and then shared by every plane, hence the pointer to const.
std::shared_ptr<const platform::AnimationClip> DeathClip() {
    static const auto clip = [] {
        auto made = std::make_shared<platform::AnimationClip>(TovikPlane::kDeathClip, kPlaneLooks.deathClipLength);
        // Active is 1 from 0 s and drops to 0 at 0.15 s, so the parts stay visible while the
        // explosion begins.
        const auto hide = AnimationCurve::Steps({{0.0f, 1.0f}, {kPlaneLooks.bodyHiddenAt, 0.0f}});
        for (const char* part : {PlaneManager::kBodyName, PlaneManager::kElipse, PlaneManager::kGunsHolder}) {
            made->Animate(part, AnimatedProperty::Active, hide);
        }
        // The last key sits at the clip's end, 1.2 s, so the explosion switches itself off again.
        made->Animate(std::string(kDeathExplosion), AnimatedProperty::Active,
                      AnimationCurve::Steps({{0.0f, 1.0f}, {kPlaneLooks.deathClipLength, 0.0f}}));
        return std::shared_ptr<const platform::AnimationClip>(std::move(made));
    }();
    return clip;
}

void BuildDeath(Transform& body) {
    GameObject& explosion = AddChild(body, std::string(kDeathExplosion));
    AddSprite(explosion, std::string(kDeathExplosion), kPlaneLooks.explosionSize);
    explosion.SetActive(false);

    // An animation already on the child is kept and its playAutomatically setting left alone.
    auto* animation = body.gameObject().GetComponent<platform::Animation>();
    if (animation == nullptr) {
        animation = &body.gameObject().AddComponent<platform::Animation>();
        animation->playAutomatically = false;  // the death plays only when the plane is destroyed
    }
    animation->AddClip(DeathClip());
}

// The flash sits two steps below `body`: the child named kBodyName, then that child's first child.
void SetHitFlash(GameObject& plane, Transform& body) {
    auto* tovik = plane.GetComponent<TovikPlane>();
    if (tovik == nullptr || tovik->planeHit) return;
    Transform* planeBody = body.Find(PlaneManager::kBodyName);
    if (planeBody != nullptr && planeBody->childCount() > 0) tovik->planeHit = &planeBody->GetChild(0).gameObject();
}

}  // namespace

void BuildPlaneLooks(GameObject& plane) {
    if (plane.transform().childCount() == 0) {
        platform::Log::Error("the plane \"" + plane.name + "\" has no first child for its looks");
        return;
    }
    Transform& body = plane.transform().GetChild(0);
    BuildPowerUpFields(body);
    BuildDamagedLooks(body);
    BuildDeath(body);
    SetHitFlash(plane, body);
}

}  // namespace content
