/*
 * Turns requests for a named sound into a call on that sound's own audio source, together with the
 * switch that gates it. Requests come through Call, through Instance, or by name through the table
 * built in Methods, and end in one-line operations that choose the source, the switch and the
 * manner of playing; the player member does the rest. StartService must have run before the
 * volume-restoring operations, because it records the start volumes they use; Awake and Instance
 * both lead to it. The switches live in process statics, so they outlast a single service and are
 * shared with other sound sets.
 */
#include "core/sound/SoundManager.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace gw {

namespace {

// Reads a start volume without requiring the source to exist. A missing source counts as 1, the
// same value the two volume fields hold before the service starts, so a scene with no such source
// still starts normally.
float VolumeOf(const SoundManager::Source& source) {
    const platform::AudioSource* sound = source.Get();
    return sound != nullptr ? sound->volume() : 1.0f;
}

}  // namespace

// Looks up the registered service and makes sure it is started before handing it out. After the
// first call the start costs only a flag test, so callers may ask for the service as often as they
// like instead of keeping a pointer.
SoundManager* SoundManager::Instance() {
    SoundManager* service = statics_.values.instance.Get();
    if (service != nullptr) service->StartService();
    return service;
}

// Lookup, start and null check happen in the one condition, so the operation runs on a service
// that already has its settings. It runs at once, before Call returns.
void SoundManager::Call(Operation operation) {
    if (SoundManager* service = Instance()) (service->*operation)();
}

// The usual way in. If Instance reached this component earlier, StartService finds it started and
// returns without doing anything.
void SoundManager::Awake() { StartService(); }

void SoundManager::StartService() {
    if (started_) return;
    // Set before any other work, so whichever of Awake and Instance comes second stops at the
    // check above. A duplicate is marked as well, and so tries to remove itself only once.
    started_ = true;
    // The test against this matters because the lookup can yield this very component, as when
    // Instance starts it before its Awake. Without it the service would take itself for a
    // duplicate and destroy its own object.
    if (SoundManager* live = statics_.values.instance.Get(); live != nullptr && live != this) {
        // A scene that brings its own service (every scene may, so that any of
        // them can be the first) meets the one kept from an earlier scene.
        platform::Destroy(gameObject());
        // A duplicate leaves here, before it can replace the registered service, touch the
        // settings or record volumes.
        return;
    }
    // From here on this component is the service. Registering it and keeping its object across
    // scene loads belong together: without the second step, the service would go away with its
    // scene and its music would stop.
    statics_.values.instance.Set(this);
    platform::DontDestroyOnLoad(gameObject());
    LoadSettings();
    // Taken at start, before this service has run a fade, so the values are the ones set up in the
    // scene. Read later, in the middle of a fade, they could be close to 0 and each later play
    // would be that quiet.
    initialGameplayMusicVolume = VolumeOf(gameplayMusic);
    initialBossExplosionVolume = VolumeOf(bossExplosion);
    platform::Engine::Current().phone().SetScreenSleep(true);
}

// Static because it writes only the process-wide switches and nothing of the component. It has
// three outcomes: already read, nothing stored, or both switches replaced.
void SoundManager::LoadSettings() {
    // Later services must not undo what the scenes changed for the moment
    // (the logo's silence), so the store is read by the first one only.
    if (statics_.values.settingsLoaded) return;
    // Marked before the key check, so an empty store also counts as read. A key written later in
    // the same process is therefore not picked up here; whoever writes it has to change the live
    // switches too.
    statics_.values.settingsLoaded = true;
    const platform::Preferences& store = platform::Engine::Current().preferences();
    // The sound key stands for the pair. Without it both switches keep their current values, which
    // are 1 and 1 in a fresh process, so a first run has sound and music.
    if (!store.HasKey(kSoundOnKey)) return;
    // These names are references into the statics, so the assignments reach every reader at once.
    // With "SoundOn" stored as 1 and "MusicOn" absent, the effects are on and the music is off,
    // because the fallback here is 0 and not the initial 1.
    musicOn = store.GetInt(kMusicOnKey, 0);
    soundOn = store.GetInt(kSoundOnKey);
}

// Effects share this pattern: the source is paired with soundOn, and a repeated call starts the
// sound again from its beginning. There is one source per sound, so a sound does not overlap
// itself.
void SoundManager::Play_ButtonClick() { Effect(buttonClick); }
void SoundManager::Play_UpgradePlane() { Effect(upgradePlane); }
void SoundManager::Play_DoorClosing() { Effect(doorClosing); }
void SoundManager::Play_DoorOpening() { Effect(doorOpening); }
void SoundManager::Play_CloudsPassing() { Effect(cloudsPassing); }
// Ends the sound at once, without a fade. It does nothing while soundOn is not 1, so code that
// switches effects off and wants silence has to stop running sounds before it changes the switch.
void SoundManager::Stop_CloudsPassing() { StopEffect(cloudsPassing); }
void SoundManager::Play_FireBullet() { Effect(fireBullet); }
void SoundManager::Play_LaunchBlades() { Effect(launchBlades); }
void SoundManager::Play_LaunchBomb() { Effect(launchBomb); }
void SoundManager::Play_CollectStar() { Effect(collectStar); }
void SoundManager::Play_CollectPowerUp() { Effect(collectPowerUp); }
void SoundManager::Play_NoMoreWeapons() { Effect(noMoreWeapons); }
void SoundManager::Play_BossPlaneArrival() { Effect(bossPlaneArrival); }
void SoundManager::Play_DialogPopupArrival() { Effect(dialogPopupArrival); }
void SoundManager::Play_DialogTextTyping() { Effect(dialogTextTyping); }
void SoundManager::Play_ShipExplode() { Effect(shipExplode); }
void SoundManager::Play_TankExplode() { Effect(tankExplode); }
void SoundManager::Play_DialogTextTypingBoss() { Effect(dialogTextTypingBoss); }
void SoundManager::Play_BossPlaneMovement() { Effect(bossPlaneMovement); }
void SoundManager::Stop_BossPlaneMovement() { StopEffect(bossPlaneMovement); }
void SoundManager::Play_EnemyPlaneExplode() { Effect(enemyPlaneExplode); }
void SoundManager::Play_TurretExplode() { Effect(turretExplode); }
void SoundManager::Play_LaunchLaser() { Effect(launchLaser); }
void SoundManager::Play_LaunchTesla() { Effect(launchTesla); }
void SoundManager::Play_NotEnoughStars() { Effect(notEnoughStars); }
void SoundManager::Play_BossUniqueAttack() { Effect(bossUniqueAttack); }
void SoundManager::Play_LogoGlow() { Effect(logoGlow); }
void SoundManager::Play_PlayerHit() { Effect(playerHit); }
void SoundManager::Play_EnemyHit() { Effect(enemyHit); }
void SoundManager::Play_BossTankMovement() { Effect(bossTankMovement); }
void SoundManager::Stop_BossTankMovement() { StopEffect(bossTankMovement); }
void SoundManager::Play_MeteorMovement() { Effect(meteorMovement); }
void SoundManager::Play_BossShipMovement() { Effect(bossShipMovement); }
void SoundManager::Stop_BossShipMovement() { StopEffect(bossShipMovement); }
void SoundManager::Play_EnemyFire() { Effect(enemyFire); }
void SoundManager::Play_BossMainGunFire() { Effect(bossMainGunFire); }
void SoundManager::Play_MissileLaunch() { Effect(missileLaunch); }
// Music takes the same path as an effect but is gated by musicOn, so either switch can be off
// while the other kind still plays.
void SoundManager::Play_MenuMusic() { Music(menuMusic); }
void SoundManager::Stop_MenuMusic() { StopMusic(menuMusic); }
// Uses the recorded volume because this track is the one music track here that fades out. Starting
// it during a fade ends the fade and brings it back at full start volume.
void SoundManager::Play_GameplayMusic() {
    player_.PlayAtVolume(*this, gameplayMusic, musicOn, initialGameplayMusicVolume);
}
// Returns at once while the fade runs on over the following frames. At 0.005 per frame, a track at
// volume 1 needs about 200 frames to fall silent.
void SoundManager::Stop_GameplayMusic() { player_.FadeOut(*this, gameplayMusic, musicOn, kGameplayMusicFadeStep); }
void SoundManager::Play_BossMusic() { Music(bossMusic); }
void SoundManager::Stop_BossMusic() { StopMusic(bossMusic); }
void SoundManager::Play_StageClear() { Effect(stageClear); }
void SoundManager::Play_GameOver() { Effect(gameOver); }
void SoundManager::Play_ActivateWeapon() { Effect(activateWeapon); }
void SoundManager::Play_BossTime() { Effect(bossTime); }
void SoundManager::Play_EnemyLaser() { Effect(enemyLaser); }
void SoundManager::Play_PlaneResurrect() { Effect(planeResurrect); }
void SoundManager::Play_BossTurretHit() { Effect(bossTurretHit); }
void SoundManager::Play_BossTurretExplosion() { Effect(bossTurretExplosion); }
void SoundManager::Play_TovikPlaneExplode() { Effect(tovikPlaneExplode); }
// An effect, so gated by soundOn, but handled like the gameplay music because it also ends in a
// fade and needs its start volume back.
void SoundManager::Play_BossExplosion() {
    player_.PlayAtVolume(*this, bossExplosion, soundOn, initialBossExplosionVolume);
}
// The smaller step makes this fade longer: from volume 1 it takes about 286 frames at 0.0035 per
// frame.
void SoundManager::Stop_BossExplosion() { player_.FadeOut(*this, bossExplosion, soundOn, kBossExplosionFadeStep); }
// Suits sounds that may be requested again while they run: a request in each frame gives one
// continuous sound, where Effect would restart it every time and let only its beginning be heard.
void SoundManager::Play_GoblinLaugh() { EffectIfNotPlaying(goblinLaugh); }
void SoundManager::Play_BombCountdown() { EffectIfNotPlaying(bombCountdown); }
void SoundManager::Play_BombLaunchMissiles() { EffectIfNotPlaying(bombLaunchMissiles); }
void SoundManager::Play_BombBroken() { EffectIfNotPlaying(bombBroken); }
void SoundManager::Stop_BombBroken() { StopEffect(bombBroken); }
void SoundManager::Play_GoblinTesla() { EffectIfNotPlaying(goblinTesla); }
void SoundManager::Stop_GoblinTesla() { StopEffect(goblinTesla); }
void SoundManager::Play_GoblinMaceSwinging() { EffectIfNotPlaying(goblinMaceSwinging); }
void SoundManager::Stop_GoblinMaceSwinging() { StopEffect(goblinMaceSwinging); }
void SoundManager::Play_GoblinMaceHit() { EffectIfNotPlaying(goblinMaceHit); }
void SoundManager::Play_HelicopterMoving() { EffectIfNotPlaying(helicopterMoving); }
void SoundManager::Stop_HelicopterMoving() { StopEffect(helicopterMoving); }
void SoundManager::Play_BossUniqueBlades() { EffectIfNotPlaying(BossUniqueBlades); }

// Reachable by name too, for clip events and button bindings on the service.
void SoundManager::Methods(platform::MethodTable<SoundManager>& table) {
    // Add returns the table, which lets the rows chain. A new operation needs a row here as well
    // as its declaration and definition, or it cannot be found by name. The compiler does not
    // compare the string with the method beside it, so a misspelt name still builds.
    table.Add("Play_ButtonClick", &SoundManager::Play_ButtonClick)
        .Add("Play_UpgradePlane", &SoundManager::Play_UpgradePlane)
        .Add("Play_DoorClosing", &SoundManager::Play_DoorClosing)
        .Add("Play_DoorOpening", &SoundManager::Play_DoorOpening)
        .Add("Play_CloudsPassing", &SoundManager::Play_CloudsPassing)
        .Add("Stop_CloudsPassing", &SoundManager::Stop_CloudsPassing)
        .Add("Play_FireBullet", &SoundManager::Play_FireBullet)
        .Add("Play_LaunchBlades", &SoundManager::Play_LaunchBlades)
        .Add("Play_LaunchBomb", &SoundManager::Play_LaunchBomb)
        .Add("Play_CollectStar", &SoundManager::Play_CollectStar)
        .Add("Play_CollectPowerUp", &SoundManager::Play_CollectPowerUp)
        .Add("Play_NoMoreWeapons", &SoundManager::Play_NoMoreWeapons)
        .Add("Play_BossPlaneArrival", &SoundManager::Play_BossPlaneArrival)
        .Add("Play_DialogPopupArrival", &SoundManager::Play_DialogPopupArrival)
        .Add("Play_DialogTextTyping", &SoundManager::Play_DialogTextTyping)
        .Add("Play_ShipExplode", &SoundManager::Play_ShipExplode)
        .Add("Play_TankExplode", &SoundManager::Play_TankExplode)
        .Add("Play_DialogTextTypingBoss", &SoundManager::Play_DialogTextTypingBoss)
        .Add("Play_BossPlaneMovement", &SoundManager::Play_BossPlaneMovement)
        .Add("Stop_BossPlaneMovement", &SoundManager::Stop_BossPlaneMovement)
        .Add("Play_EnemyPlaneExplode", &SoundManager::Play_EnemyPlaneExplode)
        .Add("Play_TurretExplode", &SoundManager::Play_TurretExplode)
        .Add("Play_LaunchLaser", &SoundManager::Play_LaunchLaser)
        .Add("Play_LaunchTesla", &SoundManager::Play_LaunchTesla)
        .Add("Play_NotEnoughStars", &SoundManager::Play_NotEnoughStars)
        .Add("Play_BossUniqueAttack", &SoundManager::Play_BossUniqueAttack)
        .Add("Play_LogoGlow", &SoundManager::Play_LogoGlow)
        .Add("Play_PlayerHit", &SoundManager::Play_PlayerHit)
        .Add("Play_EnemyHit", &SoundManager::Play_EnemyHit)
        .Add("Play_BossTankMovement", &SoundManager::Play_BossTankMovement)
        .Add("Stop_BossTankMovement", &SoundManager::Stop_BossTankMovement)
        .Add("Play_MeteorMovement", &SoundManager::Play_MeteorMovement)
        .Add("Play_BossShipMovement", &SoundManager::Play_BossShipMovement)
        .Add("Stop_BossShipMovement", &SoundManager::Stop_BossShipMovement)
        .Add("Play_EnemyFire", &SoundManager::Play_EnemyFire)
        .Add("Play_BossMainGunFire", &SoundManager::Play_BossMainGunFire)
        .Add("Play_MissileLaunch", &SoundManager::Play_MissileLaunch)
        .Add("Play_MenuMusic", &SoundManager::Play_MenuMusic)
        .Add("Stop_MenuMusic", &SoundManager::Stop_MenuMusic)
        .Add("Play_GameplayMusic", &SoundManager::Play_GameplayMusic)
        .Add("Stop_GameplayMusic", &SoundManager::Stop_GameplayMusic)
        .Add("Play_BossMusic", &SoundManager::Play_BossMusic)
        .Add("Stop_BossMusic", &SoundManager::Stop_BossMusic)
        .Add("Play_StageClear", &SoundManager::Play_StageClear)
        .Add("Play_GameOver", &SoundManager::Play_GameOver)
        .Add("Play_ActivateWeapon", &SoundManager::Play_ActivateWeapon)
        .Add("Play_BossTime", &SoundManager::Play_BossTime)
        .Add("Play_EnemyLaser", &SoundManager::Play_EnemyLaser)
        .Add("Play_PlaneResurrect", &SoundManager::Play_PlaneResurrect)
        .Add("Play_BossTurretHit", &SoundManager::Play_BossTurretHit)
        .Add("Play_BossTurretExplosion", &SoundManager::Play_BossTurretExplosion)
        .Add("Play_TovikPlaneExplode", &SoundManager::Play_TovikPlaneExplode)
        .Add("Play_BossExplosion", &SoundManager::Play_BossExplosion)
        .Add("Stop_BossExplosion", &SoundManager::Stop_BossExplosion)
        .Add("Play_GoblinLaugh", &SoundManager::Play_GoblinLaugh)
        .Add("Play_BombCountdown", &SoundManager::Play_BombCountdown)
        .Add("Play_BombLaunchMissiles", &SoundManager::Play_BombLaunchMissiles)
        .Add("Play_BombBroken", &SoundManager::Play_BombBroken)
        .Add("Stop_BombBroken", &SoundManager::Stop_BombBroken)
        .Add("Play_GoblinTesla", &SoundManager::Play_GoblinTesla)
        .Add("Stop_GoblinTesla", &SoundManager::Stop_GoblinTesla)
        .Add("Play_GoblinMaceSwinging", &SoundManager::Play_GoblinMaceSwinging)
        .Add("Stop_GoblinMaceSwinging", &SoundManager::Stop_GoblinMaceSwinging)
        .Add("Play_GoblinMaceHit", &SoundManager::Play_GoblinMaceHit)
        .Add("Play_HelicopterMoving", &SoundManager::Play_HelicopterMoving)
        .Add("Stop_HelicopterMoving", &SoundManager::Stop_HelicopterMoving)
        .Add("Play_BossUniqueBlades", &SoundManager::Play_BossUniqueBlades);
}

}  // namespace gw
