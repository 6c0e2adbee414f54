#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Animation;
class AnimationClip;
class Text;
class Transform;
}  // namespace platform

namespace content {

// An object at `path` below `parent` holding the pop-up clips
// "DailyRewardArrival" and "DailyRewardDeparting" (up from below the screen
// and back down), waiting below the screen, playing nothing until told.
platform::Animation& AddRewardPanelHolder(platform::Transform& parent, std::string_view path);

// A short swell of the object's scale: a day marked, a prize shown.
std::shared_ptr<const platform::AnimationClip> Swell(std::string_view name);

// A label at `path` below `parent` that touches pass through, as on a button.
platform::Text& Caption(platform::Transform& parent, std::string_view path, std::string text);

}  // namespace content
