#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"

namespace platform {
class Collider2D;
}

namespace gw {

// A single-body boss, apart from the part-built plane, ship and tank: one
// health value, hurt only by the plane's main-gun shots, its damage shown on
// a bar and a hit sprite of its own; its death opens the warp zone and starts
// the stage change, with no stage clear. Nothing calls it: the scene or
// template that holds it reaches its operations by name.
//
// Its children "HealthBar" (the bar, scaled in x by the health left) and
// "BossHit"; the scene's "BossTime" banner, "WarpZone", and the main
// camera's children "BossMolvar" and "Splendid".
class Boss : public platform::Behaviour {
public:
    static constexpr const char* kSummonBoss = "SummonBoss";
    static constexpr const char* kHideBossText = "HideBossText";
    static constexpr const char* kShowBoss = "ShowBoss";
    static constexpr const char* kStartLoadNewStage = "StartLoadNewStage";
    static constexpr const char* kHealthBar = "HealthBar";
    static constexpr const char* kBossHit = "BossHit";
    static constexpr const char* kBossTime = "BossTime";
    static constexpr const char* kBossMolvar = "BossMolvar";
    static constexpr const char* kSplendid = "Splendid";
    static constexpr const char* kWarpZone = "WarpZone";
    static constexpr float kHideTextAfter = 1.5f;
    static constexpr float kShowAfter = 2.2f;
    static constexpr int kShotDamage = 5;
    static constexpr float kHitSpriteTime = 0.15f;
    static constexpr float kLoadAfter = 1.0f;
    static constexpr float kCameraZ = -30.0f;

    float bgMovingSpeed = 4.0f;
    int health = 400;

    static void Methods(platform::MethodTable<Boss>& table);

    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

    void SummonBoss();
    void HideBossText();
    void ShowBoss();
    platform::Routine AdjustCameraSpeedForBoss();
    platform::Routine TurnOffDamageSprite();
    void StartLoadNewStage();

private:
    void Die();

    int startHealth_ = 0;
    float barStartX_ = 1.0f;
};

// The bar's x scale with `health` of `startHealth` left: in proportion, never
// below 0; 0 for a boss that started with none.
float BossBarScale(int health, int startHealth, float fullScale);

}  // namespace gw
