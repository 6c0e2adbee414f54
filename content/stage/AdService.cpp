#include "content/stage/AdService.h"

#include "ads/AdsManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace content {

gw::AdsManager& BuildAdService(platform::World& world) {
    auto& service = world.Create(kAdServiceObject).AddComponent<gw::AdsManager>();
    service.interstitialUnitId = kAdService.interstitialUnitId;
    service.rewardedVideoUnitId = kAdService.rewardedVideoUnitId;
    service.videoGameId = kAdService.videoGameId;
    service.rewardedPlacement = kAdService.rewardedPlacement;
    return service;
}

}  // namespace content
