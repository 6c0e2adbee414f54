/*
 * Loads and shows a rewarded video, an interstitial and a banner of the first network, with the
 * ads and their subscriptions held in process-wide statics, not in the component. Awake starts the
 * first video load, while interstitials and banners are made when a caller asks. The ad service
 * listens to the same rewarded video, so each side checks its own flag before it pays. When that
 * video closes, the widget flag is cleared and the next load begins.
 */
#include "ads/AdmobIntilization.h"

#include "ads/AdsIds.h"
#include "ads/AdsManager.h"
#include "ads/WatchVideo.h"
#include "platform/AdRequest.h"
#include "platform/BannerView.h"
#include "platform/Engine.h"
#include "platform/InterstitialAd.h"
#include "platform/Log.h"
#include "platform/RewardedVideoAd.h"

namespace gw {

using platform::Log;

namespace {

// Serves all three kinds of ad. The unit id travels separately: at creation for interstitials and
// banners, at load for the video.
platform::AdRequest EmptyRequest() { return platform::AdRequest::Builder().Build(); }

// Interstitials and banners raise the same five events.
struct DisplayAdHandlers {
    // Plain function pointers are enough because the handlers are static members, so an event that
    // arrives after the component is gone touches no dead object.
    void (*loaded)();
    void (*failedToLoad)(const std::string&);
    void (*opened)();
    void (*closed)();
    void (*leftApplication)();
};

// Must run before the ad is loaded, or an early event could be missed. Each slot is overwritten,
// so the array holds the subscriptions of the newest ad only.
template <class Ad>
void SubscribeDisplayAd(Ad& ad, platform::Subscription (&events)[5], const DisplayAdHandlers& handlers) {
    events[0] = ad.OnAdLoaded().Subscribe(handlers.loaded);
    events[1] = ad.OnAdFailedToLoad().Subscribe(handlers.failedToLoad);
    events[2] = ad.OnAdOpening().Subscribe(handlers.opened);
    events[3] = ad.OnAdClosed().Subscribe(handlers.closed);
    events[4] = ad.OnAdLeavingApplication().Subscribe(handlers.leftApplication);
}

}  // namespace

// Callers by name depend on these exact spellings. The methods that answer with a bool are not in
// the table and need a direct call.
void AdmobIntilization::Methods(platform::MethodTable<AdmobIntilization>& table) {
    table.Add("RequestRewardBasedVideo", &AdmobIntilization::RequestRewardBasedVideo)
        .Add("ShowRewardedAds", &AdmobIntilization::ShowRewardedAds)
        .Add("RequestInterstitial", &AdmobIntilization::RequestInterstitial)
        .Add("ShowAbMobAd", &AdmobIntilization::ShowAbMobAd)
        .Add("ShowInterstialAd", &AdmobIntilization::ShowInterstialAd)
        .Add("RequestBanner", &AdmobIntilization::RequestBanner)
        .Add("ShowBanner", &AdmobIntilization::ShowBanner)
        .Add("HideBanner", &AdmobIntilization::HideBanner)
        .Add("DestoryBanner", &AdmobIntilization::DestoryBanner);
}

void AdmobIntilization::Awake() {
    // The copy on a later scene's ad-service object goes with its object.
    if (const AdsManager* service = GetComponent<AdsManager>(); service != nullptr && service->isDuplicate()) {
        // Returning here leaves `_instance` pointing at the first copy and starts no second load.
        // The flag read above is set in AdsManager::Awake, so that component has to wake first.
        duplicate_ = true;
        return;
    }
    RequestRewardBasedVideo();
    _instance = this;
}

void AdmobIntilization::RequestRewardBasedVideo() {
    // The null test doubles as "not yet subscribed": the first call fetches the shared video and
    // attaches the handlers, later calls only load. Both facts live in the statics, so a new scene
    // does not attach them again.
    if (!rewardBasedVideo) {
        rewardBasedVideo = platform::Engine::Current().ads().rewardedVideo();
        platform::RewardedVideoAd& video = *rewardBasedVideo;
        auto& events = statics_.values.videoEvents;
        events[0] = video.OnAdLoaded().Subscribe(&HandleRewardBasedVideoLoaded);
        events[1] = video.OnAdFailedToLoad().Subscribe(&HandleRewardBasedVideoFailedToLoad);
        events[2] = video.OnAdOpening().Subscribe(&HandleRewardBasedVideoOpened);
        events[3] = video.OnAdStarted().Subscribe(&HandleRewardBasedVideoStarted);
        events[4] = video.OnAdRewarded().Subscribe(&HandleRewardBasedVideoRewarded);
        events[5] = video.OnAdCompleted().Subscribe(&HandleRewardBasedVideoComplete);
        events[6] = video.OnAdClosed().Subscribe(&HandleRewardBasedVideoClosed);
        events[7] = video.OnAdLeavingApplication().Subscribe(&HandleRewardBasedVideoLeftApplication);
    }
    rewardBasedVideo->LoadAd(EmptyRequest(), AdsIds::admobReward);
}

// False before the first request as well as during a load. Unlike CheckAdmob, it starts nothing.
bool AdmobIntilization::HasRewardedAvaiable() { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

// Does not test for a loaded video and does not touch the widget flag; whoever wants a widget paid
// has to set that flag.
void AdmobIntilization::ShowRewardedAds() {
    if (rewardBasedVideo) rewardBasedVideo->Show();
}

// Makes a new ad object each time and lets go of the earlier one, loaded or not.
void AdmobIntilization::RequestInterstitial() {
    interstitial = platform::Engine::Current().ads().CreateInterstitial(AdsIds::admobInter);
    SubscribeDisplayAd(*interstitial, statics_.values.interstitialEvents,
                       {&HandleOnAdLoadedIntersital, &HandleOnAdFailedToLoadIntersital, &HandleOnAdOpenedIntersital,
                        &HandleOnAdClosedIntersital, &HandleOnAdLeavingApplicationIntersital});
    interstitial->LoadAd(EmptyRequest());
}

// A false answer also starts a load, so that a later call can say true.
bool AdmobIntilization::CheckAdmob() {
    if (interstitial && interstitial->IsLoaded()) return true;
    RequestInterstitial();
    return false;
}

// With no interstitial made yet this shows nothing, and the request below makes the first one.
// ShowInterstialAd shows without asking for another.
void AdmobIntilization::ShowAbMobAd() {
    if (interstitial) interstitial->Show();
    RequestInterstitial();
}

bool AdmobIntilization::HasAdmobInterstialAvaible() {
    if (!interstitial || !interstitial->IsLoaded()) RequestInterstitial();
    // No null test is needed: RequestInterstitial has assigned the pointer if it was empty. A
    // fresh ad normally still reads as not loaded here.
    return interstitial->IsLoaded();
}

void AdmobIntilization::ShowInterstialAd() {
    if (interstitial) interstitial->Show();
}

void AdmobIntilization::RequestBanner() {
    // A banner asked for twice would leave the first one on screen for good.
    if (bannerView) bannerView->Destroy();
    // The size is fixed here; only the position follows the scene's setting, through `AdsIds`.
    bannerView = platform::Engine::Current().ads().CreateBanner(AdsIds::admobBan, platform::AdSize::Banner,
                                                                AdsIds::_adsposition);
    SubscribeDisplayAd(*bannerView, statics_.values.bannerEvents,
                       {&HandleOnAdLoaded, &HandleOnAdFailedToLoad, &HandleOnAdOpened, &HandleOnAdClosed,
                        &HandleOnAdLeavingApplication});
    bannerView->LoadAd(EmptyRequest());
    bannerView->Show();
}

void AdmobIntilization::ShowBanner() {
    if (bannerView) bannerView->Show();
}
void AdmobIntilization::HideBanner() {
    if (bannerView) bannerView->Hide();
}
void AdmobIntilization::DestoryBanner() {
    if (bannerView) bannerView->Destroy();
}

void AdmobIntilization::HandleOnAdLoaded() { Log::Info("AdmobIntilization: banner loaded"); }
void AdmobIntilization::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Info("AdmobIntilization: banner failed to load: " + message);
}
void AdmobIntilization::HandleOnAdOpened() { Log::Info("AdmobIntilization: banner opened"); }
void AdmobIntilization::HandleOnAdClosed() { Log::Info("AdmobIntilization: banner closed"); }
void AdmobIntilization::HandleOnAdLeavingApplication() { Log::Info("AdmobIntilization: banner left the application"); }

// These handlers only log. A closed or failed interstitial is replaced when a caller next runs one
// of the requesting methods.
void AdmobIntilization::HandleOnAdLoadedIntersital() { Log::Info("AdmobIntilization: interstitial loaded"); }
void AdmobIntilization::HandleOnAdFailedToLoadIntersital(const std::string& message) {
    Log::Info("AdmobIntilization: interstitial failed to load: " + message);
}
void AdmobIntilization::HandleOnAdOpenedIntersital() { Log::Info("AdmobIntilization: interstitial opened"); }
void AdmobIntilization::HandleOnAdClosedIntersital() { Log::Info("AdmobIntilization: interstitial closed"); }
void AdmobIntilization::HandleOnAdLeavingApplicationIntersital() {
    Log::Info("AdmobIntilization: interstitial left the application");
}

void AdmobIntilization::HandleRewardBasedVideoLoaded() { Log::Info("AdmobIntilization: rewarded video loaded"); }
// No retry here: the ad service hears the same failure and reloads the shared video at its next
// question or show.
void AdmobIntilization::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Info("AdmobIntilization: rewarded video failed to load: " + message);
}
void AdmobIntilization::HandleRewardBasedVideoOpened() { Log::Info("AdmobIntilization: rewarded video opened"); }
void AdmobIntilization::HandleRewardBasedVideoStarted() { Log::Info("AdmobIntilization: rewarded video started"); }
// The type and amount go to the log only; they do not decide what a widget gets.
void AdmobIntilization::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    Log::Info("AdmobIntilization: rewarded video paid " + type + " " + std::to_string(amount));
    // Only a video a widget asked for pays a widget; the service's own videos
    // pay the stars or the revive instead.
    if (WatchVideo::widgetVideoShowing) WatchVideo::PayAsker();
}
void AdmobIntilization::HandleRewardBasedVideoComplete() { Log::Info("AdmobIntilization: rewarded video completed"); }
void AdmobIntilization::HandleRewardBasedVideoClosed() {
    Log::Info("AdmobIntilization: rewarded video closed");
    // Cleared on each close, paid or not. Left true, it would make a later video of the ad service
    // pay a widget.
    WatchVideo::widgetVideoShowing = false;
    // The handler can outlive the component, and then `_instance` is empty and the load is made
    // directly. Both branches ask for the same video.
    if (_instance) {
        _instance->RequestRewardBasedVideo();
    } else if (rewardBasedVideo) {
        rewardBasedVideo->LoadAd(EmptyRequest(), AdsIds::admobReward);
    }
}
void AdmobIntilization::HandleRewardBasedVideoLeftApplication() {
    Log::Info("AdmobIntilization: rewarded video left the application");
}

}  // namespace gw
