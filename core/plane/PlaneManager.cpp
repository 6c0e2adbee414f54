/*
 * Turns touches into flight, gunfire and slow time, and carries the plane through the start, boss
 * dialogs and its comeback. Update reads the bounds, then the back key and the touch, and fires
 * last; LateUpdate pans the camera rig afterwards. The handlers share a few flags: gameActive lets
 * a touch steer, isShooting runs the guns, bossTimePart diverts touches to the dialog, and
 * dontSlowTime decides whether a release may open slow time. Guns and armor must be fitted through
 * DetermineGunsAndArmorLevel before there are pools to fire from.
 */
#include "core/plane/PlaneManager.h"

#include <array>
#include <string>

#include "ads/AdsManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/Interface.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/weapons/Bullet.h"
#include "core/weapons/SideBullet.h"
#include "platform/Animation.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/Physics.h"
#include "platform/Quaternion.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

using platform::GameObject;
using platform::Mathf::Clamp;
using platform::Transform;
using platform::Vector3;

namespace {

// A null parent gives null, so lookups can be nested, as in ChildOf(FirstChild(...), path),
// without a check at each level.
GameObject* ChildOf(GameObject* parent, const char* path) {
    if (parent == nullptr) return nullptr;
    Transform* found = parent->transform().Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

GameObject* FirstChild(const GameObject& object) {
    return object.transform().childCount() > 0 ? &object.transform().GetChild(0).gameObject() : nullptr;
}

// Compares first, because the fly-in calls this every frame while the state changes only every few
// frames.
void SetShown(GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

void SetRendererOn(GameObject* object, bool on) {
    if (object == nullptr) return;
    if (auto* renderer = object->GetComponent<platform::Renderer>()) renderer->SetEnabled(on);
}

// Borrows the sprite of a reference object in the scene. If the object or its renderer is missing
// the result is empty, which SetSprite takes as "keep the present look".
std::string SpriteOf(const char* path) {
    GameObject* reference = GameObject::Find(path);
    auto* renderer = reference != nullptr ? reference->GetComponent<platform::SpriteRenderer>() : nullptr;
    return renderer != nullptr ? renderer->sprite : std::string();
}

void SetSprite(GameObject* object, const std::string& sprite) {
    if (object == nullptr || sprite.empty()) return;
    if (auto* renderer = object->GetComponent<platform::SpriteRenderer>()) renderer->sprite = sprite;
}

// The frame of the fly-in decides whether the plane shows: hidden for the
// first 6 frames, then shown and hidden in turns of 5.
bool FlyInShows(int frame) { return frame >= 6 && ((frame - 6) / PlaneManager::kFlyInBlinkFrames) % 2 == 0; }

}  // namespace

// Invoke finds its method by the name given here, so StartCircleDissapear and CanSlowTime must
// stay in this table under the constants that the delayed calls use.
void PlaneManager::Methods(platform::MethodTable<PlaneManager>& table) {
    table.Add("DetermineGunsAndArmorLevel", &PlaneManager::DetermineGunsAndArmorLevel)
        .Add("StartPlaying", &PlaneManager::StartPlaying)
        .Add("StartLaser", &PlaneManager::StartLaser)
        .Add("StartTesla", &PlaneManager::StartTesla)
        .Add("StartBlades", &PlaneManager::StartBlades)
        .Add("StartBomb", &PlaneManager::StartBomb)
        .Add("NormalTimeAfterWeaponUse", &PlaneManager::NormalTimeAfterWeaponUse)
        .Add("TurnOffWeapon", &PlaneManager::TurnOffWeapon)
        .Add("NormalTime", &PlaneManager::NormalTime)
        .Add(kCanSlowTime, &PlaneManager::CanSlowTime)
        .Add("DisablePlayer", &PlaneManager::DisablePlayer)
        .Add("EnablePlayer", &PlaneManager::EnablePlayer)
        .Add("ResetCoordinates", &PlaneManager::ResetCoordinates)
        .Add(kStartCircleDissapear, &PlaneManager::StartCircleDissapear)
        .Add("ForceGameActive", &PlaneManager::ForceGameActive)
        .Add("NormalTime2", &PlaneManager::NormalTime2);
}

// ---------------------------------------------------------------- set-up

void PlaneManager::Awake() {
    statics_.values.instance.Set(this);
    // The body sits two levels down, under the plane's first child. The reference stays empty if
    // either level is missing, and its users check for that.
    if (GameObject* first = FirstChild(gameObject())) planeChild = ChildOf(first, kBodyName);
}

void PlaneManager::Start() {
    platform::Camera* mainCamera = platform::Camera::main();
    if (mainCamera != nullptr && mainCamera->transform().parent() != nullptr) {
        cameraParent = &mainCamera->transform().parent()->gameObject();
    }
    if (GameObject* gui = GameObject::Find(kGuiCamera)) guiCamera = gui->GetComponent<platform::Camera>();
    boundUpLeft_ = GameObject::Find(kBoundUpLeft);
    boundDownRight_ = GameObject::Find(kBoundDownRight);
    ReadBounds();
    const float halfView = mainCamera != nullptr ? mainCamera->halfWidth() : 0.0f;
    const float aspect = mainCamera != nullptr ? mainCamera->aspect() : 1.0f;
    // Half a view is kept inside each side bound, so the view's edge stops at the bound. With
    // bounds at -10 and 10 and a half view of 4, the rig may pan from -6 to 6.
    cameraMin = boundLeft + halfView;
    cameraMax = boundRight - halfView;
    // The plane's own margin grows with the aspect: at 0.5 it stays 2 units inside each side.
    // These limits are taken once, after ReadBounds has filled the side bounds, while the upper
    // and lower limits are read anew each frame.
    planeBoundsLeft = boundLeft + 4.0f * aspect;
    planeBoundsRight = boundRight - 4.0f * aspect;
    // The first main shot leaves at once.
    fireRateCounter = fireRate;
    if (GameObject* first = FirstChild(gameObject())) {
        firePosition = ChildOf(first, kFirePosition);
        sideFirePosition = ChildOf(first, kSideFirePosition);
    }
    gameActive = false;
    dontSlowTime = SlowTime::NotNow;
    platform::Preferences& prefs = platform::Engine::Current().preferences();
    // Without a saved choice the control type keeps the value it already had.
    if (prefs.HasKey(kControlTypeKey)) controlType = static_cast<ControlType>(prefs.GetInt(kControlTypeKey));
}

// Each marker gives two limits, the upper left one left and up, the lower right one right and
// down. A missing marker leaves its last values standing.
void PlaneManager::ReadBounds() {
    if (GameObject* upLeft = boundUpLeft_.Get()) {
        const Vector3 at = upLeft->transform().position();
        boundLeft = at.x;
        boundUp = at.y;
    }
    if (GameObject* downRight = boundDownRight_.Get()) {
        const Vector3 at = downRight->transform().position();
        boundRight = at.x;
        boundDown = at.y;
    }
}

// Reads the gun and armor levels from TovikPlane's statics, so they must be set before this is
// called. It may be called again after a level changes: pools are replaced, models switched and
// intervals recomputed.
void PlaneManager::DetermineGunsAndArmorLevel() {
    MakePools();
    ShowGunModels();
    fireRate = FireIntervalFor(Gun::Main, TovikPlane::mainGunLvl);
    wingFireRate = FireIntervalFor(Gun::Wing, TovikPlane::wingGunLvl);
    sideFireRate = FireIntervalFor(Gun::Side, TovikPlane::sideGunLvl);
    WearArmorLook();
}

void PlaneManager::MakePools() {
    GameObject* holder = GameObject::Find(kShotsHolder);
    auto make = [holder](Gun gun, int level, platform::Ref<GameObject>& pool, int& index) {
        // A second fitting replaces the pools of the first.
        if (GameObject* old = pool.Get()) platform::Destroy(*old);
        // Emptied before the path is looked up, so a level without a pool ends with an empty
        // reference. FireGuns relies on that to leave out wing and side guns that are not fitted.
        pool.Reset();
        index = 0;
        const std::optional<std::string> path = ShotPoolPath(gun, level);
        if (!path) return;
        platform::Ref<GameObject> poolTemplate = platform::Resources::Load(*path);
        if (GameObject* found = poolTemplate.Get()) {
            // Shots hang under the shared holder rather than under the plane, so they do not move
            // along with it. Without a holder the pool gets no parent.
            pool = &platform::Instantiate(*found, holder != nullptr ? &holder->transform() : nullptr);
        }
    };
    make(Gun::Main, TovikPlane::mainGunLvl, bulletPool, bulletIndex);
    make(Gun::Wing, TovikPlane::wingGunLvl, wingBulletPool, wingBulletIndex);
    make(Gun::Side, TovikPlane::sideGunLvl, sideBulletPool, sideBulletIndex);
}

void PlaneManager::ShowGunModels() {
    GameObject* guns = ChildOf(FirstChild(gameObject()), kGunsHolder);
    auto show = [guns](Gun gun, int level, platform::Ref<GameObject>& shown) {
        // Every level's model of this gun goes off, the one for the level on.
        for (int other = 0; other < kGunLevels; ++other) {
            if (const char* path = GunModelPath(gun, other)) SetShown(ChildOf(guns, path), false);
        }
        const char* path = GunModelPath(gun, level);
        // A level without a model leaves the reference empty, and ShowBlinking then has nothing to
        // switch for that gun.
        shown = path != nullptr ? ChildOf(guns, path) : nullptr;
        SetShown(shown.Get(), true);
    };
    show(Gun::Main, TovikPlane::mainGunLvl, activeMainGuns);
    show(Gun::Wing, TovikPlane::wingGunLvl, activeWingGuns);
    show(Gun::Side, TovikPlane::sideGunLvl, activeSideGuns);
}

void PlaneManager::WearArmorLook() {
    const int look = ArmorLookForLevel(TovikPlane::armorLvl);
    // Look 0 keeps the sprites the plane already wears. Look 3 takes the third set and any other
    // value the second, for the body and for the hit sprite on its first child.
    if (look == 0) return;
    GameObject* body = planeChild.Get();
    if (body == nullptr) return;
    SetSprite(body, SpriteOf(look == 3 ? kArmor3Body : kArmor2Body));
    SetSprite(FirstChild(*body), SpriteOf(look == 3 ? kArmor3Hit : kArmor2Hit));
}

// ---------------------------------------------------------------- every frame

void PlaneManager::Update() {
    ReadBounds();

    // The back key does nothing during a boss dialog or once the boss is destroyed, so neither
    // sequence can be interrupted by a pause.
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape) && !bossTimePart) {
        PopUpHandler* popUps = PopUpHandler::Instance();
        if (popUps == nullptr || !popUps->bossDestroyed) HandleBackKey();
    }

    // One branch runs per frame, so the frame of the press only records where the touch began and
    // the plane first moves on the next. Holding steers only in normal time; in slow time the
    // touch must first win its wait.
    if (platform::Input::GetMouseButtonDown(0)) {
        HandlePress();
    } else if (platform::Input::GetMouseButton(0)) {
        if (gameActive && normalTime) HandleHold();
    } else if (platform::Input::GetMouseButtonUp(0)) {
        HandleRelease();
    }

    if (isShooting) FireGuns();
}

void PlaneManager::HandleBackKey() {
    // Behind the start circle there is nothing to pause or leave: the state
    // may still be the one a previous scene left (the game over before a
    // restart), and acting on it would stop time or ask for an advert.
    if (!playStarted_) return;
    PopUpHandler* popUps = PopUpHandler::Instance();
    const PopupType state = PopUpHandler::popupType;
    switch (BackKeyActionFor(state, dontSlowTime)) {
        case BackKeyAction::None: return;
        case BackKeyAction::Pause:
            // Time is stopped here only when pausing from play; from another state that leads to a
            // pause the time scale stays as it is.
            if (state == PopupType::Play) platform::Time::SetTimeScale(0.0f);
            menuIsActive = true;
            if (popUps != nullptr) popUps->ShowPauseScreen();
            return;
        case BackKeyAction::ResumeFromPause:
            if (popUps != nullptr) popUps->ResumeGameFromPause();
            return;
        case BackKeyAction::GameOver:
            if (popUps != nullptr) popUps->ShowGameOverScreen();
            return;
        case BackKeyAction::LeaveForMainScene:
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
            if (popUps != nullptr) popUps->LoadMainScene();
            return;
        case BackKeyAction::CloseConfirmation:
            if (popUps != nullptr) popUps->CloseConfirmationMessagePopup();
            return;
        case BackKeyAction::CloseNoVideo:
            if (popUps != nullptr) popUps->CloseNoVideoAvailablePopUp();
            return;
    }
}

// Casts a ray from the interface camera and returns the name of the object it hits. No camera and
// no hit both give an empty string, which matches none of the named controls.
std::string PlaneManager::NameUnderTouch() const {
    platform::Camera* camera = guiCamera.Get();
    if (camera == nullptr) return {};
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(platform::Input::mousePosition()), hit, kTouchReach)) {
        return {};
    }
    return hit.collider != nullptr ? hit.collider->gameObject().name : std::string();
}

// The unit depends on the control type: world coordinates for Finger, raw screen pixels otherwise.
// The start and end fields carry the same unit, so they must be taken anew when control begins.
Vector3 PlaneManager::TouchInPlay() const {
    const Vector3 pixels = platform::Input::mousePosition();
    if (controlType != ControlType::Finger) return pixels;
    platform::Camera* camera = platform::Camera::main();
    return camera != nullptr ? camera->ScreenToWorldPoint(pixels) : pixels;
}

// Start and end become equal, so the next offset counts only movement made after this moment and
// the plane does not jump.
void PlaneManager::TakeTouchAsStart() {
    const Vector3 touch = TouchInPlay();
    startX = endX = touch.x;
    startY = endY = touch.y;
}

void PlaneManager::HandlePress() {
    PopUpHandler* popUps = PopUpHandler::Instance();
    // During a boss dialog a press only hurries the text and halts play. Nothing under the touch
    // is looked up, so no weapon or start circle can be tapped; LeaveBossDialog turns play back
    // on.
    if (bossTimePart) {
        isShooting = false;
        gameActive = false;
        pressedAndHold = true;
        if (popUps != nullptr) popUps->SpeedUpDialog();
        if (controlType == ControlType::Parallel) TakeTouchAsStart();
        return;
    }

    clickedItem = NameUnderTouch();
    if (gameActive) {
        if (!activeWeapon) isShooting = true;
        // A pause screen stands the game still (time scale 0). The flag of a
        // pause that has been left, back to the weapon screen, must not keep
        // the touch from leaving slow time: that would leave a player without
        // charges stuck at a tenth of the speed.
        if (menuIsActive && platform::Time::timeScale() != 0.0f) menuIsActive = false;
        Interface* ui = Interface::Instance();
        const bool slowTimeOn = ui != nullptr && !ui->normalTime;
        if (slowTimeOn && !menuIsActive) ui->normalTime = true;
        // Also when the controller is out of normal time without slow time
        // (a release that could not open the weapon screen): a held touch
        // always brings normal time back.
        if (slowTimeOn || !normalTime) pressedAndHold = true;
        // The time scale is not restored yet. The touch must last through the wait, after which
        // NormalTime checks pressedAndHold; letting go earlier keeps slow time.
        if (!normalTime && !menuIsActive) StartNormalTimeWait(kHoldToResume);
        TakeTouchAsStart();
    }

    // Outside the gameActive block, because the circle is tapped before the game is active.
    if (clickedItem == kStartCircle) {
        StartCircleTapped();
        return;
    }
    TapWeaponAt(clickedItem);
}

void PlaneManager::HandleHold() {
    GameObject& plane = gameObject();
    Transform& self = plane.transform();
    const Vector3 at = self.position();
    const float frameTime = platform::Time::deltaTime();
    const Vector3 touch = TouchInPlay();
    endX = touch.x;
    endY = touch.y;
    if (controlType == ControlType::Finger) {
        // The offset spans one frame of movement, not the whole drag, since start is moved up to
        // end below. A finger going from 2 to 5 and then to 6 gives 3 and then 1.
        offsetX = endX - startX;
        offsetY = endY - startY;
        const Vector3 target = FingerTarget(touch, at.z, planeBoundsLeft, planeBoundsRight, boundDown, boundUp);
        // The plane covers a share of the remaining gap each frame instead of leaping to the
        // finger. The target is already held within the bounds.
        self.SetPosition(Vector3::Lerp(at, target, frameTime * kFingerFollowRate));
    } else {
        const auto height = static_cast<float>(platform::Screen::height());
        offsetX = ParallelOffset(startX, endX, height);
        offsetY = ParallelOffset(startY, endY, height);
        self.SetPosition(ParallelStep(at, offsetX, offsetY, planeBoundsLeft, planeBoundsRight, boundDown, boundUp));
    }

    if (GameObject* body = planeChild.Get()) {
        Transform& tilt = body->transform();
        const platform::Quaternion toward = platform::Quaternion::Euler(0.0f, offsetX * kTiltPerOffset, 0.0f);
        tilt.SetRotation(platform::Quaternion::Lerp(tilt.rotation(), toward, kTiltBlend));
        const Vector3 euler = tilt.eulerAngles();
        const float limited = LimitTiltYaw(euler.y);
        // Only the yaw is limited; the other two angles are written back unchanged.
        if (limited != euler.y) tilt.SetEulerAngles({euler.x, limited, euler.z});
    }

    startX = endX;
    startY = endY;
    previousEndX = endX;
}

void PlaneManager::HandleRelease() {
    if (bossTimePart) {
        if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->NormalDialog();
        return;
    }
    releasedItem = NameUnderTouch();
    pressedAndHold = false;
    // While slow time is allowed, letting go ends normal time and cancels a pending return to it.
    // Before that, as just after the start or a comeback, normalTime is left alone and the next
    // touch can steer at once.
    if (dontSlowTime == SlowTime::Allowed) {
        normalTime = false;
        StopRoutine(normalTimeWait_);
    }
    // A control counts only if the touch began and ended on it. Two empty names are equal too, so
    // after a drag over no interface item the body still takes one blend step back toward level.
    if (clickedItem == releasedItem) {
        if (releasedItem == kControlsType1 || releasedItem == kControlsType2) {
            const bool first = releasedItem == kControlsType1;
            controlType = first ? ControlType::Finger : ControlType::Parallel;
            if (GameObject* marker = GameObject::Find(kControlsSelection)) {
                marker->transform().SetLocalPosition({first ? -0.25f : 0.25f, 0.0f, -0.1f});
            }
        }
        if (GameObject* body = planeChild.Get()) {
            Transform& tilt = body->transform();
            if (tilt.eulerAngles().y != 0.0f) {
                const platform::Quaternion level = platform::Quaternion::identity();
                tilt.SetRotation(platform::Quaternion::Lerp(tilt.rotation(), level, kTiltBlend));
            }
        }
    }
    if (!gameActive) return;
    previousEndX = 0;
    startX = startY = endX = endY = 0;
    // The guns keep firing after a release: isShooting is not cleared here, and it is one of the
    // conditions for opening the slow-time screen.
    if (isShooting && dontSlowTime == SlowTime::Allowed && !menuIsActive) StartSlowTime();
}

// Lowers the interface's normalTime flag, which HandlePress later reads to tell that slow time is
// on. The controller's own flag was already cleared by the release that led here.
void PlaneManager::StartSlowTime() {
    if (Interface* ui = Interface::Instance()) ui->normalTime = false;
    menuIsActive = false;
    platform::Time::SetTimeScale(kSlowTimeScale);
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->ShowSlowTimeScreen();
}

// The wait counts game time: at a tenth of the speed, 0.1 seconds here last a full second for the
// player. The flag is read after the wait, so a touch released meanwhile changes nothing.
platform::Routine PlaneManager::NormalTime(float time) {
    co_await platform::Seconds{time};
    if (!pressedAndHold) co_return;
    normalTime = true;
    platform::Time::SetTimeScale(1.0f);
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->ShowMenu();
}

void PlaneManager::FireGuns() {
    const float frameTime = platform::Time::deltaTime();
    if (GunFiresThisFrame(fireRate, fireRateCounter, frameTime)) FireFrom(Gun::Main);
    // The pool is tested before the counter, so the interval of a gun that is not fitted does not
    // run. The main gun needs no test here, as FireFrom returns at once without a pool.
    if (wingBulletPool && GunFiresThisFrame(wingFireRate, wingFireRateCounter, frameTime)) FireFrom(Gun::Wing);
    if (sideBulletPool && GunFiresThisFrame(sideFireRate, sideFireRateCounter, frameTime)) FireFrom(Gun::Side);
}

bool PlaneManager::FireFrom(Gun gun) {
    GameObject* pool = gun == Gun::Main   ? bulletPool.Get()
                       : gun == Gun::Wing ? wingBulletPool.Get()
                                          : sideBulletPool.Get();
    int& index = gun == Gun::Main ? bulletIndex : gun == Gun::Wing ? wingBulletIndex : sideBulletIndex;
    if (pool == nullptr) return false;
    const int next = WrapShotIndex(index, pool->transform().childCount());
    // A pool without shots has nothing to fire.
    if (next < 0) return false;
    // The stored index may stand one past the last shot: in a pool of 10, firing child 9 stores
    // 10, and WrapShotIndex brings it back into the pool on the next call.
    index = next + 1;
    GameObject& child = pool->transform().GetChild(next).gameObject();
    // A shot still in flight is passed over; the turn moves on.
    bool launched = false;
    if (gun == Gun::Side) {
        if (auto* shot = child.GetComponent<SideBullet>(); shot != nullptr && shot->available) {
            // Raising initialized on an available shot is all the launch done here. Side shots
            // have a component of their own, hence the separate branch.
            shot->initialized = true;
            launched = true;
        }
    } else if (auto* shot = child.GetComponent<Bullet>(); shot != nullptr && shot->available) {
        shot->initialized = true;
        launched = true;
        if (gun == Gun::Main) SoundManager::Call(&SoundManager::Play_FireBullet);
    }
    if (launched) ++shotsFired_;
    return launched;
}

// Runs after Update, so the pan uses this frame's offset. Without a target the rig stays put;
// otherwise it moves part of the way and is clamped so the view keeps within the side bounds.
void PlaneManager::LateUpdate() {
    GameObject* rig = cameraParent.Get();
    if (rig == nullptr) return;
    Transform& pan = rig->transform();
    Vector3 at = pan.position();
    const std::optional<float> target = PanTarget(at.x, offsetX, controlType == ControlType::Finger, endX, previousEndX);
    if (!target) return;
    at.x = Clamp(platform::Mathf::Lerp(at.x, *target, platform::Time::deltaTime() * kPanRate), cameraMin, cameraMax);
    pan.SetPosition(at);
}

// ---------------------------------------------------------------- the run

void PlaneManager::StartCircleTapped() {
    SoundManager::Call(&SoundManager::Stop_CloudsPassing);
    LevelGenerator::LeaveRunStart();
    if (GameObject* circle = GameObject::Find(kStartCircle)) {
        // Its collider goes first, so the circle cannot be tapped twice.
        if (auto* touch = circle->GetComponent<platform::BoxCollider>()) touch->SetEnabled(false);
        if (auto* animation = circle->GetComponent<platform::Animation>()) animation->Play(kStartCircleClip);
    }
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->ResumeGame();
    // The circle is hidden after a delay, which leaves its clip time to play.
    Invoke(kStartCircleDissapear, kStartCircleHideDelay);
    // Comes after ResumeGame, so the Play state set inside it is the one that stands.
    StartPlaying();
}

void PlaneManager::StartCircleDissapear() {
    if (GameObject* circle = GameObject::Find(kStartCircle)) circle->SetActive(false);
}

void PlaneManager::StartPlaying() {
    if (controlType == ControlType::Parallel) TakeTouchAsStart();
    SoundManager::Call(&SoundManager::Play_GameplayMusic);
    gameActive = true;
    GameManager::canMove = true;
    if (GameObject* clouds = GameObject::Find(kShopAndClouds)) {
        if (GameObject* first = FirstChild(*clouds)) {
            if (auto* animation = first->GetComponent<platform::Animation>()) animation->Play();
        }
        // Destroyed with a delay so that the animation started above can be seen.
        platform::Destroy(*clouds, kShopAndCloudsLife);
    }
    isShooting = true;
    PopUpHandler::popupType = PopupType::Play;
    // Slow time stays barred for this delay, so a finger lifted right after the start tap does not
    // open the slow-time screen.
    Invoke(kCanSlowTime, kCanSlowTimeDelay);
    playStarted_ = true;
}

void PlaneManager::CanSlowTime() {
    // Only NotNow is lifted. If dontSlowTime was given another value during the delay, that value
    // is kept.
    if (dontSlowTime == SlowTime::NotNow) dontSlowTime = SlowTime::Allowed;
}

void PlaneManager::ResetCoordinates() {
    // Parallel control steers by the change since the last touch point, so a stale point would
    // throw the plane aside. Finger control flies to the touch itself and needs no reset.
    if (controlType == ControlType::Parallel) TakeTouchAsStart();
}

// Resets flags only; the time scale and any open screen are left to the caller.
void PlaneManager::ForceGameActive() {
    normalTime = true;
    gameActive = true;
    menuIsActive = false;
}

void PlaneManager::NormalTime2() { normalTime = true; }

// ---------------------------------------------------------------- out of play and back

void PlaneManager::DisablePlayer() {
    // With both flags down a touch no longer steers and the guns fall silent. The collider stays
    // off until the end of MoveAndBlink, which EnablePlayer starts.
    gameActive = false;
    isShooting = false;
    if (auto* body = GetComponent<platform::Collider2D>()) body->SetEnabled(false);
    SetRendererOn(ChildOf(FirstChild(gameObject()), kPlaneShadow), false);
}

void PlaneManager::EnablePlayer() {
    // One comeback at a time: a second one would fight the first for the
    // plane's position and its blinking.
    if (IsRunning(flyIn_)) return;
    SetRendererOn(ChildOf(FirstChild(gameObject()), kPlaneShadow), true);
    // Slow time is barred during the fly-in; MoveAndBlink schedules CanSlowTime again once the
    // player has control.
    dontSlowTime = SlowTime::NotNow;
    flyIn_ = StartRoutine(MoveAndBlink());
    SoundManager::Call(&SoundManager::Play_PlaneResurrect);
}

void PlaneManager::ShowBlinking(bool shown) {
    GameObject* first = FirstChild(gameObject());
    // The body is hidden through its renderer and its object stays active, while the ellipse and
    // the gun models are switched as whole objects.
    SetRendererOn(planeChild.Get(), shown);
    SetShown(ChildOf(first, kElipse), shown);
    SetShown(activeMainGuns.Get(), shown);
    SetShown(activeWingGuns.Get(), shown);
    SetShown(activeSideGuns.Get(), shown);
}

platform::Routine PlaneManager::MoveAndBlink() {
    Transform& self = transform();
    GameObject* rig = cameraParent.Get();
    const Vector3 rigAt = rig != nullptr ? rig->transform().position() : Vector3{};
    self.SetPosition({rigAt.x, rigAt.y - kFlyInDrop, self.position().z});
    // The target is held where the plane sits on its parent, the camera rig:
    // the scroll comes back while the plane flies in, and a target fixed in
    // the world would stay behind and pull the plane out of the view.
    Transform* parent = self.parent();
    // Measured from the position just set, so the plane ends kFlyInRise above its starting point,
    // which itself lies kFlyInDrop below the rig.
    const Vector3 worldTarget = self.position() + Vector3{0.0f, kFlyInRise, 0.0f};
    const Vector3 target = parent != nullptr ? parent->InverseTransformPoint(worldTarget) : worldTarget;
    GameObject* first = FirstChild(gameObject());
    SetShown(planeChild.Get(), true);
    SetShown(ChildOf(first, kElipse), true);
    SetShown(ChildOf(first, kGunsHolder), true);

    float t = 0.0f;
    for (int frame = 0;; ++frame) {
        // Once there it stays: the step never overshoots.
        self.SetLocalPosition(Vector3::MoveTowards(self.localPosition(), target, kFlyInStep));
        // Frames 6 to 10 show the plane and 11 to 15 hide it: (11 - 6) / 5 is 1, which is odd.
        ShowBlinking(FlyInShows(frame));
        t += platform::Time::deltaTime() / kFlyInSeconds;
        // Game time ends the loop, not arrival. If kFlyInSeconds were 2, a frame of 0.02 seconds
        // would add 0.01, giving about 100 passes.
        if (t >= 1.0f) break;
        co_await platform::NextFrame{};
    }

    // The loop may stop on a hidden turn, so everything is shown once more before control returns.
    ShowBlinking(true);
    gameActive = true;
    isShooting = true;
    normalTime = true;
    menuIsActive = false;
    Invoke(kCanSlowTime, kCanSlowTimeDelay);
    if (controlType == ControlType::Parallel) TakeTouchAsStart();
    // The player steers and shoots before the collider is back, which gives a short time without
    // hits. The routine still counts as running during this wait, so EnablePlayer refuses a second
    // comeback until it is over.
    co_await platform::Seconds{kFlyInColliderDelay};
    if (auto* body = GetComponent<platform::Collider2D>()) body->SetEnabled(true);
}

// ---------------------------------------------------------------- what the run changes

void PlaneManager::EnterBossDialog() {
    // Sets only the flags; the guns go on until the first press of the dialog clears isShooting.
    dontSlowTime = SlowTime::NotNow;
    bossTimePart = true;
}

void PlaneManager::LeaveBossDialog() {
    // Allowed at once, without the delay used after the start and the fly-in.
    dontSlowTime = SlowTime::Allowed;
    gameActive = true;
    isShooting = true;
    bossTimePart = false;
    ResetCoordinates();
}

void PlaneManager::StartNormalTimeWait(float delay) {
    // Stops an earlier wait first, so a new press starts the full delay again and two waits never
    // run side by side.
    StopRoutine(normalTimeWait_);
    normalTimeWait_ = StartRoutine(NormalTime(delay));
}

void PlaneManager::StopTakingHits() {
    // Only the collider goes off: the plane stays visible and can still steer and shoot.
    if (auto* body = GetComponent<platform::Collider2D>()) body->SetEnabled(false);
}

}  // namespace gw
