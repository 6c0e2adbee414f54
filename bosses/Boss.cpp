/*
 * Runs a boss fight from its announcement to the clearing of the stage. SummonBoss shows the text
 * and schedules its hiding and the boss's entrance, which also eases the scroll speed to the
 * boss's own. Player shots then lower the health, shrink the bar and flash a hit sprite, until Die
 * hides the boss, opens the warp zone at the camera and schedules the terrain's removal. Scene
 * objects are looked up by name at each use, and a missing one skips its effect instead of
 * stopping the fight.
 */
#include "bosses/Boss.h"

#include <algorithm>
#include <string>

#include "core/TagsAndLayers.h"
#include "core/effects/OffsetTexture.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"

namespace gw {

namespace {

platform::Renderer* RendererOf(platform::GameObject* object) {
    return object != nullptr ? object->GetComponent<platform::Renderer>() : nullptr;
}

platform::GameObject* CameraChild(const char* name) {
    platform::Camera* view = platform::Camera::main();
    platform::Transform* found = view != nullptr ? view->transform().Find(name) : nullptr;
    if (found == nullptr) platform::Log::Warning(std::string("boss: no \"") + name + "\" below the main camera");
    return found != nullptr ? &found->gameObject() : nullptr;
}

// Null is accepted, so callers can pass a lookup's result straight in.
void SetRenderer(platform::GameObject* object, bool on) {
    if (platform::Renderer* renderer = RendererOf(object)) renderer->SetEnabled(on);
}

}  // namespace

float BossBarScale(int health, int startHealth, float fullScale) {
    // Without this a zero start would divide by zero, and a negative one would give clamp reversed
    // bounds.
    if (startHealth <= 0) return 0.0f;
    // Health below zero counts as empty: with a full scale of 2, 30 of 120 gives 0.5 and -5 gives
    // 0.
    return fullScale * static_cast<float>(std::clamp(health, 0, startHealth)) / static_cast<float>(startHealth);
}

void Boss::Methods(platform::MethodTable<Boss>& table) {
    table.Add(kSummonBoss, &Boss::SummonBoss)
        .Add(kHideBossText, &Boss::HideBossText)
        .Add(kShowBoss, &Boss::ShowBoss)
        .Add("AdjustCameraSpeedForBoss", &Boss::AdjustCameraSpeedForBoss)
        .Add("TurnOffDamageSprite", &Boss::TurnOffDamageSprite)
        .Add(kStartLoadNewStage, &Boss::StartLoadNewStage);
}

void Boss::Start() {
    // Must be read before the first hit, since the bar's fraction is measured against it.
    startHealth_ = health;
    if (platform::Transform* bar = transform().Find(kHealthBar)) {
        barStartX_ = bar->localScale().x;
    } else {
        platform::Log::Warning(gameObject().name + ": no \"" + kHealthBar + "\" to show the health");
    }
    if (transform().Find(kBossHit) == nullptr) {
        platform::Log::Warning(gameObject().name + ": no \"" + kBossHit + "\" to show the hits");
    }
}

void Boss::SummonBoss() {
    SetRenderer(platform::GameObject::Find(kBossTime), true);
    // Both delays run from this call; neither waits for the other.
    Invoke(kHideBossText, kHideTextAfter);
    Invoke(kShowBoss, kShowAfter);
}

void Boss::HideBossText() { SetRenderer(platform::GameObject::Find(kBossTime), false); }

void Boss::ShowBoss() {
    if (platform::GameObject* molvar = CameraChild(kBossMolvar)) molvar->SetActive(true);
    StartRoutine(AdjustCameraSpeedForBoss());
}

platform::Routine Boss::AdjustCameraSpeedForBoss() {
    GameManager* rig = GameManager::Instance();
    if (rig == nullptr || rig->speed == bgMovingSpeed) co_return;
    co_await rig->EaseSpeedTo(bgMovingSpeed);
}

void Boss::OnTriggerEnter2D(platform::Collider2D& other) {
    platform::GameObject& shot = other.gameObject();
    if (!shot.CompareTag(kTags.playerBullet)) return;
    // Tested before the damage is taken, so the hit that brings health to zero only empties the
    // bar and the next shot calls Die.
    if (health <= 0) {
        // The shot that finishes the boss flies on.
        Die();
        return;
    }
    health -= kShotDamage;
    shot.SetActive(false);
    if (platform::Transform* bar = transform().Find(kHealthBar)) {
        platform::Vector3 scale = bar->localScale();
        scale.x = BossBarScale(health, startHealth_, barStartX_);
        bar->SetLocalScale(scale);
    }
    platform::Transform* lit = transform().Find(kBossHit);
    SetRenderer(lit != nullptr ? &lit->gameObject() : nullptr, true);
    StartRoutine(TurnOffDamageSprite());
}

platform::Routine Boss::TurnOffDamageSprite() {
    co_await platform::Seconds{kHitSpriteTime};
    // Looked up after the wait, not held across it, so a child removed meanwhile just gives null.
    platform::Transform* lit = transform().Find(kBossHit);
    SetRenderer(lit != nullptr ? &lit->gameObject() : nullptr, false);
}

void Boss::Die() {
    gameObject().SetActive(false);
    SetRenderer(CameraChild(kSplendid), true);
    platform::Camera* view = platform::Camera::main();
    platform::GameObject* warpZone = platform::GameObject::Find(kWarpZone);
    if (warpZone != nullptr && view != nullptr) {
        if (auto* offset = warpZone->GetComponent<OffsetTexture>()) offset->SetEnabled(true);
        const platform::Vector3 at = warpZone->transform().position();
        // The warp zone keeps its own x and z and takes only the camera's height. This and the
        // parenting come before the camera is moved to the origin below, so the zone is carried
        // along with the view.
        warpZone->transform().SetPosition({at.x, view->transform().position().y, at.z});
        warpZone->transform().SetParent(&view->transform());
        SetRenderer(warpZone, true);
    } else {
        platform::Log::Warning(gameObject().name + ": no \"" + kWarpZone + "\" or no main camera to open it in");
    }
    if (view != nullptr) view->transform().SetPosition({0.0f, 0.0f, kCameraZ});
    Invoke(kStartLoadNewStage, kLoadAfter);
    if (GameManager* rig = GameManager::Instance()) rig->EndBossTime();
}

void Boss::StartLoadNewStage() {
    SetRenderer(CameraChild(kSplendid), false);
    if (LevelGenerator* builder = LevelGenerator::Instance()) builder->DestroyTerrains();
}

}  // namespace gw
