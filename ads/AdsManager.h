#pragma once

#include <memory>
#include <string>

#include "core/ProcessState.h"
#include "platform/AdRequest.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/SceneSingleton.h"
#include "platform/Subscription.h"
#include "platform/VideoAdNetwork.h"

namespace platform {
class GameObject;
class InterstitialAd;
class RewardedVideoAd;
}  // namespace platform

namespace gw {

class AdsManager;

struct AdsManagerStatics {
    platform::SceneSingleton<AdsManager> instance{};
};

// The game's ad service: interstitials over the first network, rewarded
// videos over the first network when it has one loaded and else the second,
// and the reward handed back to the screen that asks for videos in the
// current scene. It lives on an object kept across scene loads; the copy that
// every later scene brings along removes itself and asks the networks nothing.
class AdsManager : public platform::Behaviour {
    inline static ProcessStatics<AdsManagerStatics> statics_{"AdsManager"};

public:
    static constexpr const char* kRewardText = "empty";
    static constexpr const char* kObjectName = "AdsManager";

    static AdsManager* Instance() { return statics_.values.instance.Get(); }
    static void ResetStatics() { statics_.Reset(); }

    // Scene values (`AdsIds` writes the ids when it wakes).
    std::string interstitalAdMobId;
    std::string videoAdMobId;
    std::string vidnetAdsGameId;
    std::string vidnetAdsVideoPlacementId = "rewardedVideo";

    static void Methods(platform::MethodTable<AdsManager>& table);

    void Awake() override;
    void Start() override;

    void InitializeAds();
    // Shows a loaded interstitial, or asks for one for a later call.
    void ShowInterstitial();
    void ShowAdMob() { ShowInterstitial(); }
    // Answers the asking screen before it returns: can a rewarded video be shown?
    void IsVideoRewardAvailable();
    // Shows a rewarded video of either network; the id is not used.
    void ShowVideoReward(int ID);

    bool isDuplicate() const { return duplicate_; }

    // First network's interstitial.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    // First network's rewarded video.
    void HandleRewardBasedVideoLoadedAdMob();
    void HandleRewardBasedVideoFailedToLoadAdMob(const std::string& message);
    void HandleRewardBasedVideoOpenedAdMob();
    void HandleRewardBasedVideoStartedAdMob();
    void HandleRewardBasedVideoRewardedAdMob(const std::string& type, double amount);
    void HandleRewardBasedVideoComplete();
    void HandleRewardBasedVideoClosedAdMob();
    void HandleRewardBasedVideoLeftApplicationAdMob();
    // Second network.
    void HandleShowResultVidnet(platform::VideoAdNetwork::ShowResult result);

private:
    void RequestRewardedVideo();
    void RequestInterstitial();
    bool isVideoAvaiable();
    void AdMobShowVideo();
    void VidnetAdsShowVideo();
    // A failed load is not retried by the network: the next question or show does it.
    void RetryFailedVideoLoad();
    void InitializeSecondNetwork();
    // The screen that takes the answers: the active free-stars menu in the
    // main scene, the in-run pop-ups on the canvas anywhere else.
    static platform::GameObject* Receiver(bool& mainScene);
    void PayReward();

    std::shared_ptr<platform::InterstitialAd> interstitialAdMob;
    std::shared_ptr<platform::RewardedVideoAd> rewardBasedAdMobVideo;
    platform::AdRequest requestAdMobInterstitial = platform::AdRequest::Builder().Build();
    platform::AdRequest AdMobVideoRequest = platform::AdRequest::Builder().Build();

    platform::Subscription interstitialEvents_[5];
    platform::Subscription videoEvents_[8];
    bool initialized_ = false;
    bool duplicate_ = false;
    // The first network's video on screen is one this service showed: only
    // then is its reward ours to route.
    bool showingOwnVideo_ = false;
    bool videoLoadFailed_ = false;
};

}  // namespace gw
