/*
 * Runs one laser shot as a chain of timed steps over a single clip: FireLaser plays it,
 * LaserInverse sets it to its end at speed -1, and ResetAnimation puts time and speed back. The
 * first two steps each schedule the next by name through Invoke. All three share the same clip
 * state, so the rewind has to come before the next shot for the beam to extend again.
 */
#include "bosses/weapons/FireLaserEvent.h"

#include "core/sound/SoundManager.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace gw {

void FireLaserEvent::Methods(platform::MethodTable<FireLaserEvent>& table) {
    table.Add(kFireLaser, &FireLaserEvent::FireLaser)
        .Add(kLaserInverse, &FireLaserEvent::LaserInverse)
        .Add(kResetAnimation, &FireLaserEvent::ResetAnimation);
}

platform::GameObject* FireLaserEvent::Beam() const {
    const platform::GameObject* laser = Laser.Get();
    if (laser == nullptr || laser->transform().childCount() == 0) return nullptr;
    return &laser->transform().GetChild(0).gameObject();
}

platform::Animation* FireLaserEvent::LaserAnimation() const {
    platform::GameObject* laser = Laser.Get();
    return laser != nullptr ? laser->GetComponent<platform::Animation>() : nullptr;
}

void FireLaserEvent::FireLaser() {
    laserShooting = true;
    if (platform::GameObject* beam = Beam(); beam != nullptr && !beam->activeSelf()) beam->SetActive(true);
    if (platform::Animation* clips = LaserAnimation()) clips->Play();
    SoundManager::Call(&SoundManager::Play_EnemyLaser);
    Invoke(kLaserInverse, LaserDuration);
}

void FireLaserEvent::Reverse(bool play) {
    platform::Animation* clips = LaserAnimation();
    platform::AnimationState* launch = clips != nullptr ? clips->GetState(kLaserLaunch) : nullptr;
    if (launch == nullptr) return;
    // Played at speed -1 the clip has to start from its end; from time 0 there would be nothing to
    // run back through.
    launch->SetNormalizedTime(1.0f);
    launch->speed = -1.0f;
    if (play) clips->Play(kLaserLaunch);
}

void FireLaserEvent::LaserInverse() {
    Reverse(dontInvertLaser);
    // With LaserDuration at 2 the retract starts 2 seconds after the shot and the rewind at 2 + 2
    // + 1 = 5 seconds.
    Invoke(kResetAnimation, LaserDuration + kRewindAfter);
    laserShooting = false;
}

void FireLaserEvent::ResetAnimation() {
    platform::Animation* clips = LaserAnimation();
    platform::AnimationState* launch = clips != nullptr ? clips->GetState(kLaserLaunch) : nullptr;
    if (launch == nullptr) return;
    launch->SetNormalizedTime(0.0f);
    launch->speed = 1.0f;
}

}  // namespace gw
