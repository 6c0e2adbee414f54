#include "ads/AdsManager.h"

#include "core/KeptAcrossLoads.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpHandler.h"
#include "meta/FreeCoins.h"
#include "platform/AdRequest.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InterstitialAd.h"
#include "platform/Log.h"
#include "platform/RewardedVideoAd.h"

namespace gw {

using platform::Engine;
using platform::GameObject;
using platform::Ref;
using platform::VideoAdNetwork;

void AdsManager::Methods(platform::MethodTable<AdsManager>& table) {
    table.Add("ShowInterstitial", &AdsManager::ShowInterstitial)
        .Add("IsVideoRewardAvailable", &AdsManager::IsVideoRewardAvailable)
        .Add("ShowVideoReward", &AdsManager::ShowVideoReward);
}

void AdsManager::Awake() {
    // The service of an earlier scene may still be running: then this copy
    // goes, and must not ask the networks for anything before it does.
    duplicate_ = !KeepFirstAcrossLoads(*this, statics_.values.instance.Get());
    if (!duplicate_) statics_.values.instance.Set(this);
}

void AdsManager::Start() {
    if (duplicate_) return;
    Engine& engine = Engine::Current();
    // Loaded ahead, so the first stage change already has something to show.
    RequestInterstitial();
    rewardedVideo_ = engine.ads().rewardedVideo();
    rewarded_ = rewardedVideo_->OnAdRewarded().Subscribe([this](const std::string&, double) { PayReward(); });
    videoClosed_ = rewardedVideo_->OnAdClosed().Subscribe([this] { RequestRewardedVideo(); });
    RequestRewardedVideo();
    if (!videoGameId.empty()) engine.videoAds().Initialize(videoGameId);
}

void AdsManager::RequestInterstitial() {
    if (!interstitial_ || interstitial_->destroyed()) {
        interstitial_ = Engine::Current().ads().CreateInterstitial(interstitialUnitId);
    }
    interstitial_->LoadAd(platform::AdRequest::Builder().Build());
}

void AdsManager::RequestRewardedVideo() {
    if (rewardedVideo_ && !rewardedVideo_->IsLoaded()) {
        rewardedVideo_->LoadAd(platform::AdRequest::Builder().Build(), rewardedVideoUnitId);
    }
}

bool AdsManager::SecondNetworkReady() {
    VideoAdNetwork& network = Engine::Current().videoAds();
    return !videoGameId.empty() && network.IsReady(rewardedPlacement);
}

void AdsManager::ShowInterstitial() {
    if (interstitial_ && interstitial_->IsLoaded()) {
        interstitial_->Show();
        return;
    }
    RequestInterstitial();
}

GameObject* AdsManager::Receiver() {
    GameObject* canvas = GameObject::Find(PopUpHandler::kCanvas);
    if (canvas == nullptr || platform::SceneManager::GetActiveSceneName() != MenuManager::kMainScene) return canvas;
    platform::Transform* menu = canvas->transform().Find(MenuManager::kFreeCoinsMenu);
    return menu != nullptr ? &menu->gameObject() : nullptr;
}

void AdsManager::IsVideoRewardAvailable() {
    const bool ready = (rewardedVideo_ && rewardedVideo_->IsLoaded()) || SecondNetworkReady();
    if (!ready) RequestRewardedVideo();
    GameObject* receiver = Receiver();
    if (receiver == nullptr) return;
    const bool mainScene = platform::SceneManager::GetActiveSceneName() == MenuManager::kMainScene;
    const char* answer = mainScene ? FreeCoins::kWatchVideoAvailableCallback : PopUpHandler::kIsKeepPlayingVideoAvailable;
    receiver->SendMessage(answer, ready);
}

void AdsManager::ShowVideoReward(int ID) {
    (void)ID;
    if (rewardedVideo_ && rewardedVideo_->IsLoaded()) {
        rewardedVideo_->Show();
        return;
    }
    if (SecondNetworkReady()) {
        // The answer comes on a later frame; the service may be gone by then.
        Ref<AdsManager> self(this);
        Engine::Current().videoAds().Show(rewardedPlacement, [self](VideoAdNetwork::ShowResult result) {
            if (result != VideoAdNetwork::ShowResult::Finished) return;
            if (AdsManager* service = self.Get()) service->PayReward();
        });
    }
}

void AdsManager::PayReward() {
    GameObject* receiver = Receiver();
    if (receiver == nullptr) {
        platform::Log::Warning("rewarded video paid, but no screen takes the reward");
        return;
    }
    // Both screens take the text "empty" and do not read it.
    const bool mainScene = platform::SceneManager::GetActiveSceneName() == MenuManager::kMainScene;
    const char* reward = mainScene ? FreeCoins::kWatchVideoReward : PopUpHandler::kWatchVideoCompleted;
    receiver->SendMessage(reward, std::string(kRewardText));
}

}  // namespace gw
