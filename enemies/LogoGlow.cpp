/*
 * Maps clip event names to methods that play sounds, drive audio sources on nearby transforms, and
 * detach, disable or destroy parts of an enemy. The lookup helpers hand null along, so a chain of
 * them ends in doing nothing when a level of the layout is missing. SoundManager::soundOn gates
 * the audio sources; Glow and OpenDoor share it together with forceTurnOff, the first muting and
 * the second restoring. EndComic is a routine because it has to wait before it loads the main
 * scene.
 */
#include "enemies/LogoGlow.h"

#include <string>

#include "core/plane/TovikPlane.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundManager_ComicScene.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/Homming.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"

namespace gw {

using platform::AudioSource;
using platform::GameObject;
using platform::Transform;

namespace {

// ----- the layout around the animated object

Transform* Up(Transform& from, int levels) {
    // With levels at 3 this passes the parent and grandparent and returns the great-grandparent.
    // Running out of parents gives null, not the topmost transform.
    Transform* at = &from;
    for (int i = 0; i < levels && at != nullptr; ++i) at = at->parent();
    return at;
}

Transform* Child(Transform* of, int index) {
    // Accepting null lets calls be nested, as JetPackDeath does: if the inner lookup finds
    // nothing, the outer one returns null too.
    if (of == nullptr || index < 0 || index >= of->childCount()) return nullptr;
    return &of->GetChild(index);
}

// The first child of the first child ..., `depth` times down.
Transform* FirstChildDown(Transform& from, int depth) {
    Transform* at = &from;
    // The loop ends early at the first transform without children, and the result is then null
    // instead of the deepest one reached.
    for (int i = 0; i < depth && at != nullptr; ++i) at = Child(at, 0);
    return at;
}

// Missing and switched off count the same, so callers need no null check of their own before
// asking.
bool Active(const Transform* t) { return t != nullptr && t->gameObject().activeInHierarchy(); }

// Where it stands now, at the scene's root: what it carries flies on without it.
void Release(Transform& carried) { carried.SetParent(nullptr, true); }

// ----- audio sources: each event acts only on a source that has a clip, and
// only while sound effects are on

AudioSource* SourceOn(Transform* t) { return t != nullptr ? t->gameObject().GetComponent<AudioSource>() : nullptr; }

AudioSource* Usable(AudioSource* source) {
    // The comparison is with exactly 1, so nothing can start through here while Glow holds soundOn
    // at 0.
    if (source == nullptr || !source->clip || SoundManager::soundOn != 1) return nullptr;
    // A source that is switched off would refuse to play.
    return source->isActiveAndEnabled() ? source : nullptr;
}

void StartIfIdle(AudioSource* source) {
    // A repeated event is dropped while the source still sounds, so the clip is not thrown back to
    // its beginning.
    if (AudioSource* usable = Usable(source); usable != nullptr && !usable->isPlaying()) usable->Play();
}

void Restart(AudioSource* source) {
    // Unlike StartIfIdle this does not ask whether the source is already playing, so each event
    // starts the sound afresh.
    if (AudioSource* usable = Usable(source)) usable->Play();
}

void StopSource(AudioSource* source) {
    // There is no check for a switched-off source as in Usable, because only playing needs one.
    if (source == nullptr || !source->clip || SoundManager::soundOn != 1) return;
    source->Stop();
}

// ----- the comic's taps

void SwitchOffTaps(GameObject& object) {
    // The two components are looked up separately, so an object may carry both, one or neither.
    if (auto* box = object.GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
    if (auto* trigger = object.GetComponent<platform::Collider2D>()) trigger->SetEnabled(false);
}

}  // namespace

void LogoGlow::Methods(platform::MethodTable<LogoGlow>& table) {
    // The string behind each constant is what an event is matched by, so renaming a method is
    // harmless while changing a string breaks the events that use it. BombLaunchMissiles is
    // entered twice, under kBombLaunchMissiles and kBombMissileLaunch, and answers to both names.
    table.Add(kGlow, &LogoGlow::Glow)
        .Add(kOpenDoor, &LogoGlow::OpenDoor)
        .Add(kClouds, &LogoGlow::Clouds)
        .Add(kStartComicMusic, &LogoGlow::StartComicMusic)
        .Add(kPlayBeepSound, &LogoGlow::PlayBeepSound)
        .Add(kPlaySwoosh1, &LogoGlow::PlaySwoosh1)
        .Add(kPlaySwoosh2, &LogoGlow::PlaySwoosh2)
        .Add(kPlaySwoosh3, &LogoGlow::PlaySwoosh3)
        .Add(kPlaySwoosh4, &LogoGlow::PlaySwoosh4)
        .Add(kPlayClickToAnswer, &LogoGlow::PlayClickToAnswer)
        .Add(kEndComic, &LogoGlow::EndComic)
        .Add(kMeteor, &LogoGlow::Meteor)
        .Add(kMissileLaunch, &LogoGlow::MissileLaunch)
        .Add(kGoblinLaugh, &LogoGlow::GoblinLaugh)
        .Add(kBombCountdown, &LogoGlow::BombCountdown)
        .Add(kBombLaunchMissiles, &LogoGlow::BombLaunchMissiles)
        .Add(kBombMissileLaunch, &LogoGlow::BombLaunchMissiles)
        .Add(kEnemyExplode, &LogoGlow::EnemyExplode)
        .Add(kBombBroken, &LogoGlow::BombBroken)
        .Add(kGoblinTesla, &LogoGlow::GoblinTesla)
        .Add(kGoblinMaceHit, &LogoGlow::GoblinMaceHit)
        .Add(kGoblinMaceSwinging, &LogoGlow::GoblinMaceSwinging)
        .Add(kGoblinJetpackTesla, &LogoGlow::GoblinJetpackTesla)
        .Add(kStopGoblinTesla, &LogoGlow::StopGoblinTesla)
        .Add(kStopGoblinTeslaLeftScene, &LogoGlow::StopGoblinTesla_LeftScene)
        .Add(kStopGoblinMaceSwinging, &LogoGlow::StopGoblinMaceSwinging)
        .Add(kStopGoblinMaceSwingingLeftScene, &LogoGlow::StopGoblinMaceSwinging_LeftScene)
        .Add(kStopBombBroken, &LogoGlow::StopBombBroken)
        .Add(kDestroyEnemy, &LogoGlow::DestroyEnemy)
        .Add(kDestroyEnemyKamikaze, &LogoGlow::DestroyEnemyKamikaze)
        .Add(kDeactivateKamikaza, &LogoGlow::DeactivateKamikaza)
        .Add(kMineExplode, &LogoGlow::MineExplode)
        .Add(kJetPackDeath, &LogoGlow::JetPackDeath)
        .Add(kHommingParent, &LogoGlow::HommingParent)
        .Add(kHommingParentHelicopter, &LogoGlow::HommingParentHelicopter)
        .Add(kLongBulletParent, &LogoGlow::LongBulletParent);
}

// ---------------------------------------------------------------- scene opening and the run's intro

void LogoGlow::Glow() {
    SoundManager::Call(&SoundManager::Play_LogoGlow);
    // The glow sounds; the effects keep silent until the door opens.
    if (SoundManager::soundOn == 1) {
        // The flag records that the mute was made here. If soundOn was already something other
        // than 1 the flag is not set, so OpenDoor will not switch on sound that was off before the
        // glow.
        SoundManager::forceTurnOff = true;
        SoundManager::soundOn = 0;
    }
}

void LogoGlow::OpenDoor() {
    // The restore comes before the door sound is requested; the other way round, the request would
    // be made with soundOn still 0. Without the flag soundOn keeps its value.
    if (SoundManager::forceTurnOff) {
        SoundManager::soundOn = 1;
        SoundManager::forceTurnOff = false;
    }
    SoundManager::Call(&SoundManager::Play_DoorOpening);
}

void LogoGlow::Clouds() {
    platform::Engine& engine = platform::Engine::Current();
    const bool runJustStarted = engine.activeSceneName() != kMainScene && LevelGenerator::checkpoint;
    // Only the presence of the key counts, not the value stored under it. A missing key is enough
    // for the sound in whatever scene is active, while the other condition needs both a scene
    // other than the main one and the checkpoint flag.
    const bool firstFlight = !engine.preferences().HasKey(kTutorialCompletedKey);
    if (runJustStarted || firstFlight) SoundManager::Call(&SoundManager::Play_CloudsPassing);
}

// ---------------------------------------------------------------- the comic

void LogoGlow::StartComicMusic() { SoundManager_ComicScene::Call(&SoundManager_ComicScene::Play_ComicMusic); }
void LogoGlow::PlayBeepSound() { SoundManager_ComicScene::Call(&SoundManager_ComicScene::Play_BeepSound); }
void LogoGlow::PlaySwoosh1() { SoundManager_ComicScene::Call(&SoundManager_ComicScene::Play_Swoosh1); }
void LogoGlow::PlaySwoosh2() { SoundManager_ComicScene::Call(&SoundManager_ComicScene::Play_Swoosh2); }
void LogoGlow::PlaySwoosh3() { SoundManager_ComicScene::Call(&SoundManager_ComicScene::Play_Swoosh3); }
void LogoGlow::PlaySwoosh4() { SoundManager_ComicScene::Call(&SoundManager_ComicScene::Play_Swoosh4); }
void LogoGlow::PlayClickToAnswer() { SoundManager_ComicScene::Call(&SoundManager_ComicScene::Play_ClickToAnswer); }

platform::Routine LogoGlow::EndComic() {
    SoundManager_ComicScene::Call(&SoundManager_ComicScene::Stop_ComicMusic);
    if (platform::Camera* camera = platform::Camera::main()) {
        Transform& view = camera->transform();
        // Taps go off before the wait below, on the camera's own object and on the skip text, so
        // that neither can be tapped again while the screen fades.
        SwitchOffTaps(view.gameObject());
        if (Transform* skip = view.Find(kSkipText)) SwitchOffTaps(skip->gameObject());
        if (Transform* black = view.Find(kBlackBackground)) {
            if (auto* fade = black->gameObject().GetComponent<platform::Animation>()) fade->Play();
        }
    }
    // Leaves the fade time to show. The wait and the scene load happen even if no camera, skip
    // text or background was found, so the comic cannot get stuck on a missing object.
    co_await platform::Seconds{kComicEndDelay};
    platform::SceneManager::LoadScene(kMainScene);
}

// ---------------------------------------------------------------- enemy sounds

void LogoGlow::Meteor() { SoundManager::Call(&SoundManager::Play_MeteorMovement); }
void LogoGlow::MissileLaunch() { SoundManager::Call(&SoundManager::Play_MissileLaunch); }
void LogoGlow::GoblinLaugh() { SoundManager::Call(&SoundManager::Play_GoblinLaugh); }
void LogoGlow::BombCountdown() { SoundManager::Call(&SoundManager::Play_BombCountdown); }
void LogoGlow::BombLaunchMissiles() { SoundManager::Call(&SoundManager::Play_BombLaunchMissiles); }
void LogoGlow::EnemyExplode() { SoundManager::Call(&SoundManager::Play_EnemyPlaneExplode); }

// ---------------------------------------------------------------- enemy audio sources

void LogoGlow::BombBroken() { StartIfIdle(SourceOn(&transform())); }
void LogoGlow::GoblinTesla() { StartIfIdle(SourceOn(&transform())); }
void LogoGlow::GoblinMaceHit() { StartIfIdle(SourceOn(&transform())); }
void LogoGlow::GoblinMaceSwinging() { StartIfIdle(SourceOn(transform().parent())); }

void LogoGlow::GoblinJetpackTesla() {
    // Only while the goblin it belongs to is still there.
    static const std::string goblin = std::string(kJetpack) + "/" + kJetpackHolder + "/" + kJetPackHip;
    // The path is EnemyJetpack/AnimationHolder/JetPackHip below this transform. A goblin that is
    // missing there and one that is switched off both end the call, and the source on the parent
    // is left untouched.
    if (!Active(transform().Find(goblin))) return;
    Restart(SourceOn(transform().parent()));
}

// Stops the source on the parent, the one GoblinJetpackTesla restarts. The _LeftScene variant
// below stops the source on this object, the one GoblinTesla starts.
void LogoGlow::StopGoblinTesla() { StopSource(SourceOn(transform().parent())); }
void LogoGlow::StopGoblinTesla_LeftScene() { StopSource(SourceOn(&transform())); }
void LogoGlow::StopGoblinMaceSwinging() { StopSource(SourceOn(transform().parent())); }
// Looks down to the first child, where StopGoblinMaceSwinging looks up to the parent, so it suits
// a component that sits above the source.
void LogoGlow::StopGoblinMaceSwinging_LeftScene() { StopSource(SourceOn(Child(&transform(), 0))); }
void LogoGlow::StopBombBroken() { StopSource(SourceOn(&transform())); }

// ---------------------------------------------------------------- enemy hierarchy

void LogoGlow::DestroyEnemy() { platform::Destroy(gameObject()); }

void LogoGlow::DestroyEnemyKamikaze() {
    // Destroying the parent takes this object along with it. At the scene's root there is no
    // parent and nothing is destroyed.
    if (Transform* parent = transform().parent()) platform::Destroy(parent->gameObject());
}

void LogoGlow::DeactivateKamikaza() {
    Transform* parent = transform().parent();
    if (auto* homing = parent != nullptr ? parent->gameObject().GetComponent<Homming>() : nullptr) {
        // Only the homing component is disabled; the parent object itself stays active.
        homing->SetEnabled(false);
    }
}

void LogoGlow::MineExplode() {
    if (auto* animation = GetComponent<platform::Animation>()) animation->Play(platform::Name(kMineDeathClip));
}

void LogoGlow::JetPackDeath() {
    // Seen from the AnimationHolder, three levels up lead past EnemyJetpack and the relay to the
    // relay's parent, whose source GoblinJetpackTesla plays.
    StopSource(SourceOn(Up(transform(), 3)));
    // Its beam stops hurting the plane, if a plane is there (not in the tutorial's comic, say).
    if (TovikPlane* plane = TovikPlane::Instance()) plane->EndContinuousDamage();
    // The beam is child 4 of the first child, so that goblin needs at least five children; with
    // fewer, nothing is switched off.
    if (Transform* beam = Child(Child(&transform(), 0), kJetPackBeamChild)) beam->gameObject().SetActive(false);
}

void LogoGlow::HommingParent() {
    Transform* carrier = FirstChildDown(transform(), 3);
    // A carrier that is already switched off keeps its rocket, and nothing is launched.
    if (!Active(carrier)) return;
    Transform* rocket = Child(carrier, kCarriedChild);
    if (rocket == nullptr) return;
    rocket->gameObject().SetActive(true);
    // Detaching also shortens the carrier's child list. With four children, a second event finds
    // no index 3 and does nothing.
    Release(*rocket);
}

void LogoGlow::HommingParentHelicopter() {
    // The test is on the parent here, not on the body that holds the missile.
    if (!Active(transform().parent())) return;
    Transform* body = Child(&transform(), 0);
    Transform* missile = body != nullptr ? body->Find(kHelicopterMissile) : nullptr;
    if (missile == nullptr) return;
    missile->gameObject().SetActive(true);
    Release(*missile);
    // Set after the release, so the tilt inherited from the helicopter is gone for good. Identity
    // points the down axis, along which Homming flies, straight down in the world; the first child
    // is reset too, as it may have a rotation of its own.
    missile->SetRotation(platform::Quaternion::identity());
    if (Transform* rocket = Child(missile, 0)) rocket->SetRotation(platform::Quaternion::identity());
}

void LogoGlow::LongBulletParent() {
    Transform* shooter = Child(&transform(), 0);
    if (!Active(shooter)) return;
    // The bullet is only released, not switched on as the rockets are, and its shooter is one
    // level down instead of three.
    if (Transform* bullet = Child(shooter, kCarriedChild)) Release(*bullet);
}

}  // namespace gw
