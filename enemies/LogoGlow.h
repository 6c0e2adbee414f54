#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"

namespace gw {

// The receiver of clip events on the scene-opening logo and door, the run's
// intro, the comic and the enemy templates: it plays their sounds, starts and
// stops their audio sources and releases what they carry. It sits on the
// animated object; every event acts on that object, its parent or its
// children, and does nothing where the layout it expects is missing.
class LogoGlow : public platform::Behaviour {
public:
    // ----- scene opening and the run's intro
    static constexpr const char* kGlow = "Glow";
    static constexpr const char* kOpenDoor = "OpenDoor";
    static constexpr const char* kClouds = "Clouds";
    // ----- the comic
    static constexpr const char* kStartComicMusic = "StartComicMusic";
    static constexpr const char* kPlayBeepSound = "PlayBeepSound";
    static constexpr const char* kPlaySwoosh1 = "PlaySwoosh1";
    static constexpr const char* kPlaySwoosh2 = "PlaySwoosh2";
    static constexpr const char* kPlaySwoosh3 = "PlaySwoosh3";
    static constexpr const char* kPlaySwoosh4 = "PlaySwoosh4";
    static constexpr const char* kPlayClickToAnswer = "PlayClickToAnswer";
    static constexpr const char* kEndComic = "EndComic";
    // ----- enemy sounds
    static constexpr const char* kMeteor = "Meteor";
    static constexpr const char* kMissileLaunch = "MissileLaunch";
    static constexpr const char* kGoblinLaugh = "GoblinLaugh";
    static constexpr const char* kBombCountdown = "BombCountdown";
    static constexpr const char* kBombLaunchMissiles = "BombLaunchMissiles";
    static constexpr const char* kBombMissileLaunch = "BombMissileLaunch";
    static constexpr const char* kEnemyExplode = "EnemyExplode";
    // ----- enemy audio sources
    static constexpr const char* kBombBroken = "BombBroken";
    static constexpr const char* kGoblinTesla = "GoblinTesla";
    static constexpr const char* kGoblinMaceHit = "GoblinMaceHit";
    static constexpr const char* kGoblinMaceSwinging = "GoblinMaceSwinging";
    static constexpr const char* kGoblinJetpackTesla = "GoblinJetpackTesla";
    static constexpr const char* kStopGoblinTesla = "StopGoblinTesla";
    static constexpr const char* kStopGoblinTeslaLeftScene = "StopGoblinTesla_LeftScene";
    static constexpr const char* kStopGoblinMaceSwinging = "StopGoblinMaceSwinging";
    static constexpr const char* kStopGoblinMaceSwingingLeftScene = "StopGoblinMaceSwinging_LeftScene";
    static constexpr const char* kStopBombBroken = "StopBombBroken";
    // ----- enemy hierarchy
    static constexpr const char* kDestroyEnemy = "DestroyEnemy";
    static constexpr const char* kDestroyEnemyKamikaze = "DestroyEnemyKamikaze";
    static constexpr const char* kDeactivateKamikaza = "DeactivateKamikaza";
    static constexpr const char* kMineExplode = "MineExplode";
    static constexpr const char* kJetPackDeath = "JetPackDeath";
    static constexpr const char* kHommingParent = "HommingParent";
    static constexpr const char* kHommingParentHelicopter = "HommingParentHelicopter";
    static constexpr const char* kLongBulletParent = "LongBulletParent";

    // Names of the layouts the events reach for.
    static constexpr const char* kMainScene = "MainScene";
    static constexpr const char* kTutorialCompletedKey = "TutorialCompleted";
    static constexpr const char* kSkipText = "SkipText";
    static constexpr const char* kBlackBackground = "BlackBackground";
    // The jetpack goblin, at <jetpack>/<holder>/<goblin> below the relay that buzzes for it.
    static constexpr const char* kJetpack = "EnemyJetpack";
    static constexpr const char* kJetpackHolder = "AnimationHolder";
    static constexpr const char* kJetPackHip = "JetPackHip";
    static constexpr const char* kHelicopterMissile = "HommingMissile";
    static constexpr const char* kMineDeathClip = "Death";
    // The carried rocket or long bullet is this child of its holder; the
    // jetpack's beam is this child of the goblin.
    static constexpr int kCarriedChild = 3;
    static constexpr int kJetPackBeamChild = 4;
    static constexpr float kComicEndDelay = 1.0f;  // seconds of game time

    static void Methods(platform::MethodTable<LogoGlow>& table);

    void Glow();
    void OpenDoor();
    void Clouds();

    void StartComicMusic();
    void PlayBeepSound();
    void PlaySwoosh1();
    void PlaySwoosh2();
    void PlaySwoosh3();
    void PlaySwoosh4();
    void PlayClickToAnswer();
    platform::Routine EndComic();

    void Meteor();
    void MissileLaunch();
    void GoblinLaugh();
    void BombCountdown();
    void BombLaunchMissiles();
    void EnemyExplode();

    void BombBroken();
    void GoblinTesla();
    void GoblinMaceHit();
    void GoblinMaceSwinging();
    void GoblinJetpackTesla();
    void StopGoblinTesla();
    void StopGoblinTesla_LeftScene();
    void StopGoblinMaceSwinging();
    void StopGoblinMaceSwinging_LeftScene();
    void StopBombBroken();

    void DestroyEnemy();
    void DestroyEnemyKamikaze();
    void DeactivateKamikaza();
    void MineExplode();
    void JetPackDeath();
    void HommingParent();
    void HommingParentHelicopter();
    void LongBulletParent();
};

}  // namespace gw
