// The super weapons of PlaneManager: how each one starts, runs for its time
// and ends, from the weapon screen or from its tap target.

#include <array>
#include <string>

#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/Interface.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/weapons/Blades.h"
#include "platform/Animation.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

using platform::GameObject;

namespace {

GameObject* FirstChild(const GameObject& object) {
    return object.transform().childCount() > 0 ? &object.transform().GetChild(0).gameObject() : nullptr;
}

void SetShown(GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

// How each super weapon starts: from the weapon screen's use (with its launch
// sound, for the profile's duration plus `extra`) or from its tap target on
// the interface (silent, for the target's own time).
struct WeaponStart {
    const char* tapTarget;
    bool stopsGuns = true;
    bool sendsActivate = false;  // the blades spread out on "Activate"
    bool atPlane = false;        // dropped where the plane is; the main camera shakes
    SoundManager::Operation sound = nullptr;
    int* charges = nullptr;
    const float* duration = nullptr;  // the profile's, read when the weapon starts
    float extra = 0.0f;
    float tapSwitchOff = kSameAsUse;

    static constexpr float kSameAsUse = -1.0f;

    float useSwitchOff() const { return (duration != nullptr ? *duration : 0.0f) + extra; }
    float tapTargetSwitchOff() const { return tapSwitchOff == kSameAsUse ? useSwitchOff() : tapSwitchOff; }
};

// In the order of SuperWeapon.
constexpr std::array<WeaponStart, 4> kWeaponStarts{{
    {.tapTarget = PlaneManager::kTapLaser,
     .sound = &SoundManager::Play_LaunchLaser,
     .charges = &TovikPlane::laserWeaponNumber,
     .duration = &TovikPlane::laserDuration,
     .tapSwitchOff = 2.0f},
    {.tapTarget = PlaneManager::kTapTesla,
     .sound = &SoundManager::Play_LaunchTesla,
     .charges = &TovikPlane::teslaWeaponNumber,
     .duration = &TovikPlane::teslaDuration,
     .tapSwitchOff = 4.0f},
    // The spread and the start of the retract come on top of the orbit.
    {.tapTarget = PlaneManager::kTapBlades,
     .stopsGuns = false,
     .sendsActivate = true,
     .sound = &SoundManager::Play_LaunchBlades,
     .charges = &TovikPlane::bladesWeaponNumber,
     .duration = &TovikPlane::bladesDuration,
     .extra = 1.5f},
    {.tapTarget = PlaneManager::kTapBomb,
     .atPlane = true,
     .sound = &SoundManager::Play_LaunchBomb,
     .charges = &TovikPlane::bombWeaponNumber,
     .extra = 1.0f,
     .tapSwitchOff = 1.0f},
}};

const WeaponStart& StartOf(SuperWeapon weapon) { return kWeaponStarts[static_cast<std::size_t>(weapon)]; }

}  // namespace

bool PlaneManager::TapWeaponAt(const std::string& target) {
    for (SuperWeapon weapon : kSuperWeapons) {
        if (target == StartOf(weapon).tapTarget) {
            TapWeapon(weapon);
            return true;
        }
    }
    return false;
}

GameObject* PlaneManager::WeaponObject(SuperWeapon weapon) const {
    switch (weapon) {
        case SuperWeapon::Laser: return weaponLaser.Get();
        case SuperWeapon::Tesla: return weaponTesla.Get();
        case SuperWeapon::Blades: return weaponBlades.Get();
        case SuperWeapon::Bomb: return weaponBomb.Get();
    }
    return nullptr;
}

void PlaneManager::StartLaser() { UseWeapon(SuperWeapon::Laser); }
void PlaneManager::StartTesla() { UseWeapon(SuperWeapon::Tesla); }
void PlaneManager::StartBlades() { UseWeapon(SuperWeapon::Blades); }
void PlaneManager::StartBomb() { UseWeapon(SuperWeapon::Bomb); }

void PlaneManager::UseWeapon(SuperWeapon weapon) {
    LaunchWeapon(weapon, true, StartOf(weapon).useSwitchOff());
}

void PlaneManager::TapWeapon(SuperWeapon weapon) {
    // The same rules as a use on the weapon screen: play under way, no weapon
    // running, and a charge to spend.
    const bool playing = gameActive && PopUpHandler::gameStarted && TovikPlane::health > 0;
    if (!playing || activeWeapon) return;
    const WeaponStart& start = StartOf(weapon);
    int& charges = *start.charges;
    if (charges <= 0) {
        SoundManager::Call(&SoundManager::Play_NoMoreWeapons);
        return;
    }
    SoundManager::Call(&SoundManager::Play_ActivateWeapon);
    NormalTimeAfterWeaponUse();
    --charges;
    LaunchWeapon(weapon, false, start.tapTargetSwitchOff());
}

void PlaneManager::LaunchWeapon(SuperWeapon weapon, bool withSound, float switchOffAfter) {
    GameObject* object = WeaponObject(weapon);
    if (object == nullptr) return;
    EndRunningWeapon();
    const WeaponStart& start = StartOf(weapon);
    if (start.stopsGuns) isShooting = false;
    dontSlowTime = SlowTime::NotNow;
    activeWeapon = object;
    if (start.atPlane) object->transform().SetPosition(transform().position());
    object->SetActive(true);
    if (start.sendsActivate) {
        object->SendMessage(Blades::kActivate, {}, platform::SendMessageOptions::RequireReceiver);
    }
    if (withSound) SoundManager::Call(start.sound);
    weaponSwitchOff_ = StartRoutine(SwitchOffAfter(switchOffAfter));
    if (start.atPlane) {
        platform::Camera* camera = platform::Camera::main();
        auto* shake = camera != nullptr ? camera->GetComponent<platform::Animation>() : nullptr;
        if (shake != nullptr) shake->Play();
    }
}

void PlaneManager::EndRunningWeapon() {
    GameObject* running = activeWeapon.Get();
    if (running == nullptr) return;
    StopRoutine(weaponSwitchOff_);
    StopRoutine(weaponEnding_);
    if (GameObject* launcher = FirstChild(*running)) {
        if (auto* animation = launcher->GetComponent<platform::Animation>()) {
            if (platform::AnimationState* clip = animation->GetState(kLaserClip)) {
                clip->time = 0.0f;
                clip->speed = 1.0f;
            }
        }
    }
    SetShown(running, false);
    activeWeapon.Reset();
}

platform::Routine PlaneManager::TurnOffWeapon(float time) {
    // The switch-off of the weapon running now. Once that one is over (the
    // ending has begun, or another weapon took its place) this is moot.
    const platform::RoutineHandle launch = weaponSwitchOff_;
    co_await platform::Seconds{time};
    if (!IsRunning(launch)) co_return;
    StopRoutine(launch);
    BeginWeaponEnding();
}

platform::Routine PlaneManager::SwitchOffAfter(float time) {
    co_await platform::Seconds{time};
    BeginWeaponEnding();
}

void PlaneManager::BeginWeaponEnding() { weaponEnding_ = StartRoutine(WeaponEnding()); }

platform::Routine PlaneManager::WeaponEnding() {
    const platform::Ref<GameObject> ending = activeWeapon;
    GameObject* weapon = ending.Get();
    if (weapon == nullptr) co_return;

    if (weapon->name.find(kLaserMark) != std::string::npos) {
        GameObject* launcher = FirstChild(*weapon);
        auto* animation = launcher != nullptr ? launcher->GetComponent<platform::Animation>() : nullptr;
        if (platform::AnimationState* clip = animation != nullptr ? animation->GetState(kLaserClip) : nullptr) {
            // The launch runs backwards: the beam draws back in.
            clip->time = clip->length();
            clip->speed = -1.0f;
            animation->Play(kLaserClip);
        }
        co_await platform::Seconds{kLaserRetract};
        GameObject* again = ending ? FirstChild(*ending) : nullptr;
        auto* rewound = again != nullptr ? again->GetComponent<platform::Animation>() : nullptr;
        if (platform::AnimationState* clip = rewound != nullptr ? rewound->GetState(kLaserClip) : nullptr) {
            clip->time = 0.0f;
            clip->speed = 1.0f;
        }
    }

    if (TovikPlane::health > 0) isShooting = true;
    co_await platform::Seconds{kWeaponHideDelay};
    if (GameObject* still = ending.Get(); still != nullptr && still->activeSelf()) still->SetActive(false);
    activeWeapon.Reset();
    if (dontSlowTime == SlowTime::NotNow) dontSlowTime = SlowTime::Allowed;
}

void PlaneManager::NormalTimeAfterWeaponUse() {
    normalTime = true;
    if (Interface* ui = Interface::Instance()) StartRoutine(ui->NormalTime());
    platform::Time::SetTimeScale(1.0f);
    menuIsActive = false;
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->ShowMenu();
}

}  // namespace gw
