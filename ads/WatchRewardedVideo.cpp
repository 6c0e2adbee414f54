/*
 * Turns a button press into a request for a rewarded video, once the network and a started caller
 * are found.
 */
#include "ads/WatchRewardedVideo.h"

#include "ads/WatchVideo.h"
#include "meta/ToastMessage.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Web.h"

namespace gw {

void WatchRewardedVideo(platform::GameObject& asker) {
    if (platform::Engine::Current().web().internetReachability() == platform::NetworkReachability::NotReachable) {
        ToastMessage::Show(kNoNetworkToast);
        return;
    }
    WatchVideo* caller = WatchVideo::instance.Get();
    if (caller == nullptr) {
        platform::Log::Warning("no rewarded-video caller has started; the button asks for nothing");
        return;
    }
    // Stored before the call, because the reward goes to whichever object is held here.
    WatchVideo::callBackObject = &asker;
    caller->CallRewardedAd();
}

}  // namespace gw
