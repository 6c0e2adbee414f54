/*
 * Plays a rewarded video for the widget held in callBackObject and pays that widget by message.
 * CallRewardedAd tries the ad kit first and falls back to the second network, whose result comes
 * back through a callback. Only a finished video pays there. The asker has to be stored before
 * CallRewardedAd runs, as nothing here sets it.
 */
#include "ads/WatchVideo.h"

#include "ads/AdmobIntilization.h"
#include "ads/AdsManager.h"
#include "meta/ToastMessage.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Web.h"

namespace gw {

using platform::Log;
using platform::VideoAdNetwork;

void WatchVideo::Methods(platform::MethodTable<WatchVideo>& table) {
    table.Add("CallRewardedAd", &WatchVideo::CallRewardedAd);
}

void WatchVideo::Awake() {
    // The copy on a later scene's ad-service object goes with its object.
    const AdsManager* service = GetComponent<AdsManager>();
    duplicate_ = service != nullptr && service->isDuplicate();
}

void WatchVideo::Start() {
    // Awake has settled duplicate_ by now, so a duplicate never takes over the shared instance.
    if (!duplicate_) instance = this;
}

void WatchVideo::CallRewardedAd() {
    platform::Engine& engine = platform::Engine::Current();
    if (engine.web().internetReachability() == platform::NetworkReachability::NotReachable) {
        ToastMessage::Show(kNoInternet);
        return;
    }
    AdmobIntilization* kit = AdmobIntilization::_instance.Get();
    if (kit == nullptr) {
        Log::Warning("WatchVideo: no ad kit has woken; no video asked for");
        return;
    }
    if (kit->HasRewardedAvaiable()) {
        // Raised before the show, so the flag already holds when the kit's reward arrives.
        widgetVideoShowing = true;
        kit->ShowRewardedAds();
        return;
    }
    // This request is for a later press: the current one goes on to the second network.
    kit->RequestRewardBasedVideo();
    VideoAdNetwork& network = engine.videoAds();
    if (!network.IsReady(kPlacement)) return;
    // The answer comes on a later frame; the caller may be gone by then.
    platform::Ref<WatchVideo> self(this);
    network.Show(kPlacement, [self](VideoAdNetwork::ShowResult result) {
        if (WatchVideo* caller = self.Get()) {
            caller->AdCallbackhanler(result);
        } else if (result == VideoAdNetwork::ShowResult::Finished) {
            // The widget's video still finished: its asker is paid all the same.
            PayAsker();
        }
    });
}

void WatchVideo::AdCallbackhanler(VideoAdNetwork::ShowResult result) {
    switch (result) {
        case VideoAdNetwork::ShowResult::Failed: Log::Info("WatchVideo: the video failed"); return;
        case VideoAdNetwork::ShowResult::Skipped: Log::Info("WatchVideo: the video was skipped"); return;
        case VideoAdNetwork::ShowResult::Finished:
            Log::Info("WatchVideo: the video finished");
            PayAsker();
            return;
    }
}

void WatchVideo::PayAsker() {
    platform::GameObject* asker = callBackObject.Get();
    // Let go before the message is sent, so a handler that stores a new asker does not have it
    // wiped afterwards.
    callBackObject = nullptr;
    if (asker == nullptr) {
        Log::Warning("WatchVideo: a widget's video paid, but the widget is gone");
        return;
    }
    asker->SendMessage(AdmobIntilization::kVideoWatches, {}, platform::SendMessageOptions::RequireReceiver);
}

}  // namespace gw
