/*
 * Plays and stops the first child's animation as the renderer's visibility changes; an object with
 * no children is left alone.
 */
#include "enemies/EnemyInstance.h"

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace gw {

namespace {

platform::GameObject* FirstChild(const platform::Transform& transform) {
    return transform.childCount() > 0 ? &transform.GetChild(0).gameObject() : nullptr;
}

}  // namespace

void EnemyInstance::OnBecameVisible() {
    platform::GameObject* act = FirstChild(transform());
    if (act == nullptr) return;
    if (auto* animation = act->GetComponent<platform::Animation>()) animation->Play();
}

void EnemyInstance::OnBecameInvisible() {
    platform::GameObject* act = FirstChild(transform());
    if (act == nullptr) return;
    if (auto* animation = act->GetComponent<platform::Animation>()) animation->Stop();
    // Runs after the stop and even when the child has no animation, so the child ends up active in
    // either case.
    act->SetActive(true);
}

}  // namespace gw
