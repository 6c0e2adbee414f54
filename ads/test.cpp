/*
 * Backs a panel of buttons that try out the ads by hand. The kit's ads go through Kit(), and the
 * second network is reached through the engine. Interstitial, rewarded and network ads are shown
 * only when reported ready, while the banner is shown without such a check.
 */
#include "ads/test.h"

#include "ads/AdmobIntilization.h"
#include "ads/WatchRewardedVideo.h"
#include "ads/WatchVideo.h"
#include "meta/ToastMessage.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace gw {

using platform::Log;
using platform::VideoAdNetwork;

void test::Methods(platform::MethodTable<test>& table) {
    table.Add("interadmob", &test::interadmob)
        .Add("rewardAdmob", &test::rewardAdmob)
        .Add("CallBaner", &test::CallBaner)
        .Add("vidnetAds", &test::vidnetAds)
        .Add("vidnetReard", &test::vidnetReard)
        .Add("callIronRewarded", &test::callIronRewarded)
        .Add("CallIronInter", &test::CallIronInter)
        .Add("CallApplovinInt", &test::CallApplovinInt)
        .Add("CallApplovinRew", &test::CallApplovinRew);
}

// Gives null after the warning, so callers must still test the result.
AdmobIntilization* test::Kit() {
    AdmobIntilization* kit = AdmobIntilization::_instance.Get();
    if (kit == nullptr) Log::Warning("test: no ad kit has woken");
    return kit;
}

void test::interadmob() {
    if (AdmobIntilization* kit = Kit(); kit != nullptr && kit->HasAdmobInterstialAvaible()) kit->ShowInterstialAd();
}

void test::rewardAdmob() {
    // Unlike a widget's request, this leaves WatchVideo::widgetVideoShowing alone.
    if (AdmobIntilization* kit = Kit(); kit != nullptr && kit->HasRewardedAvaiable()) kit->ShowRewardedAds();
}

void test::CallBaner() {
    if (AdmobIntilization* kit = Kit()) kit->ShowBanner();
}

void test::vidnetAds() {
    VideoAdNetwork& network = platform::Engine::Current().videoAds();
    if (network.IsReady()) network.Show();
}

void test::vidnetReard() {
    VideoAdNetwork& network = platform::Engine::Current().videoAds();
    if (!network.IsReady(WatchVideo::kPlacement)) return;
    // The result can arrive after the panel is gone; it is then dropped.
    platform::Ref<test> self(this);
    network.Show(WatchVideo::kPlacement, [self](VideoAdNetwork::ShowResult result) {
        if (test* panel = self.Get()) panel->AdCallbackhanler(result);
    });
}

void test::AdCallbackhanler(VideoAdNetwork::ShowResult result) {
    Log::Info(std::string("test: the video ended: ") + platform::ToString(result));
    // The toast is all that a finished video brings here: no widget is paid.
    if (result == VideoAdNetwork::ShowResult::Finished) ToastMessage::Show(kRewardToast);
}

}  // namespace gw
