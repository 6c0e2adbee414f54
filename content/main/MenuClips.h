#pragma once

#include <memory>
#include <string>

namespace platform {
class AnimationClip;
class AnimatorController;
}  // namespace platform

namespace content {

// Below the screen, where the main scene's pop-ups wait, in interface units.
inline constexpr float kMenuOffScreenY = -1600.0f;
inline constexpr float kMenuArrival = 0.4f;

// A clip that moves its object up or down from `from` to `to`.
std::shared_ptr<const platform::AnimationClip> Slide(std::string name, float from, float to);

// The hangar header's and the checkpoint panel's answer to a price the
// balance cannot pay: an idle state and a short shake, "HangarNoStars".
std::shared_ptr<const platform::AnimatorController> NoStarsController();

}  // namespace content
