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

// A full-screen ad of the first network for one ad unit
// (AdNetwork::CreateInterstitial). Loads, shows and events work as for the
// rewarded video: events on a later frame, IsLoaded at once, a load while
// loading or loaded changes nothing, Show uses the ad up. A shown ad sends
// opening, then closed (with leaving the application between them when the
// player taps it). After Destroy it does nothing and sends nothing more.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    InterstitialAd(AdNetworkCore::Key, std::weak_ptr<AdNetworkCore> core, std::string unitId);
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();

    Event<>& OnAdLoaded() { return load_.OnAdLoaded(); }
    Event<const std::string&>& OnAdFailedToLoad() { return load_.OnAdFailedToLoad(); }
    Event<>& OnAdOpening() { return opening_; }
    Event<>& OnAdClosed() { return closed_; }
    Event<>& OnAdLeavingApplication() { return leavingApplication_; }

    // For tests and the report; not recorded.
    const std::string& unitId() const { return load_.unitId(); }
    bool loaded() const { return load_.loaded(); }
    bool destroyed() const { return load_.destroyed(); }
    nlohmann::json ToJson() const;

private:
    friend class AdNetwork;

    void Expire() { load_.Expire(); }
    void Open(std::uint64_t life, const AdShowScript& script);
    void End(std::uint64_t life);

    std::weak_ptr<AdNetworkCore> core_;
    AdLoadCycle load_;
    std::uint64_t life_ = 0;  // bumped by Destroy: nothing pending is delivered after it

    Event<> opening_;
    Event<> closed_;
    Event<> leavingApplication_;
};

}  // namespace platform
