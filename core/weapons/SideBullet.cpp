/*
 * Flies a pair of mirrored shots out of a pool and back. Setting initialized on an available pair
 * arms it; the next Update that finds the PlaneManager and both holders moves it to the side fire
 * position, if there is one, plays the launch animations and starts the flight in the same frame.
 * The holders carry the motion, while the shots beneath them only turn. Once both holders have
 * crossed their side bounds, ReturnToPool resets the pair for another launch.
 */
#include "core/weapons/SideBullet.h"

#include <cmath>

#include "core/plane/PlaneManager.h"
#include "core/weapons/Bullet.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

namespace {

void PlayLaunch(platform::GameObject* holder) {
    if (holder == nullptr) return;
    if (auto* animation = holder->GetComponent<platform::Animation>()) animation->Play();
}

// Turns the holder's first child back on, so a shot switched off during one flight is there again
// for the next.
void SwitchOnShot(platform::GameObject* holder) {
    if (holder != nullptr && holder->transform().childCount() > 0) {
        holder->transform().GetChild(0).gameObject().SetActive(true);
    }
}

platform::GameObject* ChildObject(platform::Transform& parent, int index) {
    return index < parent.childCount() ? &parent.GetChild(index).gameObject() : nullptr;
}

platform::GameObject* Below(platform::GameObject* holder, const char* name) {
    if (holder == nullptr) return nullptr;
    platform::Transform* found = holder->transform().Find(name);
    return found != nullptr ? &found->gameObject() : nullptr;
}

}  // namespace

void SideBullet::Start() {
    leftBulletHolder = ChildObject(transform(), 0);
    rightBulletHolder = ChildObject(transform(), 1);
    leftBullet = Below(leftBulletHolder.Get(), kLeftShot);
    rightBullet = Below(rightBulletHolder.Get(), kRightShot);
}

void SideBullet::Update() {
    if (available && !initialized) return;
    PlaneManager* controller = PlaneManager::Instance();
    platform::GameObject* left = leftBulletHolder.Get();
    platform::GameObject* right = rightBulletHolder.Get();
    // Leaving before the flags are touched keeps an armed pair armed, so it launches on a later
    // frame once everything is present.
    if (controller == nullptr || left == nullptr || right == nullptr) return;

    if (available && initialized) {
        available = false;
        initialized = false;
        if (platform::GameObject* from = controller->sideFirePosition.Get()) {
            transform().SetPosition(from->transform().position());
        }
        PlayLaunch(left);
        PlayLaunch(right);
    }

    // Both have to be out at their sides; the top of the play area does not count.
    if (left->transform().position().x < controller->boundLeft &&
        right->transform().position().x > controller->boundRight) {
        ReturnToPool();
        return;
    }

    // At 60 degrees the right heading is about (0.5, 0.87) and the left (-0.5, 0.87); the left
    // shot is turned by 30 degrees and the right by -30.
    const float radians = angle * platform::Mathf::Deg2Rad;
    direction = platform::Vector3{std::cos(radians), std::sin(radians), 0.0f}.normalized();
    minusDirection = {-direction.x, direction.y, direction.z};
    if (platform::GameObject* shot = leftBullet.Get()) {
        shot->transform().SetRotation(platform::Quaternion::Euler(0.0f, 0.0f, 90.0f - angle));
    }
    if (platform::GameObject* shot = rightBullet.Get()) {
        shot->transform().SetRotation(platform::Quaternion::Euler(0.0f, 0.0f, angle - 90.0f));
    }
    const float step = platform::Time::deltaTime() * static_cast<float>(speed);
    right->transform().Translate(direction * step);
    left->transform().Translate(minusDirection * step);
}

void SideBullet::ReturnToPool() {
    available = true;
    transform().SetLocalPosition(Bullet::kWaitingPlace);
    platform::GameObject* left = leftBulletHolder.Get();
    platform::GameObject* right = rightBulletHolder.Get();
    // The holders drifted apart separately in flight, so moving the pair alone would leave them
    // spread out and already past the bounds at the next launch.
    if (left != nullptr) left->transform().SetLocalPosition(kLeftHolderPlace);
    if (right != nullptr) right->transform().SetLocalPosition(kRightHolderPlace);
    SwitchOnShot(left);
    SwitchOnShot(right);
}

}  // namespace gw
