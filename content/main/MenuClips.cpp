/*
 * Makes the animation pieces that several of the main scene's builders share: a vertical slide
 * between two heights, and a controller that shakes its object sideways when a price cannot be
 * paid.
 */
#include "content/main/MenuClips.h"

#include "meta/CheckpointRun.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/AnimatorController.h"

namespace content {

using namespace platform;

namespace {

constexpr float kShake = 0.3f;

}  // namespace

std::shared_ptr<const AnimationClip> Slide(std::string name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), kMenuArrival);
    clip->Animate("", AnimatedProperty::PositionY, AnimationCurve::Line(0.0f, from, kMenuArrival, to));
    return clip;
}

// Built once, on the first call; later calls return the same controller, so its users share one
// set of states.
std::shared_ptr<const AnimatorController> NoStarsController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto built = std::make_shared<AnimatorController>();
        auto shake = std::make_shared<AnimationClip>(gw::kNotEnoughStarsState, kShake);
        // Out to -20, across to 20 and back to 0 at 0.3 seconds, so the object ends where it
        // began.
        shake->Animate("", AnimatedProperty::PositionX,
                       AnimationCurve{{0.0f, 0.0f}, {0.1f, -20.0f}, {0.2f, 20.0f}, {kShake, 0.0f}});
        // This clip has no curves, so the idle state moves nothing.
        built->AddState({.name = "Idle", .clip = std::make_shared<AnimationClip>("Idle", kShake)})
            .AddState({.name = gw::kNotEnoughStarsState, .clip = shake})
            .SetDefaultState("Idle");
        return std::shared_ptr<const AnimatorController>(std::move(built));
    }();
    return controller;
}

}  // namespace content
