#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/BannerView.h"

namespace platform {
class World;
}

namespace gw {
class AdsManager;
}

namespace content {

inline constexpr const char* kAdServiceObject = "AdsManager";

// The ad unit ids and outgoing links of the game: the one place they are
// written. `AdsIds` hands them to the ad service and the menus. The ids are
// stand-ins, as the networks are.
struct AdsIdsValues {
    const char* admobBanner;
    const char* admobInterstial;
    const char* admobRewarded;
    platform::AdPosition adsPosition;
    platform::AdSize adsType;
    const char* vidnetId;
    const char* LovinID;
    const char* ironSourceId;
    const char* moreGames;
    const char* ratesusIOS;
    const char* ratesusAndroid;
    const char* privacypolicy;
};

inline constexpr AdsIdsValues kAdsIds{
    .admobBanner = "gruffwhisk-banner",
    .admobInterstial = "gruffwhisk-interstitial",
    .admobRewarded = "gruffwhisk-rewarded-video",
    .adsPosition = platform::AdPosition::Bottom,
    .adsType = platform::AdSize::Banner,
    .vidnetId = "gruffwhisk-video",
    .LovinID = "gruffwhisk-lovin",
    .ironSourceId = "gruffwhisk-iron",
    .moreGames = "https://gruffwhisk.example/more-games",
    .ratesusIOS = "https://gruffwhisk.example/rate-ios",
    .ratesusAndroid = "https://gruffwhisk.example/rate-android",
    .privacypolicy = "https://gruffwhisk.example/privacy-policy",
};

// Every address the game opens for an app of this identifier: the window
// lets the system open these.
std::vector<std::string> OutgoingLinks(std::string_view applicationIdentifier);

// The second network's placement of the rewarded videos (the ad service's own value).
inline constexpr const char* kRewardedPlacement = "rewardedVideo";

// The ad service object, with its ids first (`AdsIds` wakes before the
// service). Every scene brings one; the copy a later scene brings removes
// itself, leaving the one kept across loads.
gw::AdsManager& BuildAdService(platform::World& world);

}  // namespace content
