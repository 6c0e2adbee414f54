/*
 * Builds the collectable star and the power-ups from the rows of kPickupTemplates. RegisterPickups
 * stores one builder per row under the path PickupPath gives, and that builder hands its row to
 * BuildPickup, which picks one of two object trees by layout. Both trees get a trigger, a sprite
 * and three clips: one that grows the pick-up in, one that pulses it and one that swells and fades
 * it. The trees differ in which object carries the trigger and which one the clips scale, and
 * other code reaches these objects and clips by name.
 */
#include "content/pickups/Pickups.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/pickups/PickupTable.h"
#include "core/pickups/StarDestroyer.h"
#include "core/pickups/StarIdle.h"
#include "core/plane/TovikPlaneNames.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;

namespace {

using Clip = std::shared_ptr<AnimationClip>;

// The colour track has to name the component it drives; the scale tracks name none.
constexpr const char* kRenderer = "SpriteRenderer";

// Grows `path` from nothing to its full size.
Clip Arrival(std::string name, std::string path, float length) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length);
    clip->Animate(path, AnimatedProperty::ScaleX, AnimationCurve::Line(0.0f, 0.0f, length, 1.0f))
        .Animate(path, AnimatedProperty::ScaleY, AnimationCurve::Line(0.0f, 0.0f, length, 1.0f));
    return clip;
}

// A slow pulse of `path`, looping. Scale only: the magnet moves the holder,
// and a clip on its position would pull it back.
Clip Idle(std::string name, std::string path, float period) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), period, platform::WrapMode::Loop);
    // The first and last keys are equal, so the loop restarts without a jump. kIdleBob is added to
    // the scale here: with a period of 1.2 the scale is 1 at 0 s, 1.15 at 0.6 s and 1 again at 1.2
    // s.
    const AnimationCurve pulse{{0.0f, 1.0f}, {period / 2.0f, 1.0f + kIdleBob}, {period, 1.0f}};
    clip->Animate(path, AnimatedProperty::ScaleX, pulse).Animate(path, AnimatedProperty::ScaleY, pulse);
    return clip;
}

// Swells and fades `path` as the plane takes it.
Clip Collect(std::string name, const std::string& path) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), kCollectClipLength);
    // Starts at scale 1 and alpha 1, the look the arrival leaves behind. Halfway, at 0.25 s, the
    // scale is 1.4 and the alpha 0.5.
    const AnimationCurve swell = AnimationCurve::Line(0.0f, 1.0f, kCollectClipLength, kCollectScale);
    clip->Animate(path, AnimatedProperty::ScaleX, swell)
        .Animate(path, AnimatedProperty::ScaleY, swell)
        .Animate(path, AnimatedProperty::ColorA, AnimationCurve::Line(0.0f, 1.0f, kCollectClipLength, 0.0f),
                 kRenderer);
    return clip;
}

// Only the plane's side touches a pick-up.
void AddTrigger(GameObject& object, const PickupTemplate& pickup) {
    object.layer = LayerIndex(kLayerPickUp);
    AddCircleTrigger(object, pickup.radius);
}

// The arrival clip is given no child path, while the idle and collect clips address the star below
// the holder. The star's name must therefore stay the same as the path in those clips.
void BuildStar(GameObject& root, const PickupTemplate& pickup) {
    platform::World& world = root.world();
    GameObject& holder = world.Create(std::string(kStarHolderName), &root.transform());
    GameObject& star = world.Create(std::string(kStarName), &holder.transform());
    const std::string starPath(kStarName);

    auto& animation = holder.AddComponent<platform::Animation>();
    // The arrival hands over to the idle loop through PlayIdle at its end.
    Clip arrival = Arrival(std::string(kStarArrivalClip), "", pickup.arrival);
    // The event sits exactly at the clip's end, 0.35 s for the table's star, so the pulse cannot
    // start before the star is full size. It is added before the clip is moved into the animation.
    arrival->AddEvent(pickup.arrival, "PlayIdle");
    animation.SetClip(std::move(arrival));
    animation.AddClip(Idle(gw::StarIdle::kIdleClip, starPath, pickup.idlePeriod));
    animation.AddClip(Collect(gw::TovikPlaneNames::kStarCollectClip, starPath));
    holder.AddComponent<gw::StarIdle>();

    star.tag = gw::kTagStar;
    AddTrigger(star, pickup);
    AddSprite(star, pickup.sprite, pickup.size);
    star.AddComponent<gw::StarDestroyer>();
}

// The trigger is on the root and the clips are on the child, so growing, pulsing and fading the
// look leave the root's own transform alone. No event is put on this arrival: the idle clip is
// only added, under the name shared with gw::Enemy.
void BuildPowerUp(GameObject& root, const PickupTemplate& pickup) {
    AddTrigger(root, pickup);
    GameObject& look = root.world().Create(std::string(kPowerUpLookName), &root.transform());
    AddSprite(look, pickup.sprite, pickup.size);
    auto& animation = look.AddComponent<platform::Animation>();
    animation.SetClip(Arrival(std::string(kPowerUpArrivalClip), "", pickup.arrival));
    animation.AddClip(Idle(std::string(kPowerUpIdleClip), "", pickup.idlePeriod));
    animation.AddClip(Collect(gw::TovikPlaneNames::kPowerUpCollectClip, ""));
}

}  // namespace

void BuildPickup(GameObject& root, const PickupTemplate& pickup) {
    if (pickup.layout == PickupLayout::Star) {
        BuildStar(root, pickup);
    } else {
        BuildPowerUp(root, pickup);
    }
}

void RegisterPickups(platform::Engine& engine) {
    for (const PickupTemplate& pickup : kPickupTemplates) {
        // The builder keeps a reference to the table row, not a copy. That holds after the loop
        // because kPickupTemplates lives as long as the program; a row from a local table would
        // dangle.
        engine.resources().Add(PickupPath(pickup), [&pickup](GameObject& root) { BuildPickup(root, pickup); });
    }
}

}  // namespace content
