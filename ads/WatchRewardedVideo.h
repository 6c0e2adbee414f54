#pragma once

namespace platform {
class GameObject;
}

namespace gw {

inline constexpr const char* kNoNetworkToast = "No, Network Available";
inline constexpr const char* kRewardToast = "Rewarded Ad Showed Give Reward";

// A rewarded-video button's press: with the device online, `asker` becomes
// the widget the next video pays, and the shared caller asks for the video.
void WatchRewardedVideo(platform::GameObject& asker);

}  // namespace gw
