/*
 * Keeps an interstitial and a rewarded video of the first network requested ahead of need, and
 * sends each reward to the screen of the current scene. Awake settles which copy lives, Start
 * creates the ads, and callers then ask for or show a video. The first network answers through
 * events and the second through a callback, and both reach PayReward. Since the ad kit uses the
 * same rewarded video, `showingOwnVideo_` marks the time from this service's show to the close and
 * decides whether a reward is routed.
 */
#include "ads/AdsManager.h"

#include "core/KeptAcrossLoads.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpHandler.h"
#include "meta/FreeCoins.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InterstitialAd.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/RewardedVideoAd.h"

namespace gw {

using platform::Engine;
using platform::GameObject;
using platform::Log;
using platform::Ref;
using platform::VideoAdNetwork;

// These names are the contract with callers that go through the table. ShowAdMob is a second name
// for ShowInterstitial.
void AdsManager::Methods(platform::MethodTable<AdsManager>& table) {
    table.Add("ShowInterstitial", &AdsManager::ShowInterstitial)
        .Add("ShowAdMob", &AdsManager::ShowAdMob)
        .Add("IsVideoRewardAvailable", &AdsManager::IsVideoRewardAvailable)
        .Add("ShowVideoReward", &AdsManager::ShowVideoReward);
}

void AdsManager::Awake() {
    // The service of an earlier scene may still be running: then this copy
    // goes, and must not ask the networks for anything before it does.
    duplicate_ = !KeepFirstAcrossLoads(*this, statics_.values.instance.Get());
    if (duplicate_) return;
    statics_.values.instance.Set(this);
    // Only the surviving copy is renamed, so a search by this name does not depend on what the
    // scene called the object.
    gameObject().name = kObjectName;
}

// Set up once every component of the object has woken, so the ids `AdsIds`
// writes are in whichever of the two wakes first.
void AdsManager::Start() {
    // InitializeAds does not test for a duplicate itself, so the test has to be here.
    if (!duplicate_) InitializeAds();
}

void AdsManager::InitializeAds() {
    // The method is public as well as called from Start. A second run would attach the handlers
    // again and replace an interstitial that may already be loaded.
    if (initialized_) return;
    initialized_ = true;
    // Has to come before RequestRewardedVideo, which dereferences this pointer.
    rewardBasedAdMobVideo = Engine::Current().ads().rewardedVideo();
    RequestRewardedVideo();
    InitializeSecondNetwork();
    RequestInterstitial();
}

// Runs at the start and again after each finished video, and `AdsIds` initialises the same network
// too, so Initialize has to bear repeated calls. An empty id is only a warning, because the first
// network does not depend on it.
void AdsManager::InitializeSecondNetwork() {
    if (vidnetAdsGameId.empty()) {
        Log::Warning("AdsManager: no game id for the video network; it is not initialised");
        return;
    }
    Engine::Current().videoAds().Initialize(vidnetAdsGameId);
}

// Called once per service; later loads go straight to LoadAd and keep these subscriptions. The
// lambdas hold a bare `this`, so the subscriptions must not outlive the service.
void AdsManager::RequestRewardedVideo() {
    platform::RewardedVideoAd& video = *rewardBasedAdMobVideo;
    videoEvents_[0] = video.OnAdLoaded().Subscribe([this] { HandleRewardBasedVideoLoadedAdMob(); });
    videoEvents_[1] = video.OnAdFailedToLoad().Subscribe(
        [this](const std::string& message) { HandleRewardBasedVideoFailedToLoadAdMob(message); });
    videoEvents_[2] = video.OnAdOpening().Subscribe([this] { HandleRewardBasedVideoOpenedAdMob(); });
    videoEvents_[3] = video.OnAdStarted().Subscribe([this] { HandleRewardBasedVideoStartedAdMob(); });
    videoEvents_[4] = video.OnAdRewarded().Subscribe(
        [this](const std::string& type, double amount) { HandleRewardBasedVideoRewardedAdMob(type, amount); });
    videoEvents_[5] = video.OnAdCompleted().Subscribe([this] { HandleRewardBasedVideoComplete(); });
    videoEvents_[6] = video.OnAdClosed().Subscribe([this] { HandleRewardBasedVideoClosedAdMob(); });
    videoEvents_[7] = video.OnAdLeavingApplication().Subscribe([this] { HandleRewardBasedVideoLeftApplicationAdMob(); });
    video.LoadAd(AdMobVideoRequest, videoAdMobId);
}

// The id is fixed at creation and must be set by now. The same object is reloaded after each
// close, whereas the ad kit makes a new one per request.
void AdsManager::RequestInterstitial() {
    interstitialAdMob = Engine::Current().ads().CreateInterstitial(interstitalAdMobId);
    platform::InterstitialAd& ad = *interstitialAdMob;
    interstitialEvents_[0] = ad.OnAdLoaded().Subscribe([this] { HandleOnAdLoaded(); });
    interstitialEvents_[1] =
        ad.OnAdFailedToLoad().Subscribe([this](const std::string& message) { HandleOnAdFailedToLoad(message); });
    interstitialEvents_[2] = ad.OnAdOpening().Subscribe([this] { HandleOnAdOpened(); });
    interstitialEvents_[3] = ad.OnAdClosed().Subscribe([this] { HandleOnAdClosed(); });
    interstitialEvents_[4] = ad.OnAdLeavingApplication().Subscribe([this] { HandleOnAdLeavingApplication(); });
    ad.LoadAd(requestAdMobInterstitial);
}

void AdsManager::ShowInterstitial() {
    if (!interstitialAdMob) return;  // a copy that removed itself
    if (interstitialAdMob->IsLoaded()) {
        interstitialAdMob->Show();
        return;
    }
    // Nothing appears this time. HandleOnAdLoaded only logs, so the ad waits for the next call and
    // does not pop up late.
    interstitialAdMob->LoadAd(requestAdMobInterstitial);
}

void AdsManager::RetryFailedVideoLoad() {
    if (!videoLoadFailed_ || !rewardBasedAdMobVideo || rewardBasedAdMobVideo->IsLoaded()) return;
    // Cleared before the load, so a failure reported during the call is not wiped out. One failure
    // gives one retry: after a failed load the first question clears the flag and reloads, a
    // second question right after starts nothing, and only a new failure sets the flag again.
    videoLoadFailed_ = false;
    rewardBasedAdMobVideo->LoadAd(AdMobVideoRequest, videoAdMobId);
}

// Asks the networks in the same order as ShowVideoReward, so a true answer means a show right
// afterwards finds a video.
bool AdsManager::isVideoAvaiable() {
    if (rewardBasedAdMobVideo && rewardBasedAdMobVideo->IsLoaded()) return true;
    return Engine::Current().videoAds().IsReady(vidnetAdsVideoPlacementId);
}

// The result and `mainScene` belong together: the flag tells the caller which message name the
// receiver understands.
GameObject* AdsManager::Receiver(bool& mainScene) {
    mainScene = platform::SceneManager::GetActiveSceneName() == MenuManager::kMainScene;
    if (mainScene) {
        GameObject* menu = GameObject::Find(std::string(PopUpHandler::kCanvas) + "/" + MenuManager::kFreeCoinsMenu);
        // A closed menu counts as no receiver, so the result can be null while `mainScene` is
        // true.
        return menu != nullptr && menu->activeInHierarchy() ? menu : nullptr;
    }
    return GameObject::Find(PopUpHandler::kCanvas);
}

void AdsManager::IsVideoRewardAvailable() {
    RetryFailedVideoLoad();
    // Read right after the retry, so a load that has just begun normally still answers false; a
    // later question sees it.
    const bool available = isVideoAvaiable();
    bool mainScene = false;
    GameObject* receiver = Receiver(mainScene);
    if (receiver == nullptr) return;
    receiver->SendMessage(mainScene ? FreeCoins::kWatchVideoAvailableCallback : PopUpHandler::kIsKeepPlayingVideoAvailable,
                          available);
}

// When neither network has a video, nothing is shown and no message is sent.
void AdsManager::ShowVideoReward(int ID) {
    (void)ID;
    RetryFailedVideoLoad();
    if (rewardBasedAdMobVideo && rewardBasedAdMobVideo->IsLoaded()) {
        AdMobShowVideo();
    } else if (Engine::Current().videoAds().IsReady(vidnetAdsVideoPlacementId)) {
        VidnetAdsShowVideo();
    }
}

void AdsManager::AdMobShowVideo() {
    // Set before Show, so an event raised inside that call already finds it true.
    showingOwnVideo_ = true;
    rewardBasedAdMobVideo->Show();
}

// Needs no ownership flag: the callback belongs to this one show, so its reward cannot be a
// widget's.
void AdsManager::VidnetAdsShowVideo() {
    // The answer comes on a later frame; the service may be gone by then.
    Ref<AdsManager> self(this);
    Engine::Current().videoAds().Show(vidnetAdsVideoPlacementId, [self](VideoAdNetwork::ShowResult result) {
        if (AdsManager* service = self.Get()) service->HandleShowResultVidnet(result);
    });
}

// The receiver is looked up when the reward arrives, not when the video was asked for, so the
// screen active at that moment is paid.
void AdsManager::PayReward() {
    bool mainScene = false;
    GameObject* receiver = Receiver(mainScene);
    if (receiver == nullptr) {
        Log::Warning("AdsManager: rewarded video paid, but no screen takes the reward");
        return;
    }
    // Both screens take the text "empty" and do not read it.
    receiver->SendMessage(mainScene ? FreeCoins::kWatchVideoReward : PopUpHandler::kWatchVideoCompleted,
                          std::string(kRewardText));
}

void AdsManager::HandleOnAdLoaded() { Log::Info("AdsManager: interstitial loaded"); }
void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Info("AdsManager: interstitial failed to load: " + message);
}
void AdsManager::HandleOnAdOpened() { Log::Info("AdsManager: interstitial opened"); }
void AdsManager::HandleOnAdClosed() {
    Log::Info("AdsManager: interstitial closed");
    interstitialAdMob->LoadAd(requestAdMobInterstitial);
}
void AdsManager::HandleOnAdLeavingApplication() { Log::Info("AdsManager: interstitial left the application"); }

void AdsManager::HandleRewardBasedVideoLoadedAdMob() { Log::Info("AdsManager: rewarded video loaded"); }
void AdsManager::HandleRewardBasedVideoFailedToLoadAdMob(const std::string& message) {
    Log::Info("AdsManager: rewarded video failed to load: " + message);
    // Only noted here. Reloading at once could turn a lost connection into a loop of failing
    // loads.
    videoLoadFailed_ = true;
}
void AdsManager::HandleRewardBasedVideoOpenedAdMob() { Log::Info("AdsManager: rewarded video opened"); }
void AdsManager::HandleRewardBasedVideoStartedAdMob() { Log::Info("AdsManager: rewarded video started"); }
void AdsManager::HandleRewardBasedVideoRewardedAdMob(const std::string& type, double amount) {
    Log::Info("AdsManager: rewarded video paid " + type + " " + std::to_string(amount));
    // A video the ad kit showed for a widget pays the widget, not stars or a revive.
    if (showingOwnVideo_) PayReward();
}
void AdsManager::HandleRewardBasedVideoComplete() { Log::Info("AdsManager: rewarded video completed"); }
void AdsManager::HandleRewardBasedVideoClosedAdMob() {
    Log::Info("AdsManager: rewarded video closed");
    // Cleared on each close, paid or not. Otherwise a later video shown by the ad kit would also
    // pay stars or a revive.
    showingOwnVideo_ = false;
    rewardBasedAdMobVideo->LoadAd(AdMobVideoRequest, videoAdMobId);
}
void AdsManager::HandleRewardBasedVideoLeftApplicationAdMob() {
    Log::Info("AdsManager: rewarded video left the application");
}

// Only a finished video pays; a failed or skipped one ends in the log.
void AdsManager::HandleShowResultVidnet(VideoAdNetwork::ShowResult result) {
    switch (result) {
        case VideoAdNetwork::ShowResult::Failed:
            Log::Error("AdsManager: the video failed to show");
            return;
        case VideoAdNetwork::ShowResult::Skipped:
            Log::Warning("AdsManager: the video was skipped; no reward");
            return;
        case VideoAdNetwork::ShowResult::Finished:
            PayReward();
            InitializeSecondNetwork();
            return;
    }
}

}  // namespace gw
