/*
 * Puts the ad ids and the ad components on one object, and lists the addresses the game may open,
 * both from the same constant table. BuildAdService fills every id before it adds the service, so
 * no later component joins an object with blank ids. The two functions share only that table: a
 * changed link there reaches the menus and the window's list together.
 */
#include "content/stage/AdService.h"

#include "ads/AdsIds.h"
#include "ads/AdmobIntilization.h"
#include "ads/AdsManager.h"
#include "ads/WatchVideo.h"
#include "meta/SocialPages.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace content {

std::vector<std::string> OutgoingLinks(std::string_view applicationIdentifier) {
    std::vector<std::string> links{kAdsIds.moreGames, kAdsIds.privacypolicy,
                                   gw::AdsIds::kStorePagePrefix + std::string(applicationIdentifier)};
    // The free-stars menu's pages, when the social network's app is not there.
    for (const gw::SocialPage& page : gw::kSocialPages) links.emplace_back(page.webUrl);
    return links;
}

gw::AdsManager& BuildAdService(platform::World& world) {
    platform::GameObject& object = world.Create(kAdServiceObject);
    auto& ids = object.AddComponent<gw::AdsIds>();
    ids.admobBanner = kAdsIds.admobBanner;
    ids.admobInterstial = kAdsIds.admobInterstial;
    ids.admobRewarded = kAdsIds.admobRewarded;
    ids.adsPosition = kAdsIds.adsPosition;
    ids.adsType = kAdsIds.adsType;
    ids.vidnetId = kAdsIds.vidnetId;
    ids.LovinID = kAdsIds.LovinID;
    ids.ironSourceId = kAdsIds.ironSourceId;
    ids.moreGames = kAdsIds.moreGames;
    ids.ratesusIOS = kAdsIds.ratesusIOS;
    ids.ratesusAndroid = kAdsIds.ratesusAndroid;
    ids.privacypolicy = kAdsIds.privacypolicy;
    auto& service = object.AddComponent<gw::AdsManager>();
    service.vidnetAdsVideoPlacementId = kRewardedPlacement;
    object.AddComponent<gw::AdmobIntilization>();
    object.AddComponent<gw::WatchVideo>();
    // In a later scene this may be the copy that removes itself, so don't keep the reference
    // beyond the scene's setup.
    return service;
}

}  // namespace content
