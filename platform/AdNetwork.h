#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/AdLoadScript.h"
#include "platform/AdShowScript.h"
#include "platform/BannerView.h"
#include "platform/PlatformCall.h"

namespace platform {

struct AdNetworkCore;
class InterstitialAd;
class MainThreadQueue;
class RewardedVideoAd;

// The first ad network: its one rewarded-video object, interstitials and
// banners per ad unit id. Headless it is scripted per ad unit id: whether a
// load fills (and after how many frames) or fails with a message, and how a
// shown ad plays (AdLoadScript, AdShowScript). Unscripted, every load fills
// on the next frame and every video runs to the end and pays.
//
// Ad objects are shared: the game may keep them as long as it likes. One that
// outlives its network does nothing.
class AdNetwork {
public:
    // `queue` must outlive the network.
    explicit AdNetwork(MainThreadQueue& queue);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // --- The game's side ---
    std::shared_ptr<RewardedVideoAd> rewardedVideo() const { return rewardedVideo_; }
    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unitId);
    std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdSize size, AdPosition position);

    // --- Scripting, for tests and the runner ---
    // Loads of `unitId` end as listed, in order; the last one stays for every later load.
    void ScriptLoads(const std::string& unitId, std::vector<AdLoadScript> outcomes);
    void SetDefaultLoad(AdLoadScript outcome);
    // Shows of `unitId` play as listed, in order; the last one stays.
    void ScriptShows(const std::string& unitId, std::vector<AdShowScript> outcomes);
    void SetDefaultShow(AdShowScript outcome);
    // The loaded ads of `unitId` expire: they read as not loaded from now on.
    void Expire(const std::string& unitId);
    // The player taps the visible banners of `unitId`; their events come on the next frame.
    void TapBanner(const std::string& unitId);

    // --- The record: every request, and every event delivered, in order ---
    const std::vector<PlatformCall>& calls() const;
    nlohmann::json ToJson() const;

private:
    std::shared_ptr<AdNetworkCore> core_;
    std::shared_ptr<RewardedVideoAd> rewardedVideo_;
};

}  // namespace platform
