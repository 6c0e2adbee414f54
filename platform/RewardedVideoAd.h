#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/AdLoadCycle.h"
#include "platform/AdNetworkCore.h"
#include "platform/Event.h"

namespace platform {

class AdRequest;

// The first ad network's one rewarded-video object (AdNetwork::rewardedVideo).
// Its events arrive on the main thread on a later frame; IsLoaded answers at
// once from the current state.
//
// A load while another is on its way, or while a video is loaded, is recorded
// and changes nothing. Showing uses the loaded video up: IsLoaded is false from
// Show on, and the next video must be loaded again. A shown video sends
// opening and started, then either rewarded and completed, or nothing (closed
// early), then closed; leaving the application comes after started when the
// player taps the video.
class RewardedVideoAd : public std::enable_shared_from_this<RewardedVideoAd> {
public:
    RewardedVideoAd(AdNetworkCore::Key, std::weak_ptr<AdNetworkCore> core);
    RewardedVideoAd(const RewardedVideoAd&) = delete;
    RewardedVideoAd& operator=(const RewardedVideoAd&) = delete;

    void LoadAd(const AdRequest& request, std::string unitId);
    bool IsLoaded() const;
    void Show();

    Event<>& OnAdLoaded() { return load_.OnAdLoaded(); }
    Event<const std::string&>& OnAdFailedToLoad() { return load_.OnAdFailedToLoad(); }
    Event<>& OnAdOpening() { return opening_; }
    Event<>& OnAdStarted() { return started_; }
    Event<const std::string&, double>& OnAdRewarded() { return rewarded_; }
    Event<>& OnAdCompleted() { return completed_; }
    Event<>& OnAdClosed() { return closed_; }
    Event<>& OnAdLeavingApplication() { return leavingApplication_; }

    // For tests and the report; not recorded.
    bool loaded() const { return load_.loaded(); }
    const std::string& unitId() const { return load_.unitId(); }  // of the latest load
    nlohmann::json ToJson() const;

private:
    friend class AdNetwork;

    void Expire(const std::string& unitId);
    void Open(const std::string& unitId, const AdShowScript& script);
    void End(const std::string& unitId, const AdShowScript& script);

    std::weak_ptr<AdNetworkCore> core_;
    AdLoadCycle load_;  // never destroyed: the network's one video lives as long as it

    Event<> opening_;
    Event<> started_;
    Event<const std::string&, double> rewarded_;
    Event<> completed_;
    Event<> closed_;
    Event<> leavingApplication_;
};

}  // namespace platform
