/*
 * Asks for a rewarded video for its own object and answers each payment with a toast, staying in
 * place for more.
 */
#include "ads/ConsumeAbleAds.h"

#include "ads/WatchRewardedVideo.h"
#include "meta/ToastMessage.h"
#include "platform/Log.h"

namespace gw {

void ConsumeAbleAds::Methods(platform::MethodTable<ConsumeAbleAds>& table) {
    table.Add("WatchRewardedVideo", &ConsumeAbleAds::WatchRewardedVideo)
        .Add("VideoWatches", &ConsumeAbleAds::VideoWatches);
}

// Without the qualifier the name would find this method, not the free function.
void ConsumeAbleAds::WatchRewardedVideo() { gw::WatchRewardedVideo(gameObject()); }

void ConsumeAbleAds::VideoWatches() {
    ToastMessage::Show(kRewardToast);
    platform::Log::Info("ConsumeAbleAds: paid for a watched video");
}

}  // namespace gw
