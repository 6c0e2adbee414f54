#include "ads/AdsIds.h"

#include "ads/AdsManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace gw {

void AdsIds::Awake() {
    if (AdsIds* live = statics_.values.live.Get(); live != nullptr && live != this) {
        // Every scene brings its own copy; the first of the process has
        // already handed out the values, and this one must not overwrite them.
        duplicate_ = true;
        platform::Destroy(*this);
        return;
    }
    statics_.values.live = this;
    platform::DontDestroyOnLoad(gameObject());

    admobInter = admobInterstial;
    admobReward = admobRewarded;
    admobBan = admobBanner;
    _adsposition = adsPosition;

    if (AdsManager* ads = AdsManager::Instance()) {
        ads->interstitalAdMobId = admobInterstial;
        ads->videoAdMobId = admobRewarded;
        ads->vidnetAdsGameId = vidnetId;
    } else {
        platform::Log::Warning("AdsIds: no ad service in the scene to take the ad ids");
    }
    if (!vidnetId.empty()) platform::Engine::Current().videoAds().Initialize(vidnetId);

    _lovinid = LovinID;
    _ironId = ironSourceId;
    more_games = moreGames;
    rates_us = std::string(kStorePagePrefix) + platform::Application::identifier();
    privacy_policy = privacypolicy;
}

}  // namespace gw
