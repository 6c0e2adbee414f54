/*
 * Sends named animation events to a LogoGlow relay and checks what they do to sounds, colliders,
 * animations and the object hierarchy around it. A test usually builds a small scene through Load,
 * keeps Refs to the objects it will inspect, sends an event with Fire and reads the result at
 * once, running frames only where the effect needs time. Many events find their object by its
 * place relative to the relay, such as the parent, a first child or the fourth child, so the shape
 * of each built hierarchy is part of what is tested. The sound switches are static and the sound
 * service outlives a scene load, so tests that loop over cases must reset both themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/sound/SoundService.h"
#include "core/TagsAndLayers.h"
#include "core/plane/TovikPlane.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundManager_ComicScene.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/EnemyDamage.h"
#include "enemies/Homming.h"
#include "enemies/LogoGlow.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "tests/enemies/EnemyTestScene.h"

namespace {

using enemy_test::EnemyHarness;
using gw::LogoGlow;
using gw::SoundManager;
using gw::SoundManager_ComicScene;
using platform::AudioSource;
using platform::GameObject;
using platform::Name;
using platform::Ref;
using platform::Transform;
using platform::Vector3;
using platform::World;

class LogoGlowTest : public ::testing::Test {
protected:
    // The sound service, and whatever else the test builds.
    void Load(std::function<void(World&)> more = {}) {
        // The builder is captured by value, so the lambda owns its own copy. An empty one tests
        // false and leaves a scene with the sound service only.
        scene.Load([more](World& w) {
            content::BuildSoundService(w);
            if (more) more(w);
        });
        h().RunFrames(1);
    }

    // A relay on an object of its own.
    LogoGlow& Relay(const char* name = "Relay", Transform* parent = nullptr) {
        // The scope stays open until the return expression is done, so the object and its relay
        // are both made inside it.
        World::BuildScope scope(h().world());
        return h().world().Create(name, parent).AddComponent<LogoGlow>();
    }

    // Delivers the event by name, the way a clip does. The handler has run by the time this
    // returns, which is why callers can check the result without running a frame.
    static void Fire(LogoGlow& relay, const char* event) { relay.gameObject().SendMessage(Name(event)); }

    static SoundManager& Service() { return *SoundManager::Instance(); }
    // A source that is not set counts as silent, so a positive check also proves that the source
    // exists.
    static bool Playing(const SoundManager::Source& source) { return source && source->isPlaying(); }

    platform::Harness& h() { return scene.h; }

    EnemyHarness scene;
};

// ---------------------------------------------------------------- scene opening and the run's intro

TEST_F(LogoGlowTest, TheLogoMutesTheEffectsUntilTheDoorOpensOnlyWhenTheyWereOn) {
    for (const int soundOn : {1, 0}) {
        SCOPED_TRACE(soundOn);
        // The switches are static and the first pass changes them, so the second must begin from a
        // fresh state.
        gw::ResetProcessState();
        Load();
        // The service lives across loads: nothing of the last case still sounds.
        Service().logoGlow->Stop();
        Service().doorOpening->Stop();
        SoundManager::soundOn = soundOn;
        LogoGlow& logo = Relay("Logo");

        Fire(logo, LogoGlow::kGlow);
        EXPECT_EQ(Playing(Service().logoGlow), soundOn == 1) << "the glow itself sounds";
        EXPECT_EQ(SoundManager::soundOn, 0);
        // This flag remembers that the glow event itself did the muting. With sound on, soundOn
        // goes from 1 to 0 and the flag is set; with sound already off, the flag stays clear, and
        // the door event then has nothing to restore.
        EXPECT_EQ(SoundManager::forceTurnOff, soundOn == 1);
        SoundManager::Call(&SoundManager::Play_EnemyHit);
        EXPECT_FALSE(Playing(Service().enemyHit)) << "effects keep silent in between";

        Fire(logo, LogoGlow::kOpenDoor);
        // The door event has to restore soundOn before it plays, or the door would be silent in
        // the first pass too. In the second pass the player's own choice of no sound survives.
        EXPECT_EQ(SoundManager::soundOn, soundOn);
        EXPECT_FALSE(SoundManager::forceTurnOff);
        EXPECT_EQ(Playing(Service().doorOpening), soundOn == 1);
    }
}

TEST_F(LogoGlowTest, CloudsPassOnAFirstFlightOrOnARunJustStartedOutsideTheMainScene) {
    struct Case {
        const char* scene;
        bool checkpoint;
        bool tutorialKey;
        bool plays;
    };
    // The table amounts to one rule: the clouds sound if the tutorial key is missing, or if the
    // scene is not the main one and checkpoint is set. With the key present, Stage with checkpoint
    // plays, while MainScene with checkpoint stays silent.
    const Case cases[] = {
        {"MainScene", false, false, true},  {"MainScene", true, false, true},
        {"MainScene", false, true, false},  {"MainScene", true, true, false},
        {"Stage", false, false, true},      {"Stage", true, true, true},
        {"Stage", false, true, false},
    };
    // The scenes are registered under real names because the event decides by the name of the
    // active scene. Each builds the sound service itself, since this test does not go through
    // Load.
    h().engine().scenes().Add("MainScene", 5, [](World& w) { content::BuildSoundService(w); });
    h().engine().scenes().Add("Stage", 6, [](World& w) { content::BuildSoundService(w); });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " checkpoint " << c.checkpoint << " key " << c.tutorialKey);
        gw::ResetProcessState();
        ASSERT_TRUE(h().LoadScene(c.scene));
        h().RunFrames(1);
        // A sound started by the previous case could still be running in the surviving service and
        // pass for this one's.
        Service().cloudsPassing->Stop();
        gw::LevelGenerator::checkpoint = c.checkpoint;
        if (c.tutorialKey) {
            h().prefs().SetInt(LogoGlow::kTutorialCompletedKey, 2);
        } else {
            // The key is written or removed in every case, so no case depends on what the one
            // before it left in the prefs.
            h().prefs().DeleteKey(LogoGlow::kTutorialCompletedKey);
        }
        Fire(Relay("Intro"), LogoGlow::kClouds);
        EXPECT_EQ(Playing(Service().cloudsPassing), c.plays);
    }
}

// ---------------------------------------------------------------- the comic

TEST_F(LogoGlowTest, TheComicsEventsPlayItsOwnSounds) {
    // The comic has a sound set of its own, separate from the service, and its events must reach
    // that set.
    Load([](World& w) { content::BuildComicSoundSet(w); });
    SoundManager_ComicScene& comic = *SoundManager_ComicScene::Instance();
    struct Case {
        const char* event;
        SoundManager_ComicScene::Source SoundManager_ComicScene::*source;
    };
    // Pointers to members let one loop cover the table: comic.*c.source picks the source that
    // belongs to the event.
    const Case cases[] = {
        {LogoGlow::kStartComicMusic, &SoundManager_ComicScene::comicMusic},
        {LogoGlow::kPlayBeepSound, &SoundManager_ComicScene::beepSound},
        {LogoGlow::kPlaySwoosh1, &SoundManager_ComicScene::swoosh1},
        {LogoGlow::kPlaySwoosh2, &SoundManager_ComicScene::swoosh2},
        {LogoGlow::kPlaySwoosh3, &SoundManager_ComicScene::swoosh3},
        {LogoGlow::kPlaySwoosh4, &SoundManager_ComicScene::swoosh4},
        {LogoGlow::kPlayClickToAnswer, &SoundManager_ComicScene::clickToAnswer},
    };
    LogoGlow& relay = Relay("Comic");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The relay and sound set are shared by the whole loop, so this also proves that no
        // earlier event started a later source.
        EXPECT_FALSE(Playing(comic.*c.source));
        Fire(relay, c.event);
        EXPECT_TRUE(Playing(comic.*c.source));
    }
}

// The end event finds its objects through the main camera: the tap collider on the camera itself,
// and the skip text and black background as named children of it. The test rebuilds that layout.
TEST_F(LogoGlowTest, TheComicsEndTakesNoMoreTapsFadesToBlackAndLoadsTheMainSceneASecondLater) {
    h().engine().scenes().Add(LogoGlow::kMainScene, 0, [](World& w) { content::BuildSoundService(w); });
    Ref<platform::BoxCollider> cameraTap, skipTap;
    Ref<platform::Animation> black;
    Load([&](World& w) {
        content::BuildComicSoundSet(w);
        Transform& camera = platform::Camera::main()->transform();
        cameraTap = &camera.gameObject().AddComponent<platform::BoxCollider>();
        skipTap = &w.Create(LogoGlow::kSkipText, &camera).AddComponent<platform::BoxCollider>();
        auto& fade = w.Create(LogoGlow::kBlackBackground, &camera).AddComponent<platform::Animation>();
        // With automatic play off, the fade can only be running because the event started it.
        fade.playAutomatically = false;
        fade.SetClip(std::make_shared<platform::AnimationClip>("FadeToBlack", 0.5f));
        black = &fade;
    });
    // The music must already play before the end event, so that there is a volume to compare the
    // fade with.
    SoundManager_ComicScene::Call(&SoundManager_ComicScene::Play_ComicMusic);
    const float volume = SoundManager_ComicScene::Instance()->comicMusic->volume();

    Fire(Relay("Comic"), LogoGlow::kEndComic);
    EXPECT_FALSE(cameraTap->enabled());
    EXPECT_FALSE(skipTap->enabled());
    EXPECT_TRUE(black->isPlaying());
    // A few frames are enough to see the volume drop, and they count toward the one second before
    // the load.
    h().RunFrames(4);
    EXPECT_LT(SoundManager_ComicScene::Instance()->comicMusic->volume(), volume) << "the music fades out";

    // Four frames and 0.9 s come to about 0.96 s, just short of the load. The next 0.1 s takes it
    // to about 1.06 s, just past it.
    h().Run(0.9f);
    EXPECT_NE(h().engine().activeSceneName(), LogoGlow::kMainScene);
    h().Run(0.1f);
    EXPECT_EQ(h().engine().activeSceneName(), LogoGlow::kMainScene);
}

// ---------------------------------------------------------------- enemy sounds

TEST_F(LogoGlowTest, EnemyEventsPlayTheirSounds) {
    Load();
    struct Case {
        const char* event;
        SoundManager::Source SoundManager::*source;
    };
    // Two events share bombLaunchMissiles: the bomb's own launch and that of its missile.
    const Case cases[] = {
        {LogoGlow::kMeteor, &SoundManager::meteorMovement},
        {LogoGlow::kMissileLaunch, &SoundManager::missileLaunch},
        {LogoGlow::kGoblinLaugh, &SoundManager::goblinLaugh},
        {LogoGlow::kBombCountdown, &SoundManager::bombCountdown},
        {LogoGlow::kBombLaunchMissiles, &SoundManager::bombLaunchMissiles},
        {LogoGlow::kBombMissileLaunch, &SoundManager::bombLaunchMissiles},
        {LogoGlow::kEnemyExplode, &SoundManager::enemyPlaneExplode},
    };
    LogoGlow& relay = Relay("Goblin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        (Service().*c.source)->Stop();
        Fire(relay, c.event);
        EXPECT_TRUE(Playing(Service().*c.source));
    }
}

// ---------------------------------------------------------------- enemy audio sources

enum class Where { Own, Parent, FirstChild };
// StartIfIdle plays a source that is silent and leaves a running one at its place; Stop silences
// it. Where, above, says whose source that is, counted from the relay's object.
enum class Action { StartIfIdle, Stop };

TEST_F(LogoGlowTest, EnemyAudioEventsStartOrStopTheirSourceOnlyWhileEffectsAreOn) {
    struct Case {
        const char* event;
        Where where;
        Action action;
    };
    // Only the position differs between some of these events: stopping the mace looks at the
    // parent, while the variant for leaving the scene looks at the first child.
    const Case cases[] = {
        {LogoGlow::kBombBroken, Where::Own, Action::StartIfIdle},
        {LogoGlow::kGoblinTesla, Where::Own, Action::StartIfIdle},
        {LogoGlow::kGoblinMaceHit, Where::Own, Action::StartIfIdle},
        {LogoGlow::kGoblinMaceSwinging, Where::Parent, Action::StartIfIdle},
        {LogoGlow::kStopGoblinTesla, Where::Parent, Action::Stop},
        {LogoGlow::kStopGoblinTeslaLeftScene, Where::Own, Action::Stop},
        {LogoGlow::kStopGoblinMaceSwinging, Where::Parent, Action::Stop},
        {LogoGlow::kStopGoblinMaceSwingingLeftScene, Where::FirstChild, Action::Stop},
        {LogoGlow::kStopBombBroken, Where::Own, Action::Stop},
    };
    for (const Case& c : cases) {
        for (const int soundOn : {1, 0}) {
            // Both starting states matter: a stop shows only on a running source, a start only on
            // a silent one, and a restart only on one that has already moved on.
            for (const bool playingBefore : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.event << " soundOn " << soundOn << " playing " << playingBefore);
                Ref<LogoGlow> relay;
                Ref<AudioSource> source;
                Load([&](World& w) {
                    GameObject& parent = w.Create("Goblin");
                    GameObject& own = w.Create("Animated", &parent.transform());
                    GameObject& child = w.Create("Mace", &own.transform());
                    relay = &own.AddComponent<LogoGlow>();
                    // Only one of the three objects gets a source, so a handler that looks in the
                    // wrong place finds nothing and the case fails.
                    GameObject& holder = c.where == Where::Own ? own : c.where == Where::Parent ? parent : child;
                    auto& added = holder.AddComponent<AudioSource>();
                    added.clip = platform::AudioClip::Create("Loop", 4.0f);
                    added.loop = true;
                    // The source must be silent at first, since playingBefore alone decides
                    // whether it runs when the event comes.
                    added.playOnAwake = false;
                    source = &added;
                });
                if (playingBefore) {
                    source->Play();
                    // Moves the play position off zero, so a restart would show. The clip lasts 4
                    // seconds, so it does not loop round in this time.
                    h().RunFrames(30);  // half a second in
                }
                const float timeBefore = source->time();
                // Set only now, after the source was started, so that the switch affects nothing
                // but the event.
                SoundManager::soundOn = soundOn;
                Fire(*relay, c.event);
                if (soundOn == 0) {
                    // With effects off even the stop events do nothing, so a running loop goes on.
                    EXPECT_EQ(source->isPlaying(), playingBefore) << "left alone";
                } else if (c.action == Action::Stop) {
                    EXPECT_FALSE(source->isPlaying());
                } else {
                    EXPECT_TRUE(source->isPlaying());
                    // Already playing: left alone, not restarted.
                    if (playingBefore) {
                        // An exact comparison holds because no frame runs between the two
                        // readings.
                        EXPECT_EQ(source->time(), timeBefore);
                    }
                }
                // The switch is static and this loop does not reset the process state, so it is
                // put back before the next scene loads.
                SoundManager::soundOn = 1;
            }
        }
    }
}

TEST_F(LogoGlowTest, AnAudioEventWithoutItsSourceOrClipDoesNothing) {
    const char* events[] = {LogoGlow::kBombBroken,         LogoGlow::kGoblinTesla,
                            LogoGlow::kGoblinMaceHit,      LogoGlow::kGoblinMaceSwinging,
                            LogoGlow::kGoblinJetpackTesla, LogoGlow::kStopGoblinTesla,
                            LogoGlow::kStopGoblinTeslaLeftScene, LogoGlow::kStopGoblinMaceSwinging,
                            LogoGlow::kStopGoblinMaceSwingingLeftScene, LogoGlow::kStopBombBroken,
                            LogoGlow::kJetPackDeath};
    // bare has no source, parent or child at all. clipless has a source on itself and on its
    // parent, but neither holds a clip, so it covers events that look in either place.
    Ref<LogoGlow> bare, clipless;
    Load([&](World& w) {
        bare = &w.Create("Bare").AddComponent<LogoGlow>();
        GameObject& parent = w.Create("Parent");
        parent.AddComponent<AudioSource>().playOnAwake = false;
        GameObject& own = w.Create("Own", &parent.transform());
        own.AddComponent<AudioSource>().playOnAwake = false;
        clipless = &own.AddComponent<LogoGlow>();
    });
    for (const char* event : events) {
        SCOPED_TRACE(event);
        // There is nothing to read back on this one: the event passes if it returns without
        // touching a missing object.
        Fire(*bare, event);
        Fire(*clipless, event);
        EXPECT_FALSE(clipless->GetComponent<AudioSource>()->isPlaying());
    }
}

// The source sits on the relay's parent, and the goblin is three first children below the relay:
// jetpack, holder, hip. The hip being active is what counts as the goblin being there.
TEST_F(LogoGlowTest, TheJetpackTeslaRestartsItsSourceOnlyWhileTheGoblinIsThere) {
    Ref<LogoGlow> relay;
    Ref<AudioSource> buzz;
    Ref<GameObject> hip;
    Load([&](World& w) {
        GameObject& member = w.Create("Member");
        auto& source = member.AddComponent<AudioSource>();
        source.clip = platform::AudioClip::Create("Buzz", 4.0f);
        source.playOnAwake = false;
        buzz = &source;
        GameObject& flight = w.Create("Flight", &member.transform());
        relay = &flight.AddComponent<LogoGlow>();
        GameObject& jetpack = w.Create("EnemyJetpack", &flight.transform());
        GameObject& animated = w.Create("AnimationHolder", &jetpack.transform());
        hip = &w.Create("JetPackHip", &animated.transform());
    });
    Fire(*relay, LogoGlow::kGoblinJetpackTesla);
    EXPECT_TRUE(buzz->isPlaying());
    // Playback has to be under way, because a restart is seen only as the time falling back. This
    // differs from the other tesla event, which leaves a running source alone.
    h().RunFrames(30);
    const float into = buzz->time();
    ASSERT_GT(into, 0.0f);
    Fire(*relay, LogoGlow::kGoblinJetpackTesla);
    EXPECT_LT(buzz->time(), into) << "restarted";

    buzz->Stop();
    // The hip stays in the hierarchy but is switched off, so the event must look at its active
    // state and not just at whether it exists.
    hip->SetActive(false);
    Fire(*relay, LogoGlow::kGoblinJetpackTesla);
    EXPECT_FALSE(buzz->isPlaying());
}

// ---------------------------------------------------------------- enemy hierarchy

TEST_F(LogoGlowTest, DestroyEventsRemoveTheirOwnObjectOrTheParent) {
    // A Ref turns false once its object is destroyed, which is what the checks below rely on.
    Ref<GameObject> goblin, kamikaze, kamikazeBody;
    Load([&](World& w) {
        goblin = &w.Create("Goblin");
        goblin->AddComponent<LogoGlow>();
        kamikaze = &w.Create("Kamikaze");
        kamikazeBody = &w.Create("AnimationHolder", &kamikaze->transform());
        kamikazeBody->AddComponent<LogoGlow>();
    });
    Fire(*goblin->GetComponent<LogoGlow>(), LogoGlow::kDestroyEnemy);
    // Sent to the child, this must remove the parent, and the child goes with it.
    Fire(*kamikazeBody->GetComponent<LogoGlow>(), LogoGlow::kDestroyEnemyKamikaze);
    h().RunFrames(1);
    EXPECT_FALSE(goblin);
    EXPECT_FALSE(kamikaze);
    EXPECT_FALSE(kamikazeBody);

    // At the scene's root there is no parent to remove.
    LogoGlow& lonely = Relay("Lonely");
    Fire(lonely, LogoGlow::kDestroyEnemyKamikaze);
    h().RunFrames(1);
    // The frame has passed and the object is still found, so with no parent the event does not
    // fall back to removing the relay's own object.
    EXPECT_EQ(h().world().Find("Lonely"), &lonely.gameObject());
}

TEST_F(LogoGlowTest, ADyingKamikazeStopsSteering) {
    Ref<gw::Homming> steering;
    Ref<LogoGlow> body;
    Load([&](World& w) {
        GameObject& kamikaze = w.Create("Kamikaze");
        steering = &kamikaze.AddComponent<gw::Homming>();
        body = &w.Create("AnimationHolder", &kamikaze.transform()).AddComponent<LogoGlow>();
    });
    // No plane was built, so this also shows that a rocket without a target stays enabled after
    // its first frame. The check that follows would mean nothing if it had switched itself off.
    ASSERT_TRUE(steering->enabled());
    Fire(*body, LogoGlow::kDeactivateKamikaza);
    EXPECT_FALSE(steering->enabled());
    // Nothing to stop above a relay at the root, or above one whose parent does not steer.
    Fire(Relay("Lonely"), LogoGlow::kDeactivateKamikaza);
    Fire(Relay("Passenger", &body->transform()), LogoGlow::kDeactivateKamikaza);
}

TEST_F(LogoGlowTest, AMineExplodesByPlayingItsDeath) {
    Ref<platform::Animation> mine;
    Load([&](World& w) {
        GameObject& object = w.Create("Countdown");
        auto& animation = object.AddComponent<platform::Animation>();
        // SetClip makes the countdown the default clip, while the death is added beside it and is
        // played by name.
        animation.SetClip(std::make_shared<platform::AnimationClip>("MineCountdown", 3.0f));
        animation.AddClip(std::make_shared<platform::AnimationClip>(LogoGlow::kMineDeathClip, 1.0f));
        object.AddComponent<LogoGlow>();
        mine = &animation;
    });
    Fire(*mine->GetComponent<LogoGlow>(), LogoGlow::kMineExplode);
    EXPECT_TRUE(mine->IsPlaying(Name(LogoGlow::kMineDeathClip)));
    // The countdown lasts 3 seconds and hardly a frame has run, so it cannot have ended by itself:
    // the death clip took its place.
    EXPECT_FALSE(mine->IsPlaying(Name("MineCountdown")));
}

// A jetpack goblin: the member with the tesla buzz, the flight, the jetpack,
// the holder that plays the goblin's death, the goblin with five parts.
struct JetPack {
    Ref<AudioSource> buzz;
    Ref<LogoGlow> death;
    Ref<GameObject> beam;

    // parts decides whether there is a beam. With 5 the child at kJetPackBeamChild exists and beam
    // is set; with 4 it does not and beam stays empty. The relay sits on the animation holder, so
    // the buzz is three parents above it.
    static JetPack Build(World& w, int parts) {
        JetPack made;
        GameObject& member = w.Create("Member");
        auto& source = member.AddComponent<AudioSource>();
        source.clip = platform::AudioClip::Create("Buzz", 4.0f);
        // playOnAwake is left as it is, and the buzz is expected to be sounding before the death
        // event comes.
        source.loop = true;
        made.buzz = &source;
        GameObject& flight = w.Create("Flight", &member.transform());
        GameObject& jetpack = w.Create("EnemyJetpack", &flight.transform());
        GameObject& animated = w.Create("AnimationHolder", &jetpack.transform());
        made.death = &animated.AddComponent<LogoGlow>();
        GameObject& goblin = w.Create("JetPackHip", &animated.transform());
        for (int i = 0; i < parts; ++i) {
            GameObject& part = w.Create("Part" + std::to_string(i), &goblin.transform());
            if (i == LogoGlow::kJetPackBeamChild) made.beam = &part;
        }
        return made;
    }
};

TEST_F(LogoGlowTest, AJetpackGoblinsDeathStopsItsBuzzItsBeamAndTheLaserDamageOnThePlane) {
    JetPack jetpack;
    Ref<gw::TovikPlane> plane;
    Load([&](World& w) {
        jetpack = JetPack::Build(w, 5);
        // Plane and laser both stand at the origin, with boxes of 1 by 1 and 0.5 by 4, so they
        // overlap without anything having to move. Layers and tag mark the pair as player and
        // enemy laser.
        GameObject& holder = w.Create("TovikPlaneGameplayHOLDER");
        holder.layer = content::LayerIndex(content::kLayerPlayer);
        holder.AddComponent<platform::BoxCollider2D>().SetSize({1.0f, 1.0f});
        plane = &holder.AddComponent<gw::TovikPlane>();
        // An enemy laser across the plane.
        GameObject& laser = w.Create("EnemyLaser");
        laser.layer = content::LayerIndex(content::kLayerEnemyBullet);
        laser.tag = Name(gw::kTagLaser);
        laser.AddComponent<platform::BoxCollider2D>().SetSize({0.5f, 4.0f});
        laser.AddComponent<gw::EnemyDamage>().damage = 1;
    });
    // The contact needs frames to be noticed before continuous damage begins.
    h().RunFrames(2);
    ASSERT_TRUE(jetpack.buzz->isPlaying());
    ASSERT_TRUE(plane->continuousDamage());
    // Read after the damage began, so hits already taken do not count against the check a second
    // later.
    const int health = gw::TovikPlane::health;

    Fire(*jetpack.death, LogoGlow::kJetPackDeath);
    EXPECT_FALSE(jetpack.buzz->isPlaying());
    EXPECT_FALSE(plane->continuousDamage());
    EXPECT_FALSE(jetpack.beam->activeSelf());
    h().Run(1.0f);
    EXPECT_EQ(gw::TovikPlane::health, health) << "the laser still touching hurts no more";
}

TEST_F(LogoGlowTest, AJetpackGoblinsDeathWithoutAPlaneOrABeamDoesTheRest) {
    JetPack jetpack;
    // Four parts leave out the beam, and no plane is built, so the event meets both gaps in one go
    // and must still reach the buzz.
    Load([&](World& w) { jetpack = JetPack::Build(w, 4); });
    ASSERT_EQ(gw::TovikPlane::Instance(), nullptr);
    Fire(*jetpack.death, LogoGlow::kJetPackDeath);
    EXPECT_FALSE(jetpack.buzz->isPlaying());
}

// A rocket carrier: the relay, then three first children down to the rack,
// whose fourth child and on are the rockets.
struct Carrier {
    Ref<LogoGlow> relay;
    Ref<GameObject> rack;

    // The rockets start inactive, half a unit apart. The carrier stands at (2, 6) and the rack 1
    // below it, so the first rocket waits at (2, 5) in the world.
    static Carrier Build(World& w, int rockets) {
        Carrier made;
        GameObject& root = w.Create("Carrier");
        root.transform().SetLocalPosition({2.0f, 6.0f, 0.0f});
        made.relay = &root.AddComponent<LogoGlow>();
        GameObject& body = w.Create("Body", &root.transform());
        GameObject& holder = w.Create("Holder", &body.transform());
        made.rack = &w.Create("Rack", &holder.transform());
        made.rack->transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
        for (const char* part : {"Frame", "Left", "Right"}) w.Create(part, &made.rack->transform());
        for (int i = 0; i < rockets; ++i) {
            GameObject& rocket = w.Create("Rocket" + std::to_string(i + 1), &made.rack->transform());
            rocket.transform().SetLocalPosition({0.5f * static_cast<float>(i), 0.0f, 0.0f});
            rocket.SetActive(false);
        }
        return made;
    }
};

TEST_F(LogoGlowTest, ACarrierReleasesItsNextRocketWhereItStandsWhileItsRackIsThere) {
    Carrier carrier;
    Load([&](World& w) { carrier = Carrier::Build(w, 2); });
    Transform& rack = carrier.rack->transform();
    GameObject& first = rack.GetChild(3).gameObject();
    // Taken before the release: leaving the parent must change the local position so that this
    // world position stays the same.
    const Vector3 at = first.transform().position();

    Fire(*carrier.relay, LogoGlow::kHommingParent);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_EQ(first.transform().parent(), nullptr);
    EXPECT_EQ(first.transform().position(), at);
    ASSERT_EQ(rack.childCount(), 4);
    // Releasing the first rocket moves the second from index 4 to index 3. The event can therefore
    // take the fourth child each time and needs no counter.
    EXPECT_EQ(rack.GetChild(3).gameObject().name, "Rocket2");

    Fire(*carrier.relay, LogoGlow::kHommingParent);
    EXPECT_EQ(rack.childCount(), 3);
    Fire(*carrier.relay, LogoGlow::kHommingParent);  // an empty rack: nothing left to release
    EXPECT_EQ(rack.childCount(), 3);

    // A carrier whose rack is gone (its goblin shot down) releases nothing.
    Carrier downed = Carrier::Build(h().world(), 1);
    // An inactive rack counts as gone even though its rocket is still under it; three fixed parts
    // and one rocket make the four children that must remain.
    downed.rack->SetActive(false);
    Fire(*downed.relay, LogoGlow::kHommingParent);
    EXPECT_EQ(downed.rack->transform().childCount(), 4);
}

TEST_F(LogoGlowTest, AHelicopterLetsGoOfItsMissileUprightWhileItFlies) {
    Ref<GameObject> member, missile, rocket;
    Ref<LogoGlow> relay;
    Load([&](World& w) {
        member = &w.Create("Member");
        GameObject& flight = w.Create("Flight", &member->transform());
        // The tilt makes the two demands differ. The missile hangs at (0, -1) locally, which is
        // about (0.5, -0.87) in the world, and it must keep that place while losing the 30
        // degrees.
        flight.transform().SetLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, 30.0f));
        relay = &flight.AddComponent<LogoGlow>();
        GameObject& helicopter = w.Create("Helicopter", &flight.transform());
        w.Create("Rotor", &helicopter.transform());
        // The missile is the second child, after the rotor, and carries the name the relay knows
        // it by.
        missile = &w.Create(LogoGlow::kHelicopterMissile, &helicopter.transform());
        missile->transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
        rocket = &w.Create("Rocket", &missile->transform());
        missile->SetActive(false);
    });
    const Vector3 at = missile->transform().position();
    Fire(*relay, LogoGlow::kHommingParentHelicopter);
    EXPECT_TRUE(missile->activeSelf());
    EXPECT_EQ(missile->transform().parent(), nullptr);
    const Vector3 now = missile->transform().position();
    EXPECT_NEAR(now.x, at.x, 1e-5f);
    EXPECT_NEAR(now.y, at.y, 1e-5f);
    // Merely leaving the parent would keep the tilt, with up at about (-0.5, 0.87). The rocket
    // inside is checked too, as it turns with the missile.
    for (const GameObject* upright : {missile.Get(), rocket.Get()}) {
        const Vector3 up = upright->transform().rotation() * Vector3::up();
        EXPECT_NEAR(up.x, 0.0f, 1e-5f);
        EXPECT_NEAR(up.y, 1.0f, 1e-5f);
    }
    // Nothing left under it now; and a helicopter whose member is off lets go of nothing.
    Fire(*relay, LogoGlow::kHommingParentHelicopter);

    Ref<GameObject> kept;
    Load([&](World& w) {
        GameObject& off = w.Create("Member");
        GameObject& flight = w.Create("Flight", &off.transform());
        relay = &flight.AddComponent<LogoGlow>();
        GameObject& helicopter = w.Create("Helicopter", &flight.transform());
        kept = &w.Create(LogoGlow::kHelicopterMissile, &helicopter.transform());
        kept->SetActive(false);
        off.SetActive(false);
    });
    // Called directly because the relay hangs under the inactive member; a direct call reaches it
    // whatever its active state.
    relay->HommingParentHelicopter();
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_NE(kept->transform().parent(), nullptr);
}

// The bullet is the fourth child of the relay's first child, behind three other parts. The same
// event is sent with the shooter off, with it on, and once the bullet has left.
TEST_F(LogoGlowTest, AShooterLetsGoOfItsLongBulletOnlyWhileItIsThere) {
    Ref<GameObject> shooter;
    Ref<LogoGlow> relay;
    Load([&](World& w) {
        GameObject& root = w.Create("Goblin");
        relay = &root.AddComponent<LogoGlow>();
        shooter = &w.Create("Shooter", &root.transform());
        for (const char* part : {"A", "B", "C", "LongBullet"}) w.Create(part, &shooter->transform());
    });
    shooter->SetActive(false);
    Fire(*relay, LogoGlow::kLongBulletParent);
    EXPECT_EQ(shooter->transform().childCount(), 4);

    shooter->SetActive(true);
    Fire(*relay, LogoGlow::kLongBulletParent);
    ASSERT_EQ(shooter->transform().childCount(), 3);
    EXPECT_NE(h().world().Find("LongBullet"), nullptr);
    // No parent means it now stands at the scene's root and no longer moves or disappears with the
    // shooter.
    EXPECT_EQ(h().world().Find("LongBullet")->transform().parent(), nullptr);
    Fire(*relay, LogoGlow::kLongBulletParent);  // no fourth child any more
    EXPECT_EQ(shooter->transform().childCount(), 3);
}

// No Fire here: the message comes from the animation, which proves that the event name in a clip
// reaches the handler on the same object.
TEST_F(LogoGlowTest, EventsReachTheRelayFromTheClipThatCarriesThem) {
    Ref<platform::Animation> clip;
    Load([&](World& w) {
        GameObject& goblin = w.Create("Goblin");
        goblin.AddComponent<LogoGlow>();
        auto made = std::make_shared<platform::AnimationClip>("Laugh", 1.0f);
        made->AddEvent(0.5f, Name(LogoGlow::kGoblinLaugh));
        auto& animation = goblin.AddComponent<platform::Animation>();
        animation.SetClip(made);
        clip = &animation;
    });
    EXPECT_FALSE(Playing(Service().goblinLaugh));
    // Load has already run one frame, so this half second carries the clip just past its event at
    // 0.5 s.
    h().Run(0.5f);
    EXPECT_TRUE(Playing(Service().goblinLaugh));
}

}  // namespace
