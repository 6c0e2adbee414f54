/*
 * Runs the sound service and the comic scene's own sound set against a simulated engine, checking
 * which audio source an operation affects, at what volume and for how many frames. A test
 * registers scene builders on a Harness, loads a scene, finds the service through its static
 * instance, then calls operations and steps frames to watch playback and fades. The sound and
 * music switches, the force-off flag and the current instance outlive a single Harness, so process
 * state has to be reset before a scene is loaded for a new case. Two tables list the operations
 * with their source, switch and expected behaviour, and one shared checker runs them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/sound/SoundService.h"
#include "core/ProcessState.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundManager_ComicScene.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

using gw::SoundManager;
using gw::SoundManager_ComicScene;
using platform::AudioSource;
using platform::Harness;
using platform::Ref;
using platform::World;

// Scenes of these tests: two that bring the service (as every real scene
// does), one without it, and the comic scene with its own set.
constexpr const char* kFirst = "First";
constexpr const char* kSecond = "Second";
constexpr const char* kEmpty = "Empty";
constexpr const char* kComic = "Comic";

// Registers the builders; a scene's objects come into being when it is loaded. Since First, Second
// and Comic build a service of their own, loading a second one of them while a service is alive
// produces the duplicate that the one-service tests rely on. Call this before LoadScene on a new
// Harness.
void AddScenes(Harness& h) {
    h.engine().scenes().Add(kFirst, 1, [](World& w) { content::BuildSoundService(w); });
    h.engine().scenes().Add(kSecond, 2, [](World& w) {
        content::BuildSoundService(w);
        w.Create("Stage");
    });
    h.engine().scenes().Add(kEmpty, 3, [](World& w) { w.Create("Nothing"); });
    h.engine().scenes().Add(kComic, 4, [](World& w) {
        content::BuildSoundService(w);
        content::BuildComicSoundSet(w);
    });
}

// Looks at root objects alone, so a service placed under a parent would not be counted. That is
// enough here because the question is whether a duplicate is left beside the first service after a
// load.
int ServiceCount(Harness& h) {
    int count = 0;
    for (platform::GameObject* root : h.world().roots()) {
        if (root->GetComponent<SoundManager>() != nullptr) ++count;
    }
    return count;
}

class SoundServiceTest : public ::testing::Test {
protected:
    // The reset comes before any scene is loaded, because a starting service may take its switches
    // from the store just once per process. Without it the outcome would depend on which test ran
    // earlier.
    void SetUp() override {
        gw::ResetProcessState();
        AddScenes(h);
    }
    void TearDown() override { gw::ResetProcessState(); }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a function returning void.
    // The reference is to the current instance: if a service from an earlier scene is still alive,
    // that one comes back and not the copy the new scene built.
    SoundManager& Load(const char* scene) {
        EXPECT_TRUE(h.LoadScene(scene));
        SoundManager* service = SoundManager::Instance();
        EXPECT_NE(service, nullptr);
        return *service;
    }

    // Lives for the whole test, TearDown included. Tests that loop over cases build their own
    // Harness inside the loop and leave this one without a scene.
    Harness h;
};

// ---------------------------------------------------------------- every operation

enum class Gate { Sound, Music };
// The expected effect with the switch on. Play restarts a sound from time zero, while
// PlayIfNotPlaying leaves a running one at its position. PlayAtStartVolume also undoes a lowered
// volume, and FadeOut lowers the volume while the source goes on playing, where Stop ends it at
// once.
enum class Does { Play, PlayIfNotPlaying, PlayAtStartVolume, Stop, FadeOut };

template <class Set>
struct OperationCase {
    // Serves both as the message sent to the object and as the label in failure output, so it must
    // match the method's name exactly.
    const char* name;
    // A pointer to member, so the table can be built before any service exists and applied to the
    // instance of whichever Harness is running.
    SoundManager::Source Set::*source;
    Gate gate;
    Does does;
};

using ServiceCase = OperationCase<SoundManager>;
using ComicCase = OperationCase<SoundManager_ComicScene>;

constexpr Gate S = Gate::Sound;
constexpr Gate M = Gate::Music;

// A Play_ row and its Stop_ row name the same source, so rows must be told apart by name and
// sources compared by member. The music switch governs menu, gameplay and boss music; stage clear
// and game over follow the sound switch. A new operation needs a row here to be covered.
const ServiceCase kServiceOperations[] = {
    {"Play_ButtonClick", &SoundManager::buttonClick, S, Does::Play},
    {"Play_UpgradePlane", &SoundManager::upgradePlane, S, Does::Play},
    {"Play_DoorClosing", &SoundManager::doorClosing, S, Does::Play},
    {"Play_DoorOpening", &SoundManager::doorOpening, S, Does::Play},
    {"Play_CloudsPassing", &SoundManager::cloudsPassing, S, Does::Play},
    {"Stop_CloudsPassing", &SoundManager::cloudsPassing, S, Does::Stop},
    {"Play_FireBullet", &SoundManager::fireBullet, S, Does::Play},
    {"Play_LaunchBlades", &SoundManager::launchBlades, S, Does::Play},
    {"Play_LaunchBomb", &SoundManager::launchBomb, S, Does::Play},
    {"Play_CollectStar", &SoundManager::collectStar, S, Does::Play},
    {"Play_CollectPowerUp", &SoundManager::collectPowerUp, S, Does::Play},
    {"Play_NoMoreWeapons", &SoundManager::noMoreWeapons, S, Does::Play},
    {"Play_BossPlaneArrival", &SoundManager::bossPlaneArrival, S, Does::Play},
    {"Play_DialogPopupArrival", &SoundManager::dialogPopupArrival, S, Does::Play},
    {"Play_DialogTextTyping", &SoundManager::dialogTextTyping, S, Does::Play},
    {"Play_ShipExplode", &SoundManager::shipExplode, S, Does::Play},
    {"Play_TankExplode", &SoundManager::tankExplode, S, Does::Play},
    {"Play_DialogTextTypingBoss", &SoundManager::dialogTextTypingBoss, S, Does::Play},
    {"Play_BossPlaneMovement", &SoundManager::bossPlaneMovement, S, Does::Play},
    {"Stop_BossPlaneMovement", &SoundManager::bossPlaneMovement, S, Does::Stop},
    {"Play_EnemyPlaneExplode", &SoundManager::enemyPlaneExplode, S, Does::Play},
    {"Play_TurretExplode", &SoundManager::turretExplode, S, Does::Play},
    {"Play_LaunchLaser", &SoundManager::launchLaser, S, Does::Play},
    {"Play_LaunchTesla", &SoundManager::launchTesla, S, Does::Play},
    {"Play_NotEnoughStars", &SoundManager::notEnoughStars, S, Does::Play},
    {"Play_BossUniqueAttack", &SoundManager::bossUniqueAttack, S, Does::Play},
    {"Play_LogoGlow", &SoundManager::logoGlow, S, Does::Play},
    {"Play_PlayerHit", &SoundManager::playerHit, S, Does::Play},
    {"Play_EnemyHit", &SoundManager::enemyHit, S, Does::Play},
    {"Play_BossTankMovement", &SoundManager::bossTankMovement, S, Does::Play},
    {"Stop_BossTankMovement", &SoundManager::bossTankMovement, S, Does::Stop},
    {"Play_MeteorMovement", &SoundManager::meteorMovement, S, Does::Play},
    {"Play_BossShipMovement", &SoundManager::bossShipMovement, S, Does::Play},
    {"Stop_BossShipMovement", &SoundManager::bossShipMovement, S, Does::Stop},
    {"Play_EnemyFire", &SoundManager::enemyFire, S, Does::Play},
    {"Play_BossMainGunFire", &SoundManager::bossMainGunFire, S, Does::Play},
    {"Play_MissileLaunch", &SoundManager::missileLaunch, S, Does::Play},
    {"Play_MenuMusic", &SoundManager::menuMusic, M, Does::Play},
    {"Stop_MenuMusic", &SoundManager::menuMusic, M, Does::Stop},
    {"Play_GameplayMusic", &SoundManager::gameplayMusic, M, Does::PlayAtStartVolume},
    {"Stop_GameplayMusic", &SoundManager::gameplayMusic, M, Does::FadeOut},
    {"Play_BossMusic", &SoundManager::bossMusic, M, Does::Play},
    {"Stop_BossMusic", &SoundManager::bossMusic, M, Does::Stop},
    {"Play_StageClear", &SoundManager::stageClear, S, Does::Play},
    {"Play_GameOver", &SoundManager::gameOver, S, Does::Play},
    {"Play_ActivateWeapon", &SoundManager::activateWeapon, S, Does::Play},
    {"Play_BossTime", &SoundManager::bossTime, S, Does::Play},
    {"Play_EnemyLaser", &SoundManager::enemyLaser, S, Does::Play},
    {"Play_PlaneResurrect", &SoundManager::planeResurrect, S, Does::Play},
    {"Play_BossTurretHit", &SoundManager::bossTurretHit, S, Does::Play},
    {"Play_BossTurretExplosion", &SoundManager::bossTurretExplosion, S, Does::Play},
    {"Play_TovikPlaneExplode", &SoundManager::tovikPlaneExplode, S, Does::Play},
    {"Play_BossExplosion", &SoundManager::bossExplosion, S, Does::PlayAtStartVolume},
    {"Stop_BossExplosion", &SoundManager::bossExplosion, S, Does::FadeOut},
    {"Play_GoblinLaugh", &SoundManager::goblinLaugh, S, Does::PlayIfNotPlaying},
    {"Play_BombCountdown", &SoundManager::bombCountdown, S, Does::PlayIfNotPlaying},
    {"Play_BombLaunchMissiles", &SoundManager::bombLaunchMissiles, S, Does::PlayIfNotPlaying},
    {"Play_BombBroken", &SoundManager::bombBroken, S, Does::PlayIfNotPlaying},
    {"Stop_BombBroken", &SoundManager::bombBroken, S, Does::Stop},
    {"Play_GoblinTesla", &SoundManager::goblinTesla, S, Does::PlayIfNotPlaying},
    {"Stop_GoblinTesla", &SoundManager::goblinTesla, S, Does::Stop},
    {"Play_GoblinMaceSwinging", &SoundManager::goblinMaceSwinging, S, Does::PlayIfNotPlaying},
    {"Stop_GoblinMaceSwinging", &SoundManager::goblinMaceSwinging, S, Does::Stop},
    {"Play_GoblinMaceHit", &SoundManager::goblinMaceHit, S, Does::PlayIfNotPlaying},
    {"Play_HelicopterMoving", &SoundManager::helicopterMoving, S, Does::PlayIfNotPlaying},
    {"Stop_HelicopterMoving", &SoundManager::helicopterMoving, S, Does::Stop},
    {"Play_BossUniqueBlades", &SoundManager::BossUniqueBlades, S, Does::PlayIfNotPlaying},
};

// The comic music is listed as a plain Play although its Stop_ is a fade. That row checks the
// restart from zero; the return to the start volume after a fade has its own test at the end.
const ComicCase kComicOperations[] = {
    {"Play_BeepSound", &SoundManager_ComicScene::beepSound, S, Does::Play},
    {"Play_Swoosh1", &SoundManager_ComicScene::swoosh1, S, Does::Play},
    {"Play_Swoosh2", &SoundManager_ComicScene::swoosh2, S, Does::Play},
    {"Play_Swoosh3", &SoundManager_ComicScene::swoosh3, S, Does::Play},
    {"Play_Swoosh4", &SoundManager_ComicScene::swoosh4, S, Does::Play},
    {"Play_ClickToAnswer", &SoundManager_ComicScene::clickToAnswer, S, Does::Play},
    {"Play_ComicMusic", &SoundManager_ComicScene::comicMusic, M, Does::Play},
    {"Stop_ComicMusic", &SoundManager_ComicScene::comicMusic, M, Does::FadeOut},
};

// The operation is reached by its name, as a clip event or a button would.
// With its switch at 1 it acts on its own source; at 0 (the other switch on)
// it does nothing, a Stop_ included.
template <class Set>
void CheckOperation(Harness& h, Set& set, const OperationCase<Set>& c, bool open) {
    SCOPED_TRACE(std::string(c.name) + (open ? " (switch on)" : " (switch off)"));
    // Both switches belong to SoundManager, also when the set under test is the comic one. The
    // other switch is held at 1, so an operation that consulted the wrong switch would still act
    // in the closed run and fail.
    int& gate = c.gate == Gate::Sound ? SoundManager::soundOn : SoundManager::musicOn;
    int& other = c.gate == Gate::Sound ? SoundManager::musicOn : SoundManager::soundOn;
    gate = open ? 1 : 0;
    other = 1;
    AudioSource& source = *(set.*c.source);
    // Taken before the operation runs, as the later volume checks need the untouched value to
    // compare with.
    const float startVolume = source.volume();
    auto call = [&] { set.gameObject().SendMessage(c.name); };

    switch (c.does) {
        case Does::Play:
        case Does::PlayIfNotPlaying:
            call();
            EXPECT_EQ(source.isPlaying(), open);
            if (!open) return;
            // Moves the playback position off zero. Otherwise a restart and an ignored second call
            // would both leave the time at zero and could not be told apart.
            h.RunFrames(3);
            ASSERT_GT(source.time(), 0.0f);
            {
                const float played = source.time();
                call();
                EXPECT_TRUE(source.isPlaying());
                // Exact equality works because no frame runs between reading the position and this
                // check. A restart gives 0, and an ignored call leaves precisely the value read
                // before it.
                EXPECT_EQ(source.time(), c.does == Does::Play ? 0.0f : played);
            }
            return;
        case Does::PlayAtStartVolume:
            // Stands for a volume left low by an interrupted fade. An open switch must bring back
            // the start volume; a closed one must leave 0.1 alone, which shows that the volume is
            // behind the switch as well as the playback.
            source.SetVolume(0.1f);
            call();
            EXPECT_EQ(source.isPlaying(), open);
            EXPECT_EQ(source.volume(), open ? startVolume : 0.1f);
            return;
        case Does::Stop:
            // Starts the source directly, past the switch, so that there is something to stop in
            // the closed run too. There the sound has to survive the call.
            source.Play();
            call();
            EXPECT_EQ(source.isPlaying(), !open);
            return;
        case Does::FadeOut:
            source.Play();
            call();
            // Holds for both switch states: a closed switch ignores the call, and an open one has
            // so far taken just the first step of the fade.
            EXPECT_TRUE(source.isPlaying());
            if (open) {
                // No frame has run since the call, so this passes only if the first step is taken
                // inside the call itself.
                EXPECT_LT(source.volume(), startVolume);
            } else {
                // A fade started by mistake could show up later than the call, so some frames pass
                // before the volume is compared.
                h.RunFrames(10);
                EXPECT_EQ(source.volume(), startVolume);
            }
            return;
    }
}

TEST(SoundOperations, EachServiceOperationActsOnItsOwnSourceBehindItsSwitch) {
    for (const ServiceCase& c : kServiceOperations) {
        for (const bool open : {true, false}) {
            // Reset first, then a new Harness, for each row and switch state. A source left
            // playing by one row would otherwise be blamed on the next.
            gw::ResetProcessState();
            Harness h;
            AddScenes(h);
            ASSERT_TRUE(h.LoadScene(kFirst));
            CheckOperation(h, *SoundManager::Instance(), c, open);
            // No other source of the service was touched.
            SoundManager& service = *SoundManager::Instance();
            for (const ServiceCase& otherCase : kServiceOperations) {
                // Skips the row itself and its Play_ or Stop_ partner, since their shared source
                // may rightly be playing.
                if (otherCase.source == c.source) continue;
                EXPECT_FALSE((service.*otherCase.source)->isPlaying()) << c.name << " touched " << otherCase.name;
            }
        }
    }
    // These are plain TESTs with no fixture to tear down, so the last case's switches are cleared
    // here for whatever test runs next.
    gw::ResetProcessState();
}

TEST(SoundOperations, EachComicOperationActsOnItsOwnSourceBehindTheServiceSwitches) {
    for (const ComicCase& c : kComicOperations) {
        for (const bool open : {true, false}) {
            gw::ResetProcessState();
            Harness h;
            AddScenes(h);
            // This scene builds the service as well as the comic set, and the service's static
            // switches are what the comic operations obey.
            ASSERT_TRUE(h.LoadScene(kComic));
            CheckOperation(h, *SoundManager_ComicScene::Instance(), c, open);
        }
    }
    gw::ResetProcessState();
}

TEST_F(SoundServiceTest, OnlyASwitchHoldingExactlyOneLetsSoundsThrough) {
    struct Case {
        int value;
        bool sounds;
    };
    // 2 and -1 are there to catch a test for non-zero or for greater than zero: both would let 2
    // through, and the first would also pass -1.
    const Case cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    SoundManager& service = Load(kFirst);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The service is shared by all the cases, and the first one leaves both sources playing.
        // Unless they are stopped, the silent cases would find them still running.
        service.buttonClick->Stop();
        service.menuMusic->Stop();
        SoundManager::soundOn = c.value;
        SoundManager::musicOn = 1;
        service.Play_ButtonClick();
        EXPECT_EQ(service.buttonClick->isPlaying(), c.sounds);
        SoundManager::soundOn = 1;
        SoundManager::musicOn = c.value;
        service.Play_MenuMusic();
        EXPECT_EQ(service.menuMusic->isPlaying(), c.sounds);
    }
}

TEST_F(SoundServiceTest, ASourceWithoutClipOrMissingStaysSilent) {
    SoundManager& service = Load(kFirst);
    service.buttonClick->clip = nullptr;
    service.Play_ButtonClick();
    EXPECT_FALSE(service.buttonClick->isPlaying());
    // Empties the service's reference to the source. The following calls have no value to compare;
    // the test passes by getting through them, and the frames after give a fade started on nothing
    // the chance to show itself.
    service.gameplayMusic.Reset();
    service.Play_GameplayMusic();
    service.Stop_GameplayMusic();
    h.RunFrames(2);
}

// ---------------------------------------------------------------- start-up

TEST_F(SoundServiceTest, TheStoredSwitchesAreLoadedOnlyWhenSoundOnIsStored) {
    struct Case {
        const char* name;
        int soundOnStored;  // -1: not stored
        int musicOnStored;
        int soundOn;
        int musicOn;
    };
    // SoundOn's presence decides whether either key is read. With just MusicOn stored as 0, the
    // music switch stays at its default 1; with just SoundOn stored as 1, the absent MusicOn is
    // read as 0 and the music goes off.
    const Case cases[] = {
        {"nothing stored", -1, -1, 1, 1},
        {"both off", 0, 0, 0, 0},
        {"music off", 1, 0, 1, 0},
        {"effects off", 0, 1, 0, 1},
        {"only SoundOn stored: music reads 0", 1, -1, 1, 0},
        {"only MusicOn stored: neither is read", -1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gw::ResetProcessState();
        Harness fresh;
        AddScenes(fresh);
        // A negative value leaves the key absent, which is a different case from storing 0. The
        // store must be filled before the scene is loaded, because the starting service reads it
        // then.
        if (c.soundOnStored >= 0) fresh.prefs().SetInt(SoundManager::kSoundOnKey, c.soundOnStored);
        if (c.musicOnStored >= 0) fresh.prefs().SetInt(SoundManager::kMusicOnKey, c.musicOnStored);
        ASSERT_TRUE(fresh.LoadScene(kFirst));
        EXPECT_EQ(SoundManager::soundOn, c.soundOn);
        EXPECT_EQ(SoundManager::musicOn, c.musicOn);
    }
}

TEST_F(SoundServiceTest, StartingKeepsTheScreenAwake) {
    // Checked before loading so that the later check proves the service's start made the change.
    EXPECT_FALSE(h.engine().phone().neverSleep());
    Load(kFirst);
    EXPECT_TRUE(h.engine().phone().neverSleep());
}

TEST_F(SoundServiceTest, TheStoreIsReadOncePerProcess) {
    // Both stored values are 1, the opposite of what the effects switch is set to below. A second
    // read of the store would turn it back to 1 and be noticed.
    h.prefs().SetInt(SoundManager::kSoundOnKey, 1);
    h.prefs().SetInt(SoundManager::kMusicOnKey, 1);
    Ref<SoundManager> first = &Load(kFirst);
    // The opening logo silences the effects for the moment.
    SoundManager::soundOn = 0;
    SoundManager::forceTurnOff = true;

    Load(kSecond);  // brings a copy of the service
    // Lets the copy go through its start and removal, the moments at which it might read the
    // store.
    h.RunFrames(1);
    EXPECT_EQ(SoundManager::soundOn, 0);

    // Even a service that starts after the first one went reads nothing.
    platform::Destroy(first->gameObject());
    h.RunFrames(1);
    // Makes sure that no service is left, so the next load starts a new one and not a copy that
    // gives way to a survivor.
    ASSERT_EQ(SoundManager::Instance(), nullptr);
    Load(kFirst);
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_TRUE(SoundManager::forceTurnOff);
}

// Plays the gameplay music from its own Awake or Start, as a scene component may.
class EarlyPlayer : public platform::Behaviour {
public:
    // Chooses which of the two callbacks plays the music, so one class covers both moments and
    // plays once in either case.
    bool inStart = false;
    void Awake() override {
        if (!inStart) SoundManager::Call(&SoundManager::Play_GameplayMusic);
    }
    void Start() override {
        if (inStart) SoundManager::Call(&SoundManager::Play_GameplayMusic);
    }
};

TEST_F(SoundServiceTest, StartVolumesAreRecordedBeforeAnyOtherComponentPlays) {
    struct Case {
        const char* name;
        bool playerAboveService;
        bool inStart;
    };
    const Case cases[] = {
        {"Awake below the service", false, false},
        {"Awake above the service", true, false},
        {"Start below the service", false, true},
        {"Start above the service", true, true},
    };
    constexpr float kStartVolume = 0.25f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gw::ResetProcessState();
        Harness fresh;
        fresh.prefs().SetInt(SoundManager::kSoundOnKey, 1);
        fresh.prefs().SetInt(SoundManager::kMusicOnKey, 1);
        fresh.engine().scenes().Add("Stage", 1, [&c](World& w) {
            // Creating the player before or after the service varies their order in the scene. The
            // recording of start volumes must not depend on that order, nor on whether the player
            // acts in Awake or Start.
            auto addPlayer = [&] { w.Create("Early").AddComponent<EarlyPlayer>().inStart = c.inStart; };
            if (c.playerAboveService) addPlayer();
            // Set within the builder, after the service has been built, so the value to be
            // recorded is this one and not the volume the builder gave the source.
            content::BuildSoundService(w).gameplayMusic->SetVolume(kStartVolume);
            if (!c.playerAboveService) addPlayer();
        });
        ASSERT_TRUE(fresh.LoadScene("Stage"));
        fresh.RunFrames(1);
        SoundManager& service = *SoundManager::Instance();
        EXPECT_EQ(service.initialGameplayMusicVolume, kStartVolume);
        EXPECT_TRUE(service.gameplayMusic->isPlaying());
        // Playing puts the recorded volume on the source. A play that came ahead of the recording
        // would show here as something other than 0.25.
        EXPECT_EQ(service.gameplayMusic->volume(), kStartVolume);
    }
}

// ---------------------------------------------------------------- one service per process

TEST_F(SoundServiceTest, ALaterSceneCopyRemovesItselfAndTheFirstPlaysOn) {
    // A Ref reads as null once its object is destroyed, so it can tell whether the first service
    // survived the load, which a raw pointer could not.
    Ref<SoundManager> first = &Load(kFirst);
    first->Play_MenuMusic();
    first->Play_BossPlaneMovement();

    ASSERT_TRUE(h.LoadScene(kSecond));
    EXPECT_EQ(SoundManager::Instance(), first.Get());  // already in the copy's first frame
    h.RunFrames(1);
    EXPECT_EQ(ServiceCount(h), 1);
    ASSERT_NE(first.Get(), nullptr);
    EXPECT_EQ(SoundManager::Instance(), first.Get());
    EXPECT_TRUE(first->menuMusic->isPlaying());
    EXPECT_TRUE(first->bossPlaneMovement->isPlaying());
    // Goes through the static entry point to show that callers in the new scene still reach the
    // first service, the one whose sources are playing.
    SoundManager::Call(&SoundManager::Stop_MenuMusic);
    EXPECT_FALSE(first->menuMusic->isPlaying());
}

TEST_F(SoundServiceTest, TheServiceOutlivesItsSceneAndANewOneIsFoundOnceItIsGone) {
    Ref<SoundManager> first = &Load(kFirst);
    // Empty builds no service, so an instance found after this load can only be the one carried
    // over.
    ASSERT_TRUE(h.LoadScene(kEmpty));
    h.RunFrames(1);
    EXPECT_EQ(SoundManager::Instance(), first.Get());

    platform::Destroy(first->gameObject());
    h.RunFrames(1);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundManager& second = Load(kSecond);
    h.RunFrames(1);
    // Checked after a frame, since a copy removes itself around then. The second service must be
    // accepted as the sole one and not treated as a duplicate of the destroyed first.
    EXPECT_EQ(SoundManager::Instance(), &second);
    EXPECT_EQ(ServiceCount(h), 1);
    second.Play_ButtonClick();
    EXPECT_TRUE(second.buttonClick->isPlaying());
}

TEST_F(SoundServiceTest, WithoutAServiceEveryCallIsSilent) {
    // Loads directly, as the fixture's Load expects to find a service.
    ASSERT_TRUE(h.LoadScene(kEmpty));
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_EQ(SoundManager_ComicScene::Instance(), nullptr);
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    SoundManager::Call(&SoundManager::Stop_GameplayMusic);
    SoundManager_ComicScene::Call(&SoundManager_ComicScene::Stop_ComicMusic);
    h.RunFrames(2);
    // The calls must not create a source as a side effect, so the engine's audio still has no
    // entries after two frames.
    EXPECT_EQ(h.engine().audio().size(), 0u);
}

TEST_F(SoundServiceTest, EachComicSceneBringsItsOwnSetAndItEndsWithTheScene) {
    ASSERT_TRUE(h.LoadScene(kComic));
    Ref<SoundManager_ComicScene> comic = SoundManager_ComicScene::Instance();
    ASSERT_NE(comic.Get(), nullptr);
    comic->Play_ComicMusic();
    comic->Stop_ComicMusic();  // a fade that the scene's end cuts short

    ASSERT_TRUE(h.LoadScene(kEmpty));
    // Gives the cut-off fade time to go wrong if it were still running on a source that went with
    // its scene.
    h.RunFrames(2);
    EXPECT_EQ(comic.Get(), nullptr);
    EXPECT_EQ(SoundManager_ComicScene::Instance(), nullptr);

    ASSERT_TRUE(h.LoadScene(kComic));
    SoundManager_ComicScene* again = SoundManager_ComicScene::Instance();
    ASSERT_NE(again, nullptr);
    again->Play_BeepSound();
    EXPECT_TRUE(again->beepSound->isPlaying());
}

// ---------------------------------------------------------------- fades

struct FadeCase {
    const char* name;
    SoundManager::Operation play;
    SoundManager::Operation stop;
    SoundManager::Source SoundManager::*source;
    // Volume taken off per frame, not per second, so the length of a fade depends on the number of
    // frames and not on elapsed time.
    float step;
};

const FadeCase kFades[] = {
    {"gameplay music", &SoundManager::Play_GameplayMusic, &SoundManager::Stop_GameplayMusic,
     &SoundManager::gameplayMusic, 0.005f},
    {"boss explosion", &SoundManager::Play_BossExplosion, &SoundManager::Stop_BossExplosion,
     &SoundManager::bossExplosion, 0.0035f},
};

// Frames from the fade's start until the source stops: one step is taken at
// once, one per frame after, and the source stops on the frame after it is silent.
int ExpectedFadeFrames(float volume, float step) { return static_cast<int>(std::ceil(volume / step)); }

TEST_F(SoundServiceTest, AFadeLowersTheVolumeByItsStepEveryFrameAtAnyTimeScale) {
    for (const FadeCase& fade : kFades) {
        for (const float scale : {1.0f, 0.1f, 0.0f}) {
            SCOPED_TRACE(std::string(fade.name) + " at time scale " + std::to_string(scale));
            gw::ResetProcessState();
            Harness fresh;
            AddScenes(fresh);
            ASSERT_TRUE(fresh.LoadScene(kFirst));
            SoundManager& service = *SoundManager::Instance();
            AudioSource& source = *(service.*fade.source);
            // Scale 0 is the paused game. A fade driven by scaled time would never end there, and
            // at 0.1 it would run ten times too long.
            platform::Time::SetTimeScale(scale);

            (service.*fade.play)();
            // Read between play and stop: the play has put the start volume in place, and the stop
            // takes its first step at once.
            const float startVolume = source.volume();
            (service.*fade.stop)();
            EXPECT_NEAR(source.volume(), startVolume - fade.step, 1e-6f);
            int frames = 0;
            float previous = source.volume();
            // The limit keeps a fade that never ends from hanging the test. It is well above the
            // longest one: from full volume, 1 / 0.0035 gives 286 frames.
            while (source.isPlaying() && frames < 1000) {
                fresh.RunFrames(1);
                ++frames;
                // The last step is left out, because less than a whole step may remain, and so is
                // the frame that stops the source, because the volume is then restored and jumps
                // up.
                if (source.isPlaying() && previous > fade.step) {
                    EXPECT_NEAR(source.volume(), previous - fade.step, 1e-5f) << "frame " << frames;
                }
                previous = source.volume();
            }
            // From volume 1 with step 0.0035, the call takes one step, 285 frames take the rest,
            // and frame 286 stops the source. The tolerance of one frame allows for rounding in
            // the repeated subtraction.
            EXPECT_NEAR(frames, ExpectedFadeFrames(startVolume, fade.step), 1);
            EXPECT_EQ(source.volume(), startVolume);  // given back once stopped
        }
    }
}

TEST_F(SoundServiceTest, APlayDuringAFadeEndsTheFadeAndKeepsTheSound) {
    for (const FadeCase& fade : kFades) {
        SCOPED_TRACE(fade.name);
        gw::ResetProcessState();
        Harness fresh;
        AddScenes(fresh);
        ASSERT_TRUE(fresh.LoadScene(kFirst));
        SoundManager& service = *SoundManager::Instance();
        AudioSource& source = *(service.*fade.source);
        (service.*fade.play)();
        const float startVolume = source.volume();
        (service.*fade.stop)();
        // Together with the step in the call this makes 41 steps, 0.205 for the music and 0.1435
        // for the explosion. The start volumes must be higher than that for the fade to be still
        // under way.
        fresh.RunFrames(40);
        ASSERT_LT(source.volume(), startVolume);

        (service.*fade.play)();
        EXPECT_EQ(source.volume(), startVolume);
        // Runs past the end of a whole fade. If the old one had survived the play, it would have
        // lowered the volume or stopped the source by now.
        fresh.RunFrames(ExpectedFadeFrames(startVolume, fade.step) + 10);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(source.volume(), startVolume);
    }
}

TEST_F(SoundServiceTest, ASecondStopDuringAFadeLeavesTheFadeAsItWas) {
    SoundManager& service = Load(kFirst);
    AudioSource& music = *service.gameplayMusic;
    service.Play_GameplayMusic();
    const float startVolume = music.volume();
    service.Stop_GameplayMusic();
    h.RunFrames(20);
    service.Stop_GameplayMusic();
    // Counted from the first stop, the checks fall two frames before the expected end and two
    // after it. From volume 1 that is about 200 frames: 20 + 178 = 198 still plays, and 202 has
    // stopped. Two fades at once would finish long before the first check.
    const int expected = ExpectedFadeFrames(startVolume, SoundManager::kGameplayMusicFadeStep);
    h.RunFrames(expected - 22);
    EXPECT_TRUE(music.isPlaying());  // not twice as fast
    h.RunFrames(4);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.volume(), startVolume);  // not the volume the second stop found
}

// Game over fades the music out; a restart loads the stage again, whose
// copy of the service goes, and the run's start plays the music again.
TEST_F(SoundServiceTest, AFadeGoesOnAcrossASceneLoadUnlessTheMusicIsPlayedAgain) {
    for (const bool playedAgain : {false, true}) {
        SCOPED_TRACE(playedAgain ? "played again" : "left to fade");
        gw::ResetProcessState();
        Harness fresh;
        AddScenes(fresh);
        ASSERT_TRUE(fresh.LoadScene(kFirst));
        Ref<SoundManager> service = SoundManager::Instance();
        Ref<AudioSource> music = service->gameplayMusic;
        SoundManager::Call(&SoundManager::Play_GameplayMusic);
        const float startVolume = music->volume();
        SoundManager::Call(&SoundManager::Stop_GameplayMusic);
        fresh.RunFrames(30);

        // Asks the scene manager itself for the change, as game code would, in the middle of the
        // fade. The two frames that follow give the load and the removal of the new scene's copy
        // time to happen.
        platform::SceneManager::LoadScene(kSecond);
        fresh.RunFrames(2);
        ASSERT_NE(music.Get(), nullptr);
        const float afterLoad = music->volume();
        fresh.RunFrames(1);
        EXPECT_LT(music->volume(), afterLoad);  // still fading in the new scene

        if (playedAgain) SoundManager::Call(&SoundManager::Play_GameplayMusic);
        // A full fade's length from here, though part of it is already over. The untouched fade is
        // sure to finish, and one that wrongly outlived the second play would be caught.
        fresh.RunFrames(ExpectedFadeFrames(startVolume, SoundManager::kGameplayMusicFadeStep));
        EXPECT_EQ(music->isPlaying(), playedAgain);
        // The same value is right in both cases: the finished fade gives the volume back after
        // stopping, and the play restores it when it ends the fade.
        EXPECT_EQ(music->volume(), startVolume);
    }
}

TEST_F(SoundServiceTest, TheComicMusicFadesPerFrameAndAPlayEndsTheFade) {
    constexpr float kComicFadeStep = 0.0035f;  // volume per frame
    ASSERT_TRUE(h.LoadScene(kComic));
    SoundManager_ComicScene& comic = *SoundManager_ComicScene::Instance();
    AudioSource& music = *comic.comicMusic;
    platform::Time::SetTimeScale(0.0f);
    comic.Play_ComicMusic();
    const float startVolume = music.volume();
    comic.Stop_ComicMusic();
    h.RunFrames(50);
    // 51 steps, one taken by the stop and 50 by the frames, lower the volume by 0.1785 although
    // time stands still. The looser tolerance absorbs the rounding of that many subtractions.
    EXPECT_NEAR(music.volume(), startVolume - 51 * kComicFadeStep, 1e-4f);

    comic.Play_ComicMusic();
    EXPECT_EQ(music.volume(), startVolume);
    comic.Stop_ComicMusic();
    // This fade has to begin again from the full start volume, so the whole length is waited for,
    // with one frame more for the stop itself.
    h.RunFrames(ExpectedFadeFrames(startVolume, kComicFadeStep) + 1);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.volume(), startVolume);
}

}  // namespace
