#pragma once

namespace platform {
class World;
}

namespace gw {
class AdsManager;
}

namespace content {

inline constexpr const char* kAdServiceObject = "AdsManager";

// Stand-in identifiers, until the ad service brings the real ones.
struct AdServiceValues {
    const char* interstitialUnitId;
    const char* rewardedVideoUnitId;
    const char* videoGameId;
    const char* rewardedPlacement;
};

inline constexpr AdServiceValues kAdService{
    .interstitialUnitId = "gruffwhisk-interstitial",
    .rewardedVideoUnitId = "gruffwhisk-rewarded-video",
    .videoGameId = "gruffwhisk-video",
    .rewardedPlacement = "rewardedVideo",
};

// The ad service object. Every scene brings one; the copy a later scene
// brings removes itself, leaving the one kept across loads.
gw::AdsManager& BuildAdService(platform::World& world);

}  // namespace content
