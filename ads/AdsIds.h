#pragma once

#include <string>

#include "core/ProcessState.h"
#include "platform/BannerView.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace gw {

class AdsIds;

struct AdsIdsStatics {
    std::string admobBan{};
    std::string admobReward{};
    std::string admobInter{};
    platform::AdPosition _adsposition = platform::AdPosition::Bottom;
    std::string _lovinid{};
    std::string _ironId{};
    std::string more_games{};
    std::string rates_us{};
    std::string privacy_policy{};
    // The one that acted; later copies remove themselves.
    platform::Ref<AdsIds> live{};
};

// The ad unit ids and the outgoing links, as the scene sets them. When its
// object wakes it keeps the object across scene loads, hands the values to
// the statics that the ad kit and the menus read, writes the ids into the ad
// service and starts the second network.
class AdsIds : public platform::Behaviour {
    inline static ProcessStatics<AdsIdsStatics> statics_{"AdsIds"};

public:
    // The store's page of an application, followed by its identifier.
    static constexpr const char* kStorePagePrefix = "https://play.google.com/store/apps/details?id=";

    static constexpr std::string& admobBan = statics_.values.admobBan;
    static constexpr std::string& admobReward = statics_.values.admobReward;
    static constexpr std::string& admobInter = statics_.values.admobInter;
    static constexpr platform::AdPosition& _adsposition = statics_.values._adsposition;
    static constexpr std::string& _lovinid = statics_.values._lovinid;
    static constexpr std::string& _ironId = statics_.values._ironId;
    static constexpr std::string& more_games = statics_.values.more_games;
    static constexpr std::string& rates_us = statics_.values.rates_us;
    static constexpr std::string& privacy_policy = statics_.values.privacy_policy;
    static void ResetStatics() { statics_.Reset(); }

    // Scene values.
    std::string admobBanner;
    std::string admobInterstial;
    std::string admobRewarded;
    platform::AdPosition adsPosition = platform::AdPosition::Bottom;
    platform::AdSize adsType = platform::AdSize::Banner;  // the banner is always the standard size
    std::string vidnetId;
    std::string LovinID;
    std::string ironSourceId;
    std::string moreGames;
    std::string ratesusIOS;      // unused: the rate link is built from the identifier
    std::string ratesusAndroid;  // unused, as above
    std::string privacypolicy;

    void Awake() override;

    bool isDuplicate() const { return duplicate_; }

private:
    bool duplicate_ = false;
};

}  // namespace gw
