#pragma once

#include <memory>
#include <string>

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/SceneSingleton.h"
#include "platform/Subscription.h"

namespace platform {
class InterstitialAd;
class RewardedVideoAd;
}  // namespace platform

namespace gw {

class AdsManager;

struct AdsManagerStatics {
    platform::SceneSingleton<AdsManager> instance{};
};

// The ad service as the gameplay core sees it: interstitials over the first
// network, rewarded videos over either network, and the reward handed back to
// the screen that asked. It lives on an object kept across scene loads; the
// copy that every scene brings along removes itself when one is already live.
class AdsManager : public platform::Behaviour {
    inline static ProcessStatics<AdsManagerStatics> statics_{"AdsManager"};

public:
    static constexpr const char* kRewardText = "empty";

    static AdsManager* Instance() { return statics_.values.instance.Get(); }
    static void ResetStatics() { statics_.Reset(); }

    // Scene values.
    std::string interstitialUnitId;
    std::string rewardedVideoUnitId;
    std::string videoGameId;
    std::string rewardedPlacement;

    static void Methods(platform::MethodTable<AdsManager>& table);

    void Awake() override;
    void Start() override;

    // Shows a loaded interstitial, or asks for one for a later call.
    void ShowInterstitial();
    // Answers at once, by message, whether a rewarded video can be shown.
    void IsVideoRewardAvailable();
    // Shows a rewarded video of either network; the id is not used.
    void ShowVideoReward(int ID);

    bool isDuplicate() const { return duplicate_; }

private:
    void RequestInterstitial();
    void RequestRewardedVideo();
    bool SecondNetworkReady();
    // The screen that takes the answers: the free-coins menu in the main
    // scene, the in-run pop-ups on the canvas anywhere else.
    static platform::GameObject* Receiver();
    void PayReward();

    std::shared_ptr<platform::InterstitialAd> interstitial_;
    std::shared_ptr<platform::RewardedVideoAd> rewardedVideo_;
    platform::Subscription rewarded_;
    platform::Subscription videoClosed_;
    bool duplicate_ = false;
};

}  // namespace gw
