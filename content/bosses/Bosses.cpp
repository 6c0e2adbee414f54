#include "content/bosses/Bosses.h"

#include <memory>
#include <string>

#include "bosses/BossStandIn.h"
#include "bosses/SummonBossAnimEvent.h"
#include "content/ObjectBuilders.h"
#include "content/bosses/BossTable.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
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
    auto clip = std::make_shared<AnimationClip>(std::move(name), length);
    const AnimationCurve scale{{0.0f, 0.0f}, {inTime, 1.0f}, {shownUntil, 1.0f}, {shownUntil + outTime, 0.0f}};
    clip->Animate(path, AnimatedProperty::ScaleX, scale).Animate(path, AnimatedProperty::ScaleY, scale);
    return clip;
}

std::shared_ptr<const AnimationClip> BossTimeClip() {
    // Shared by every stage scene, as one clip asset would be.
    static const auto clip = [] {
        const BossTimeBannerValues& v = kBossTimeBanner;
        auto made = ShowAndHide(std::string(v.clip), v.summonAt, v.inTime, v.shownUntil, v.outTime);
        made->AddEvent(v.summonAt, "SummonBoss");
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
    object.transform().localScale = {0.0f, 0.0f, 1.0f};
    auto& animation = object.AddComponent<platform::Animation>();
    animation.playAutomatically = false;
    animation.SetClip(std::move(clip));
    return animation;
}

void BuildBossTimeBanner(platform::World& world, platform::Transform& guiCamera) {
    const BossTimeBannerValues& v = kBossTimeBanner;
    GameObject& banner = world.Create(LevelGenerator::kBossTimeBanner, &guiCamera);
    banner.transform().localPosition = {0.0f, v.y, kBannerDepth};
    AddSprite(banner, v.backdropSprite, {14.0f, 4.0f}).SetEnabled(false);

    GameObject& animated = world.Create(std::string(kBossTimeAnimatedName), &banner.transform());
    AddHiddenClipHolder(animated, BossTimeClip());
    animated.AddComponent<gw::SummonBossAnimEvent>();
    AddSprite(animated, v.textSprite, {12.0f, 3.0f});
}

void BuildStageClearBanner(platform::World& world, platform::Transform& guiCamera) {
    const StageClearBannerValues& v = kStageClearBanner;
    GameObject& holder = world.Create(std::string(v.holderName), &guiCamera);
    holder.transform().localPosition = {0.0f, v.y, kBannerDepth};

    GameObject& animated = world.Create(std::string(v.animatedName), &holder.transform());
    AddHiddenClipHolder(animated, StageClearClip());

    GameObject& label = world.Create(LevelGenerator::kStageText, &animated.transform());
    label.AddComponent<platform::Text>().fontSize = 48;
    GameObject& checkpoint = world.Create(LevelGenerator::kCheckpointHolder, &animated.transform());
    checkpoint.transform().localPosition = {0.0f, -2.5f, 0.0f};
    AddSprite(checkpoint, v.checkpointSprite, {10.0f, 2.0f});
}

}  // namespace

void BuildBossStandIn(GameObject& root, const BossStandInTemplate& boss) {
    auto& standIn = root.AddComponent<gw::BossStandIn>();
    standIn.availableTerrainType = boss.availableTerrainType;
    standIn.bgMovingSpeed = boss.bgMovingSpeed;
    standIn.deathTime = boss.deathTime;
    GameObject& look = root.world().Create(std::string(kBossLookName), &root.transform());
    AddSprite(look, boss.sprite, boss.size);
}

void RegisterBosses(platform::Engine& engine) {
    for (const BossStandInTemplate& boss : kBossStandIns) {
        engine.resources().Add(BossTemplatePathOf(boss), [&boss](GameObject& root) { BuildBossStandIn(root, boss); });
    }
    engine.resources().Add(std::string(kWarpZoneTemplate),
                           [](GameObject& root) { AddSprite(root, kWarpZoneSprite, kWarpZoneSize); });
}

void BuildBossBanners(platform::World& world, platform::Transform& guiCamera) {
    BuildBossTimeBanner(world, guiCamera);
    BuildStageClearBanner(world, guiCamera);
}

}  // namespace content
