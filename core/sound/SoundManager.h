#pragma once

#include <string_view>

#include "core/ProcessState.h"
#include "core/sound/SoundManagerPlayer.h"
#include "platform/AudioSource.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/SceneSingleton.h"

namespace gw {

class SoundManager;

struct SoundManagerStatics {
    int musicOn = 1;
    int soundOn = 1;
    bool forceTurnOff = false;
    platform::SceneSingleton<SoundManager> instance{};
    // The store's settings have been read, by the first service of the process.
    bool settingsLoaded = false;
};

// The one sound service of the process: one audio source per effect or music
// track, one operation per sound. Callers never pass a clip, a volume or a
// position; they name the sound:
//
//     SoundManager::Call(&SoundManager::Play_ButtonClick);
//
// which is silent when no service is up (a scene built without one, a test).
// Code that needs more than one call, or reads a source, takes
// `SoundManager::Instance()` and checks it for null.
//
// `soundOn` gates the effects, `musicOn` the three music tracks; a `Stop_` is
// gated like its `Play_`, so an effect started before the switch went off
// plays on to its end.
class SoundManager : public platform::Behaviour {
    inline static ProcessStatics<SoundManagerStatics> statics_{"SoundManager"};

public:
    using Source = platform::Ref<platform::AudioSource>;
    using Operation = void (SoundManager::*)();

    // Written together by the settings screen, with an explicit save.
    static constexpr std::string_view kSoundOnKey = "SoundOn";
    static constexpr std::string_view kMusicOnKey = "MusicOn";
    static constexpr float kGameplayMusicFadeStep = 0.005f;  // volume per frame
    static constexpr float kBossExplosionFadeStep = 0.0035f;

    // 1 on, 0 off; any other value counts as off. Loaded from the store once
    // per process, when the first service starts and "SoundOn" is stored.
    static constexpr int& musicOn = statics_.values.musicOn;
    static constexpr int& soundOn = statics_.values.soundOn;
    // The effects are off only because the opening logo silenced them.
    static constexpr bool& forceTurnOff = statics_.values.forceTurnOff;

    // The live service, or null when there is none. A service reached before
    // its own Awake (by an object above it in the scene) starts first, so no
    // caller ever meets one without its settings and start volumes.
    static SoundManager* Instance();
    // Runs `operation` on the live service, if there is one.
    static void Call(Operation operation);
    static void ResetStatics() { statics_.Reset(); }

    // Volumes of `gameplayMusic` and `bossExplosion` when the service started.
    float initialGameplayMusicVolume = 1.0f;
    float initialBossExplosionVolume = 1.0f;

    Source buttonClick;
    Source upgradePlane;
    Source doorClosing;
    Source doorOpening;
    Source cloudsPassing;
    Source fireBullet;
    Source launchBlades;
    Source launchBomb;
    Source collectStar;
    Source collectPowerUp;
    Source noMoreWeapons;
    Source bossPlaneArrival;
    Source dialogPopupArrival;
    Source dialogTextTyping;
    Source shipExplode;
    Source tankExplode;
    Source dialogTextTypingBoss;
    Source bossPlaneMovement;
    Source enemyPlaneExplode;
    Source turretExplode;
    Source launchLaser;
    Source launchTesla;
    Source notEnoughStars;
    Source bossUniqueAttack;
    Source logoGlow;
    Source playerHit;
    Source enemyHit;
    Source bossTankMovement;
    Source meteorMovement;
    Source bossShipMovement;
    Source enemyFire;
    Source bossMainGunFire;
    Source missileLaunch;
    Source menuMusic;
    Source gameplayMusic;
    Source bossMusic;
    Source stageClear;
    Source gameOver;
    Source activateWeapon;
    Source bossTime;
    Source enemyLaser;
    Source planeResurrect;
    Source bossTurretHit;
    Source bossTurretExplosion;
    Source tovikPlaneExplode;
    Source bossExplosion;
    Source goblinLaugh;
    Source bombCountdown;
    Source bombLaunchMissiles;
    Source bombBroken;
    Source goblinTesla;
    Source goblinMaceSwinging;
    Source goblinMaceHit;
    Source helicopterMoving;
    Source BossUniqueBlades;

    static void Methods(platform::MethodTable<SoundManager>& table);

    void Awake() override;

    void Play_ButtonClick();
    void Play_UpgradePlane();
    void Play_DoorClosing();
    void Play_DoorOpening();
    void Play_CloudsPassing();
    void Stop_CloudsPassing();
    void Play_FireBullet();
    void Play_LaunchBlades();
    void Play_LaunchBomb();
    void Play_CollectStar();
    void Play_CollectPowerUp();
    void Play_NoMoreWeapons();
    void Play_BossPlaneArrival();
    void Play_DialogPopupArrival();
    void Play_DialogTextTyping();
    void Play_ShipExplode();
    void Play_TankExplode();
    void Play_DialogTextTypingBoss();
    void Play_BossPlaneMovement();
    void Stop_BossPlaneMovement();
    void Play_EnemyPlaneExplode();
    void Play_TurretExplode();
    void Play_LaunchLaser();
    void Play_LaunchTesla();
    void Play_NotEnoughStars();
    void Play_BossUniqueAttack();
    void Play_LogoGlow();
    void Play_PlayerHit();
    void Play_EnemyHit();
    void Play_BossTankMovement();
    void Stop_BossTankMovement();
    void Play_MeteorMovement();
    void Play_BossShipMovement();
    void Stop_BossShipMovement();
    void Play_EnemyFire();
    void Play_BossMainGunFire();
    void Play_MissileLaunch();
    void Play_MenuMusic();
    void Stop_MenuMusic();
    void Play_GameplayMusic();  // back to the start volume, then play
    void Stop_GameplayMusic();  // fades out
    void Play_BossMusic();
    void Stop_BossMusic();
    void Play_StageClear();
    void Play_GameOver();
    void Play_ActivateWeapon();
    void Play_BossTime();
    void Play_EnemyLaser();
    void Play_PlaneResurrect();
    void Play_BossTurretHit();
    void Play_BossTurretExplosion();
    void Play_TovikPlaneExplode();
    void Play_BossExplosion();  // back to the start volume, then play
    void Stop_BossExplosion();  // fades out
    // These leave a sound that is playing undisturbed.
    void Play_GoblinLaugh();
    void Play_BombCountdown();
    void Play_BombLaunchMissiles();
    void Play_BombBroken();
    void Stop_BombBroken();
    void Play_GoblinTesla();
    void Stop_GoblinTesla();
    void Play_GoblinMaceSwinging();
    void Stop_GoblinMaceSwinging();
    void Play_GoblinMaceHit();
    void Play_HelicopterMoving();
    void Stop_HelicopterMoving();
    void Play_BossUniqueBlades();

private:
    // Once per component: the copy that arrives with a later scene removes
    // itself; the first becomes the service.
    void StartService();
    static void LoadSettings();

    void Effect(const Source& source) { player_.Play(*this, source, soundOn); }
    void EffectIfNotPlaying(const Source& source) { player_.PlayIfNotPlaying(*this, source, soundOn); }
    void StopEffect(const Source& source) { player_.Stop(source, soundOn); }
    void Music(const Source& source) { player_.Play(*this, source, musicOn); }
    void StopMusic(const Source& source) { player_.Stop(source, musicOn); }


    SoundManagerPlayer player_;
    bool started_ = false;
};

}  // namespace gw
