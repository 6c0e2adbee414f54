/*
 * Builds two sets of audio sources from constant tables, one for the SoundManager and one for the
 * SoundManager_ComicScene. Each table row names a field of the set and describes the clip that
 * belongs in it. BuildSoundSet creates a root object with the set on it, then makes one child with
 * an audio source per row and stores that source in the named field. A new sound therefore needs
 * both a field in the set and a row here; a field without a row is not filled by this code.
 */
#include "content/sound/SoundService.h"

#include <array>
#include <string>

#include "core/sound/SoundManager.h"
#include "core/sound/SoundManager_ComicScene.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace content {

namespace {

using gw::SoundManager;
using gw::SoundManager_ComicScene;

// One source of a sound set: the field that holds it and its clip. Nothing
// plays on start; every sound waits for its operation.
template <class Set>
struct SoundSourceDef {
    // A pointer to a member: it says which field of a set to fill without naming a particular set.
    // It is combined with a real set in BuildSoundSet, so the row with &SoundManager::buttonClick
    // fills that set's buttonClick. The rows use designated initializers, which must follow the
    // order of declaration, so reordering these members would stop the tables from compiling.
    platform::Ref<platform::AudioSource> Set::*field;
    // Used twice, as the clip's name and, after "Audio ", as the name of the child object. The
    // view points at a string literal, which lives as long as the program, so the table need not
    // own a copy.
    std::string_view clip;
    float length;  // seconds
    // Rows that leave this out play once. A looping sound goes on until something stops it, so set
    // it only where a matching stop exists.
    bool loop = false;
    // Full volume unless a row lowers it; the tables use values from 0.6 to 0.9 for sounds that
    // should sit below the rest.
    float volume = 1.0f;
};

using ServiceSound = SoundSourceDef<SoundManager>;
using ComicSound = SoundSourceDef<SoundManager_ComicScene>;

// In the service's declaration order. Engine hums and music loop until they
// are stopped; the boss explosion rumbles long enough to be faded out 5 to
// 7 s after the boss goes.
constexpr std::array kServiceSounds{
    ServiceSound{.field = &SoundManager::buttonClick, .clip = "ButtonClick", .length = 0.2f},
    ServiceSound{.field = &SoundManager::upgradePlane, .clip = "UpgradePlane", .length = 1.2f},
    ServiceSound{.field = &SoundManager::doorClosing, .clip = "DoorClosing", .length = 1.5f},
    ServiceSound{.field = &SoundManager::doorOpening, .clip = "DoorOpening", .length = 1.5f},
    ServiceSound{.field = &SoundManager::cloudsPassing, .clip = "CloudsPassing", .length = 8.0f, .loop = true},
    ServiceSound{.field = &SoundManager::fireBullet, .clip = "FireBullet", .length = 0.15f, .volume = 0.6f},
    ServiceSound{.field = &SoundManager::launchBlades, .clip = "LaunchBlades", .length = 1.0f},
    ServiceSound{.field = &SoundManager::launchBomb, .clip = "LaunchBomb", .length = 1.5f},
    ServiceSound{.field = &SoundManager::collectStar, .clip = "CollectStar", .length = 0.3f},
    ServiceSound{.field = &SoundManager::collectPowerUp, .clip = "CollectPowerUp", .length = 0.6f},
    ServiceSound{.field = &SoundManager::noMoreWeapons, .clip = "NoMoreWeapons", .length = 0.5f},
    ServiceSound{.field = &SoundManager::bossPlaneArrival, .clip = "BossPlaneArrival", .length = 3.0f},
    ServiceSound{.field = &SoundManager::dialogPopupArrival, .clip = "DialogPopupArrival", .length = 0.4f},
    ServiceSound{.field = &SoundManager::dialogTextTyping, .clip = "DialogTextTyping", .length = 0.08f},
    ServiceSound{.field = &SoundManager::shipExplode, .clip = "ShipExplode", .length = 1.2f},
    ServiceSound{.field = &SoundManager::tankExplode, .clip = "TankExplode", .length = 1.2f},
    ServiceSound{.field = &SoundManager::dialogTextTypingBoss, .clip = "DialogTextTypingBoss", .length = 0.08f},
    ServiceSound{.field = &SoundManager::bossPlaneMovement, .clip = "BossPlaneMovement", .length = 4.0f, .loop = true},
    ServiceSound{.field = &SoundManager::enemyPlaneExplode, .clip = "EnemyPlaneExplode", .length = 1.0f},
    ServiceSound{.field = &SoundManager::turretExplode, .clip = "TurretExplode", .length = 1.0f},
    ServiceSound{.field = &SoundManager::launchLaser, .clip = "LaunchLaser", .length = 1.0f},
    ServiceSound{.field = &SoundManager::launchTesla, .clip = "LaunchTesla", .length = 1.0f},
    ServiceSound{.field = &SoundManager::notEnoughStars, .clip = "NotEnoughStars", .length = 0.6f},
    ServiceSound{.field = &SoundManager::bossUniqueAttack, .clip = "BossUniqueAttack", .length = 2.0f},
    ServiceSound{.field = &SoundManager::logoGlow, .clip = "LogoGlow", .length = 2.0f},
    ServiceSound{.field = &SoundManager::playerHit, .clip = "PlayerHit", .length = 0.3f},
    ServiceSound{.field = &SoundManager::enemyHit, .clip = "EnemyHit", .length = 0.15f, .volume = 0.7f},
    ServiceSound{.field = &SoundManager::bossTankMovement, .clip = "BossTankMovement", .length = 4.0f, .loop = true},
    ServiceSound{.field = &SoundManager::meteorMovement, .clip = "MeteorMovement", .length = 2.5f},
    ServiceSound{.field = &SoundManager::bossShipMovement, .clip = "BossShipMovement", .length = 4.0f, .loop = true},
    ServiceSound{.field = &SoundManager::enemyFire, .clip = "EnemyFire", .length = 0.2f, .volume = 0.6f},
    ServiceSound{.field = &SoundManager::bossMainGunFire, .clip = "BossMainGunFire", .length = 0.8f},
    ServiceSound{.field = &SoundManager::missileLaunch, .clip = "MissileLaunch", .length = 1.0f},
    ServiceSound{.field = &SoundManager::menuMusic, .clip = "MenuMusic", .length = 90.0f, .loop = true, .volume = 0.8f},
    ServiceSound{.field = &SoundManager::gameplayMusic, .clip = "GameplayMusic", .length = 120.0f, .loop = true,
                 .volume = 0.7f},
    ServiceSound{.field = &SoundManager::bossMusic, .clip = "BossMusic", .length = 90.0f, .loop = true, .volume = 0.8f},
    ServiceSound{.field = &SoundManager::stageClear, .clip = "StageClear", .length = 3.0f},
    ServiceSound{.field = &SoundManager::gameOver, .clip = "GameOver", .length = 3.0f},
    ServiceSound{.field = &SoundManager::activateWeapon, .clip = "ActivateWeapon", .length = 0.8f},
    ServiceSound{.field = &SoundManager::bossTime, .clip = "BossTime", .length = 2.5f},
    ServiceSound{.field = &SoundManager::enemyLaser, .clip = "EnemyLaser", .length = 1.5f},
    ServiceSound{.field = &SoundManager::planeResurrect, .clip = "PlaneResurrect", .length = 1.5f},
    ServiceSound{.field = &SoundManager::bossTurretHit, .clip = "BossTurretHit", .length = 0.15f, .volume = 0.7f},
    ServiceSound{.field = &SoundManager::bossTurretExplosion, .clip = "BossTurretExplosion", .length = 1.5f},
    ServiceSound{.field = &SoundManager::tovikPlaneExplode, .clip = "TovikPlaneExplode", .length = 2.0f},
    ServiceSound{.field = &SoundManager::bossExplosion, .clip = "BossExplosion", .length = 14.0f, .volume = 0.9f},
    ServiceSound{.field = &SoundManager::goblinLaugh, .clip = "GoblinLaugh", .length = 1.5f},
    ServiceSound{.field = &SoundManager::bombCountdown, .clip = "BombCountdown", .length = 3.0f},
    ServiceSound{.field = &SoundManager::bombLaunchMissiles, .clip = "BombLaunchMissiles", .length = 1.5f},
    ServiceSound{.field = &SoundManager::bombBroken, .clip = "BombBroken", .length = 2.0f, .loop = true},
    ServiceSound{.field = &SoundManager::goblinTesla, .clip = "GoblinTesla", .length = 2.0f, .loop = true},
    ServiceSound{.field = &SoundManager::goblinMaceSwinging, .clip = "GoblinMaceSwinging", .length = 1.0f,
                 .loop = true},
    ServiceSound{.field = &SoundManager::goblinMaceHit, .clip = "GoblinMaceHit", .length = 0.5f},
    ServiceSound{.field = &SoundManager::helicopterMoving, .clip = "HelicopterMoving", .length = 2.0f, .loop = true},
    ServiceSound{.field = &SoundManager::BossUniqueBlades, .clip = "BossUniqueBlades", .length = 2.0f},
};

// Only the music loops here; the other sounds are single effects of 0.2 to 0.6 s. The array's size
// is deduced from its rows, so a row can be added without changing a count.
constexpr std::array kComicSounds{
    ComicSound{.field = &SoundManager_ComicScene::beepSound, .clip = "BeepSound", .length = 0.3f},
    ComicSound{.field = &SoundManager_ComicScene::swoosh1, .clip = "Swoosh1", .length = 0.5f},
    ComicSound{.field = &SoundManager_ComicScene::swoosh2, .clip = "Swoosh2", .length = 0.5f},
    ComicSound{.field = &SoundManager_ComicScene::swoosh3, .clip = "Swoosh3", .length = 0.6f},
    ComicSound{.field = &SoundManager_ComicScene::swoosh4, .clip = "Swoosh4", .length = 0.6f},
    ComicSound{.field = &SoundManager_ComicScene::clickToAnswer, .clip = "ClickToAnswer", .length = 0.2f},
    ComicSound{.field = &SoundManager_ComicScene::comicMusic, .clip = "ComicMusic", .length = 60.0f, .loop = true,
               .volume = 0.8f},
};

// The set on a root object, each source on a child named after its clip.
template <class Set, std::size_t N>
Set& BuildSoundSet(platform::World& world, std::string_view objectName,
                   const std::array<SoundSourceDef<Set>, N>& sounds) {
    // The set and its sources wake together, after every field is set.
    platform::World::BuildScope scope(world);
    // A new root is created on each call with no search for an existing one, so calling twice
    // gives two full sets.
    platform::GameObject& root = world.Create(std::string(objectName));
    // The set must exist before the loop, because each pass writes one of its fields.
    Set& set = root.AddComponent<Set>();
    for (const SoundSourceDef<Set>& sound : sounds) {
        // The row with the clip "ButtonClick" gives a child called "Audio ButtonClick". Code that
        // looks a child up by name has to include the prefix.
        platform::GameObject& holder = world.Create("Audio " + std::string(sound.clip), &root.transform());
        auto& source = holder.AddComponent<platform::AudioSource>();
        // The length comes from the table, so the clip for "UpgradePlane" is created with 1.2 s.
        source.clip = platform::AudioClip::Create(std::string(sound.clip), sound.length);
        source.loop = sound.loop;
        // The sources wake when the build scope ends, and with this left on they would all start
        // sounding at that moment, music and effects together.
        source.playOnAwake = false;
        source.SetVolume(sound.volume);
        // Member access binds tighter than the pointer-to-member operator, so this reads as
        // set.*(sound.field). Two rows with the same field would leave only the later source in
        // it, while the earlier child stayed in the world unreferenced.
        set.*sound.field = source;
    }
    // The scope closes on return, so the caller receives a set whose fields are already filled.
    // The reference is to a component on the root object and must not be used after that object is
    // gone.
    return set;
}

}  // namespace

// The table's type decides which set is built: its rows are ServiceSound, so the template deduces
// SoundManager as the component and takes the number of sources from the array.
SoundManager& BuildSoundService(platform::World& world) {
    return BuildSoundSet(world, kSoundServiceObject, kServiceSounds);
}

// Works the same way with the comic table, which makes the component a SoundManager_ComicScene on
// its own root object. The two sets share no sources, so either can be built without the other.
SoundManager_ComicScene& BuildComicSoundSet(platform::World& world) {
    return BuildSoundSet(world, kComicSoundSetObject, kComicSounds);
}

}  // namespace content
