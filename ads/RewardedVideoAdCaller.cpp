/*
 * Asks for a rewarded video for its own object, pays with a toast and then removes that object.
 */
#include "ads/RewardedVideoAdCaller.h"

#include "ads/WatchRewardedVideo.h"
#include "meta/ToastMessage.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace gw {

void RewardedVideoAdCaller::Methods(platform::MethodTable<RewardedVideoAdCaller>& table) {
    table.Add("WatchRewardedVideo", &RewardedVideoAdCaller::WatchRewardedVideo)
        .Add("VideoWatches", &RewardedVideoAdCaller::VideoWatches);
}

void RewardedVideoAdCaller::WatchRewardedVideo() { gw::WatchRewardedVideo(gameObject()); }

void RewardedVideoAdCaller::VideoWatches() {
    ToastMessage::Show(kRewardToast);
    platform::Log::Info("RewardedVideoAdCaller: paid for a watched video");
    // Takes the whole object, not just this component, so the button cannot be used for another
    // video.
    platform::Destroy(gameObject());
}

}  // namespace gw
