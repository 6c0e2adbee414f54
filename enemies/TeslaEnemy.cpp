/*
 * Looks up both heads once in Start, then has Update check them every frame until one is gone. The
 * first loss picks a clip and sets animPlayed, after which Update returns at once.
 */
#include "enemies/TeslaEnemy.h"

#include <string>

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace gw {

namespace {

platform::GameObject* Head(const platform::Transform& goblin, const char* side) {
    const std::string path = std::string(side) + "/" + TeslaEnemy::kHeadHolder + "/" + TeslaEnemy::kHead;
    platform::Transform* found = goblin.Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

// A head counts as lost when its object is gone, and also when it or a parent above it is
// inactive.
bool Present(const platform::Ref<platform::GameObject>& head) {
    const platform::GameObject* object = head.Get();
    return object != nullptr && object->activeInHierarchy();
}

}  // namespace

void TeslaEnemy::Start() {
    LeftPlane = Head(transform(), kLeftSide);
    RightPlane = Head(transform(), kRightSide);
    headsFound_ = LeftPlane && RightPlane;
    if (!headsFound_) platform::Log::Warning("tesla goblin \"" + gameObject().name + "\" is missing a head");
}

void TeslaEnemy::Update() {
    if (animPlayed || !headsFound_) return;
    const bool left = Present(LeftPlane);
    const bool right = Present(RightPlane);
    const char* clip = nullptr;
    if (left && !right) {
        clip = kDeathRightClip;
    } else if (!left) {
        // This branch ignores the right head, so losing both in one frame plays the left clip.
        clip = kDeathLeftClip;
    }
    if (clip == nullptr) return;
    if (auto* animation = GetComponent<platform::Animation>()) animation->Play(platform::Name(clip));
    // Set even when the goblin has no Animation, so the choice is made a single time.
    animPlayed = true;
}

}  // namespace gw
