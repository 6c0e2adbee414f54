/*
 * Builds the boss interface of a stage scene below the interface camera and registers the boss
 * weapons, the boss templates and the warp zone with the engine. The boss-time banner, the
 * stage-clear banner and the boss display share one pattern: a placed holder, and in it an
 * animated child that rests at scale 0 until its clip is played. Each clip is made from table
 * values on first use and then shared by later scenes. The boss-time clip also carries the events
 * that lead from the warning sound to the summoned boss.
 */
#include "content/bosses/Bosses.h"

#include <memory>
#include <string>

#include "bosses/BossController.h"
#include "bosses/BossInterfaceArrivalAnimEvent.h"
#include "bosses/BossStars.h"
#include "bosses/StartBossDialogAnimEvent.h"
#include "bosses/SummonBossAnimEvent.h"
#include "content/ObjectBuilders.h"
#include "content/bosses/BossDialog.h"
#include "content/bosses/BossTable.h"
#include "content/bosses/BossTemplates.h"
#include "content/bosses/MainGunParts.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace content {

using gw::LevelGenerator;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;

namespace {

// In front of everything the interface camera sees, as the curtain's holder.
constexpr float kBannerDepth = 50.0f;

// Grows `path` in, holds it, and shrinks it away; a clip of `length` seconds.
std::shared_ptr<AnimationClip> ShowAndHide(std::string name, float length, float inTime, float shownUntil,
                                           float outTime, const std::string& path = {}) {
    // With an inTime of 0.5, shownUntil of 2 and outTime of 0.5 the scale is 0 at the start, 1
    // from 0.5 to 2, and 0 again at 2.5. The keys stay in time order only while inTime is no later
    // than shownUntil. `length` is given separately because a clip may have events after its last
    // key.
    auto clip = std::make_shared<AnimationClip>(std::move(name), length);
    const AnimationCurve scale{{0.0f, 0.0f}, {inTime, 1.0f}, {shownUntil, 1.0f}, {shownUntil + outTime, 0.0f}};
    clip->Animate(path, AnimatedProperty::ScaleX, scale).Animate(path, AnimatedProperty::ScaleY, scale);
    return clip;
}

std::shared_ptr<const AnimationClip> BossTimeClip() {
    // Shared by every stage scene, as one clip asset would be.
    static const auto clip = [] {
        const BossTimeBannerValues& v = kBossTimeBanner;
        // The clip lasts until summonAt, not just until the banner has shrunk away, so the summon
        // event falls on its last moment. A summonAt before the end of the shrink would cut the
        // shrink short.
        auto made = ShowAndHide(std::string(v.clip), v.summonAt, v.inTime, v.shownUntil, v.outTime);
        made->AddEvent(v.soundAt, gw::BossInterfaceArrivalAnimEvent::kBossTimeSound)
            .AddEvent(v.displayAt, gw::BossInterfaceArrivalAnimEvent::kBossInterfaceShow)
            .AddEvent(v.dialogAt, gw::StartBossDialogAnimEvent::kStartConversation)
            .AddEvent(v.summonAt, gw::SummonBossAnimEvent::kSummonBoss);
        // Turned into a pointer to const once the events are in, since the scenes share this one
        // clip and a later change would reach them all.
        return std::shared_ptr<const AnimationClip>(std::move(made));
    }();
    return clip;
}

std::shared_ptr<const AnimationClip> StageClearClip() {
    static const auto clip = [] {
        const StageClearBannerValues& v = kStageClearBanner;
        return std::shared_ptr<const AnimationClip>(
            ShowAndHide(std::string(v.clip), v.shownUntil + v.outTime, v.inTime, v.shownUntil, v.outTime));
    }();
    return clip;
}

// A clip holder that rests hidden (scale 0) until a scene event plays it.
platform::Animation& AddHiddenClipHolder(GameObject& object, std::shared_ptr<const AnimationClip> clip) {
    // The depth scale stays 1 because the clips played on these holders drive x and y alone and
    // would not bring it back from 0.
    object.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    auto& animation = object.AddComponent<platform::Animation>();
    animation.playAutomatically = false;
    animation.SetClip(std::move(clip));
    return animation;
}

void BuildBossTimeBanner(platform::World& world, platform::Transform& guiCamera) {
    const BossTimeBannerValues& v = kBossTimeBanner;
    GameObject& banner = world.Create(LevelGenerator::kBossTimeBanner, &guiCamera);
    banner.transform().SetLocalPosition({0.0f, v.y, kBannerDepth});
    // The backdrop sits on the banner itself, outside the animated child, so the clip does not
    // scale it; it has its own switch and starts off.
    AddSprite(banner, v.backdropSprite, {14.0f, 4.0f}).SetEnabled(false);

    GameObject& animated = world.Create(std::string(kBossTimeAnimatedName), &banner.transform());
    AddHiddenClipHolder(animated, BossTimeClip());
    // These three components go on the object that plays the clip, since the clip's events bear
    // the names they define.
    animated.AddComponent<gw::SummonBossAnimEvent>();
    animated.AddComponent<gw::BossInterfaceArrivalAnimEvent>();
    animated.AddComponent<gw::StartBossDialogAnimEvent>();
    AddSprite(animated, v.textSprite, {12.0f, 3.0f});
}

void BuildStageClearBanner(platform::World& world, platform::Transform& guiCamera) {
    const StageClearBannerValues& v = kStageClearBanner;
    GameObject& holder = world.Create(std::string(v.holderName), &guiCamera);
    holder.transform().SetLocalPosition({0.0f, v.y, kBannerDepth});

    GameObject& animated = world.Create(std::string(v.animatedName), &holder.transform());
    AddHiddenClipHolder(animated, StageClearClip());

    // The text and the checkpoint sprite are children of the animated object, so they grow and
    // shrink with it, and so does the distance between them.
    GameObject& label = world.Create(LevelGenerator::kStageText, &animated.transform());
    label.AddComponent<platform::Text>().fontSize = 48;
    GameObject& checkpoint = world.Create(LevelGenerator::kCheckpointHolder, &animated.transform());
    checkpoint.transform().SetLocalPosition({0.0f, -2.5f, 0.0f});
    AddSprite(checkpoint, v.checkpointSprite, {10.0f, 2.0f});
}

std::shared_ptr<const AnimationClip> BossDisplayClip() {
    static const auto clip = [] {
        const BossDisplayValues& v = kBossDisplay;
        // Unlike the banners this clip has no shrink: it ends at scale 1, and the display stays in
        // view when it is over.
        auto made = std::make_shared<AnimationClip>(std::string(v.clip), v.inTime);
        const AnimationCurve grow = AnimationCurve::Line(0.0f, 0.0f, v.inTime, 1.0f);
        made->Animate("", AnimatedProperty::ScaleX, grow).Animate("", AnimatedProperty::ScaleY, grow);
        return std::shared_ptr<const AnimationClip>(std::move(made));
    }();
    return clip;
}

void BuildBossDisplay(platform::World& world, platform::Transform& guiCamera) {
    const BossDisplayValues& v = kBossDisplay;
    GameObject& holder = world.Create(std::string(v.holderName), &guiCamera);
    holder.transform().SetLocalPosition({v.x, v.y, kBannerDepth});
    GameObject& animated = world.Create(std::string(v.animatedName), &holder.transform());
    AddHiddenClipHolder(animated, BossDisplayClip());
    AddSprite(animated, v.frameSprite, {5.0f, 0.8f});
    // The bar hangs under the animated object so that it grows in together with its frame.
    GameObject& bar = world.Create(gw::BossNames::kHealthBarObject, &animated.transform());
    bar.AddComponent<platform::Image>().sprite = std::string(v.barSprite);
}

std::shared_ptr<const AnimationClip> WarpZoneClip() {
    static const auto clip = [] {
        const WarpZoneValues& v = kWarpZone;
        auto made = std::make_shared<AnimationClip>(std::string(v.clip), v.turnTime, platform::WrapMode::Loop);
        // A full turn ends at the heading it began with, so the loop shows no jump, and the
        // straight line keeps the speed even: 90 degrees after a quarter of turnTime.
        made->Animate("", AnimatedProperty::EulerZ, AnimationCurve::Line(0.0f, 0.0f, v.turnTime, 360.0f));
        return std::shared_ptr<const AnimationClip>(std::move(made));
    }();
    return clip;
}

void BuildWarpZone(GameObject& root) {
    const WarpZoneValues& v = kWarpZone;
    AddSprite(root, v.sprite, v.size);
    // The clip goes on the root itself, and playAutomatically is left at its default, whereas the
    // hidden holders turn it off.
    root.AddComponent<platform::Animation>().SetClip(WarpZoneClip());
}

}  // namespace

void RegisterBosses(platform::Engine& engine) {
    RegisterMainGunWeapons(engine);
    RegisterBossTemplates(engine);
    // The lambda captures nothing and reads kWarpZone when a warp zone is built, so it does not
    // depend on anything from this call.
    engine.resources().Add(std::string(kWarpZone.templatePath), [](GameObject& root) { BuildWarpZone(root); });
}

void BuildBossBanners(platform::World& world, platform::Transform& guiCamera) {
    // Each builder creates new objects without looking for earlier ones, so a second call for the
    // same camera would leave the scene with two sets.
    BuildBossTimeBanner(world, guiCamera);
    BuildStageClearBanner(world, guiCamera);
    BuildBossDisplay(world, guiCamera);
    BuildBossDialog(world, guiCamera);
}

void BuildBossStars(platform::World& world) {
    // Created without a parent, so it stands in the scene by itself and does not move with the
    // camera or a boss.
    world.Create(std::string(kBossStarsObject)).AddComponent<gw::BossStars>();
}



}  // namespace content
