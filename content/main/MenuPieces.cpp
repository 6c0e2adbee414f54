/*
 * Small building blocks for the menu pop-ups: a holder that slides in and out, a swelling clip and
 * a label that lets touches through.
 */
#include "content/main/MenuPieces.h"

#include <string>

#include "content/canvas/Panels.h"
#include "content/main/MenuClips.h"
#include "meta/DailyRewards.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace content {

using namespace platform;

namespace {

constexpr float kSwell = 0.5f;

}  // namespace

// The object stays at y -1600 until the arrival clip brings it to 0; the departing clip ends at
// the same -1600, ready for the next arrival.
Animation& AddRewardPanelHolder(Transform& parent, std::string_view path) {
    Animation& animation = AddPath(parent, path).AddComponent<Animation>();
    animation.playAutomatically = false;
    animation.AddClip(Slide(gw::DailyRewards::kArrivalClip, kMenuOffScreenY, 0.0f));
    animation.AddClip(Slide(gw::DailyRewards::kDepartingClip, 0.0f, kMenuOffScreenY));
    animation.transform().SetLocalPosition({0.0f, kMenuOffScreenY, 0.0f});
    return animation;
}

std::shared_ptr<const AnimationClip> Swell(std::string_view name) {
    auto clip = std::make_shared<AnimationClip>(std::string(name), kSwell);
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        // Scale 1, then 1.2 at 0.25 seconds, then 1 at 0.5, leaving the size unchanged.
        clip->Animate("", axis, AnimationCurve{{0.0f, 1.0f}, {kSwell / 2.0f, 1.2f}, {kSwell, 1.0f}});
    }
    return clip;
}

// For text lying on a button, where the label would otherwise be a touch target itself.
Text& Caption(Transform& parent, std::string_view path, std::string text) {
    Text& label = AddLabel(parent, path, std::move(text));
    label.raycastTarget = false;
    return label;
}

}  // namespace content
