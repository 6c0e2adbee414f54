#pragma once

#include <memory>
#include <string>

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Subscription.h"

namespace platform {
class BannerView;
class InterstitialAd;
class RewardedVideoAd;
}  // namespace platform

namespace gw {

class AdmobIntilization;

struct AdmobIntilizationStatics {
    std::shared_ptr<platform::BannerView> bannerView{};
    std::shared_ptr<platform::InterstitialAd> interstitial{};
    std::shared_ptr<platform::RewardedVideoAd> rewardBasedVideo{};
    platform::Ref<AdmobIntilization> _instance{};
    // The kit's handlers on the shared rewarded video, the interstitial and the
    // banner: attached once for the video, again with each new ad for the others.
    platform::Subscription videoEvents[8]{};
    platform::Subscription interstitialEvents[5]{};
    platform::Subscription bannerEvents[5]{};
};

// The ad kit's link to the first ad network, for the rewarded-video widgets
// and the ad test panel: the shared rewarded video with the kit's own
// handlers, an interstitial and a banner, made with the ids of `AdsIds`. Its
// reward handler pays the widget that asked for the video.
class AdmobIntilization : public platform::Behaviour {
    inline static ProcessStatics<AdmobIntilizationStatics> statics_{"AdmobIntilization"};

public:
    static constexpr std::shared_ptr<platform::BannerView>& bannerView = statics_.values.bannerView;
    static constexpr std::shared_ptr<platform::InterstitialAd>& interstitial = statics_.values.interstitial;
    static constexpr std::shared_ptr<platform::RewardedVideoAd>& rewardBasedVideo = statics_.values.rewardBasedVideo;
    static constexpr platform::Ref<AdmobIntilization>& _instance = statics_.values._instance;
    static void ResetStatics() { statics_.Reset(); }

    static constexpr const char* kVideoWatches = "VideoWatches";

    static void Methods(platform::MethodTable<AdmobIntilization>& table);

    void Awake() override;

    void RequestRewardBasedVideo();
    bool HasRewardedAvaiable();
    void ShowRewardedAds();
    void RequestInterstitial();
    bool CheckAdmob();
    void ShowAbMobAd();
    bool HasAdmobInterstialAvaible();
    void ShowInterstialAd();
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void DestoryBanner();

    static void HandleOnAdLoaded();
    static void HandleOnAdFailedToLoad(const std::string& message);
    static void HandleOnAdOpened();
    static void HandleOnAdClosed();
    static void HandleOnAdLeavingApplication();
    static void HandleOnAdLoadedIntersital();
    static void HandleOnAdFailedToLoadIntersital(const std::string& message);
    static void HandleOnAdOpenedIntersital();
    static void HandleOnAdClosedIntersital();
    static void HandleOnAdLeavingApplicationIntersital();
    static void HandleRewardBasedVideoLoaded();
    static void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    static void HandleRewardBasedVideoOpened();
    static void HandleRewardBasedVideoStarted();
    static void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
    static void HandleRewardBasedVideoComplete();
    static void HandleRewardBasedVideoClosed();
    static void HandleRewardBasedVideoLeftApplication();

    bool isDuplicate() const { return duplicate_; }

private:
    bool duplicate_ = false;
};

}  // namespace gw
