#pragma once

#include <string>

#include "core/ProcessState.h"
#include "core/plane/PlaneManagerRules.h"
#include "core/screens/Interface.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneSingleton.h"

namespace platform {
class Camera;
class GameObject;
class Transform;
}  // namespace platform

namespace gw {

class PlaneManager;

struct PlaneManagerStatics {
    ControlType controlType = ControlType::Finger;
    bool pressedAndHold = false;
    platform::SceneSingleton<PlaneManager> instance{};
};

// The controller on the player's plane in a stage scene: it reads the one
// finger, moves and tilts the plane in either control type, fires the three
// guns from their shot pools, slows time when the finger lifts during play,
// pans the view after the plane, and starts and ends the super weapons. Its
// position is the plane's, which the enemy guns aim at.
class PlaneManager : public platform::Behaviour {
    inline static ProcessStatics<PlaneManagerStatics> statics_{"PlaneManager"};

public:
    // Names the scenes give.
    static constexpr const char* kBodyName = "TovikPlane";
    static constexpr const char* kFirePosition = "FirePosition";
    static constexpr const char* kSideFirePosition = "SideFirePosition";
    static constexpr const char* kPlaneShadow = "PlaneShadow";
    static constexpr const char* kElipse = "Elipse";
    static constexpr const char* kGunsHolder = "GunsHolder";
    static constexpr const char* kBounds = "Bounds";
    static constexpr const char* kBoundUpLeft = "Bounds/BoundUpLeft";
    static constexpr const char* kBoundDownRight = "Bounds/BoundDownRight";
    static constexpr const char* kGuiCamera = "GUICamera";
    static constexpr const char* kStartCircle = Interface::kStartCircle;  // a tap target
    static constexpr const char* kStartCircleClip = "StartCircleDisappear_Animation";
    static constexpr const char* kShopAndClouds = "ShopAndClouds";
    static constexpr const char* kShotsHolder = "PlayerShots";
    static constexpr const char* kControlsType1 = "ControlsType1";
    static constexpr const char* kControlsType2 = "ControlsType2";
    static constexpr const char* kControlsSelection = Interface::kControlsSelection;
    static constexpr const char* kArmor2Body = "PlaneReferences/TovikPlaneArmor2Gameplay";
    static constexpr const char* kArmor2Hit = "PlaneReferences/TovikPlaneArmor2HIT";
    static constexpr const char* kArmor3Body = "PlaneReferences/TovikPlaneArmor3Gameplay";
    static constexpr const char* kArmor3Hit = "PlaneReferences/TovikPlaneArmor3HIT";
    static constexpr const char* kLaserClip = "LaserLaunch";
    static constexpr const char* kLaserMark = "Laser";  // in the laser weapon's name
    static constexpr const char* kControlTypeKey = "ControlType";
    // Tap targets of the interface.
    static constexpr const char* kTapLaser = "WeaponLaser";
    static constexpr const char* kTapTesla = "WeaponTesla";
    static constexpr const char* kTapBlades = "WeaponBlades";
    static constexpr const char* kTapBomb = "WeaponBomb";
    // Methods reached by name.
    static constexpr const char* kCanSlowTime = "CanSlowTime";
    static constexpr const char* kStartCircleDissapear = "StartCircleDissapear";

    static constexpr float kTouchReach = 35.0f;          // world units of the interface camera's ray
    static constexpr float kSlowTimeScale = 0.1f;
    static constexpr float kHoldToResume = 0.01f;        // game seconds a touch is held to leave slow time
    static constexpr float kCanSlowTimeDelay = 0.5f;
    static constexpr float kStartCircleHideDelay = 1.6f;
    static constexpr float kShopAndCloudsLife = 2.0f;
    static constexpr float kLaserRetract = 0.6f;
    static constexpr float kWeaponHideDelay = 0.25f;
    static constexpr float kFlyInDrop = 23.0f;           // below the rig where the comeback starts
    static constexpr float kFlyInRise = 15.0f;
    static constexpr float kFlyInStep = 0.2f;            // world units per frame
    static constexpr int kFlyInBlinkFrames = 5;
    static constexpr float kFlyInSeconds = 3.0f;
    static constexpr float kFlyInColliderDelay = 1.0f;

    // Process lifetime.
    static constexpr ControlType& controlType = statics_.values.controlType;
    static constexpr bool& pressedAndHold = statics_.values.pressedAndHold;
    static void ResetStatics() { statics_.Reset(); }

    static PlaneManager* Instance() { return statics_.values.instance.Get(); }

    // Others read these; they change them only through the operations below.
    bool gameActive = true;
    bool isShooting = false;
    SlowTime dontSlowTime = SlowTime::Allowed;
    bool normalTime = true;
    bool menuIsActive = false;
    bool bossTimePart = false;

    platform::Ref<platform::GameObject> activeWeapon;
    platform::Ref<platform::GameObject> weaponLaser;
    platform::Ref<platform::GameObject> weaponTesla;
    platform::Ref<platform::GameObject> weaponBlades;
    platform::Ref<platform::GameObject> weaponBomb;

    std::string clickedItem;
    std::string releasedItem;

    float startX = 0, startY = 0, endX = 0, endY = 0;
    float offsetX = 0, offsetY = 0;
    float previousEndX = 0;
    float boundLeft = 0, boundRight = 0, boundUp = 0, boundDown = 0;
    float planeBoundsLeft = 0, planeBoundsRight = 0;
    float cameraMin = 0, cameraMax = 0;

    // Objects, since a transform is reached through its object.
    platform::Ref<platform::GameObject> cameraParent;
    platform::Ref<platform::Camera> guiCamera;
    platform::Ref<platform::GameObject> planeChild;
    platform::Ref<platform::GameObject> firePosition;
    platform::Ref<platform::GameObject> sideFirePosition;
    platform::Ref<platform::GameObject> activeMainGuns;
    platform::Ref<platform::GameObject> activeWingGuns;
    platform::Ref<platform::GameObject> activeSideGuns;
    platform::Ref<platform::GameObject> bulletPool;
    platform::Ref<platform::GameObject> wingBulletPool;
    platform::Ref<platform::GameObject> sideBulletPool;

    int bulletIndex = 0, wingBulletIndex = 0, sideBulletIndex = 0;
    float fireRate = kBaseFireInterval;
    float wingFireRate = kBaseFireInterval;
    float sideFireRate = kBaseFireInterval;
    float fireRateCounter = 0, wingFireRateCounter = 0, sideFireRateCounter = 0;

    static void Methods(platform::MethodTable<PlaneManager>& table);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Fits guns, pools, fire intervals and the armor look to the profile. A
    // second call replaces the pools of the first.
    void DetermineGunsAndArmorLevel();
    void StartPlaying();

    // The weapon screen's use buttons, right after NormalTimeAfterWeaponUse.
    // A weapon still running is ended first.
    void StartLaser();
    void StartTesla();
    void StartBlades();
    void StartBomb();
    void NormalTimeAfterWeaponUse();
    // Ends the weapon that was running when it started, `time` seconds later,
    // as its own time running out would; a weapon started after it is left
    // alone, and so is one whose ending has begun.
    platform::Routine TurnOffWeapon(float time);
    platform::Routine NormalTime(float time);
    void CanSlowTime();

    void DisablePlayer();
    // Starts the fly-in, unless one is already under way.
    void EnablePlayer();
    void ResetCoordinates();
    void StartCircleDissapear();

    void ForceGameActive();
    void NormalTime2();

    // ----- what the rest of the run changes of the controller

    // The boss is summoned: slow time waits and the player's touches go to
    // the boss dialog instead of the plane.
    void EnterBossDialog();
    // The boss stands in place: the plane steers and fires again, slow time
    // is allowed, and a parallel control starts afresh from the finger.
    void LeaveBossDialog();
    // The plane stands still and comes back under the finger: the player
    // speeds the dialog up, or a pause toggle stops time.
    void PauseSteering() { gameActive = false; }
    void ResumeSteering() { gameActive = true; }
    // A pause screen is up, or has gone.
    void MenuOpened() { menuIsActive = true; }
    void MenuClosed() { menuIsActive = false; }
    // The boss is down: no slow time for the rest of the stage.
    void EndSlowTimeForThisStage() { dontSlowTime = SlowTime::NotThisStage; }
    // Normal time comes back after `delay` of game time if pressedAndHold
    // still holds then (the summons ends slow time this way). A wait already
    // running is replaced; lifting the finger cancels it.
    void BackToNormalTimeAfter(float delay) { StartNormalTimeWait(delay); }
    // The run is being left: nothing hits the plane any more.
    void StopTakingHits();
    bool ReturnGameActive() const { return gameActive; }
    bool ReturnNormalTime() const { return normalTime; }
    bool ReturnMenuIsActive() const { return menuIsActive; }
    SlowTime ReturnDontSlowTime() const { return dontSlowTime; }

    // What the run did in this scene, for the runner's report.
    bool playStarted() const { return playStarted_; }
    int shotsFired() const { return shotsFired_; }
    bool flyInRunning() const { return IsRunning(flyIn_); }

private:
    void ReadBounds();
    void HandleBackKey();
    void HandlePress();
    void HandleHold();
    void HandleRelease();
    void FireGuns();
    bool FireFrom(Gun gun);
    std::string NameUnderTouch() const;
    platform::Vector3 TouchInPlay() const;
    void TakeTouchAsStart();
    void StartSlowTime();
    void StartCircleTapped();
    // Taps the weapon whose target is `target`, if it is one.
    bool TapWeaponAt(const std::string& target);
    void UseWeapon(SuperWeapon weapon);
    void TapWeapon(SuperWeapon weapon);
    void LaunchWeapon(SuperWeapon weapon, bool withSound, float switchOffAfter);
    void EndRunningWeapon();
    platform::GameObject* WeaponObject(SuperWeapon weapon) const;
    void ShowBlinking(bool shown);
    void MakePools();
    void ShowGunModels();
    void WearArmorLook();
    platform::Routine MoveAndBlink();
    void StartNormalTimeWait(float delay);
    // The running weapon's time is up: it is drawn back (the laser) and hidden.
    void BeginWeaponEnding();
    platform::Routine SwitchOffAfter(float time);
    platform::Routine WeaponEnding();

    // The play area's corners, found once.
    platform::Ref<platform::GameObject> boundUpLeft_;
    platform::Ref<platform::GameObject> boundDownRight_;
    // The running weapon's switch-off, waiting out its time, and then its
    // ending; a new weapon stops both before it starts.
    platform::RoutineHandle weaponSwitchOff_{};
    platform::RoutineHandle weaponEnding_{};
    platform::RoutineHandle normalTimeWait_{};
    bool playStarted_ = false;
    platform::RoutineHandle flyIn_{};
    int shotsFired_ = 0;
};

}  // namespace gw
