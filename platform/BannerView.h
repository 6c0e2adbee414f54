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

enum class AdSize { Banner, MediumRectangle, FullBanner, Leaderboard, SmartBanner };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

const char* ToString(AdSize size);
const char* ToString(AdPosition position);

// A banner of the first network for one ad unit, at a place on the screen
// (AdNetwork::CreateBanner). Loads as the other ads do (events on a later
// frame; a load while loading or loaded changes nothing). A banner is on
// screen once loaded unless hidden; Show and Hide switch that at once. A tap
// on it (AdNetwork::TapBanner) sends opening, leaving the application and
// closed. After Destroy it does nothing and sends nothing more.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(AdNetworkCore::Key, std::weak_ptr<AdNetworkCore> core, std::string unitId, AdSize size,
               AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    Event<>& OnAdLoaded() { return load_.OnAdLoaded(); }
    Event<const std::string&>& OnAdFailedToLoad() { return load_.OnAdFailedToLoad(); }
    Event<>& OnAdOpening() { return opening_; }
    Event<>& OnAdClosed() { return closed_; }
    Event<>& OnAdLeavingApplication() { return leavingApplication_; }

    // For tests and the report; not recorded.
    const std::string& unitId() const { return load_.unitId(); }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool loaded() const { return load_.loaded(); }
    bool destroyed() const { return load_.destroyed(); }
    bool visible() const { return load_.loaded() && shown_; }
    nlohmann::json ToJson() const;

private:
    friend class AdNetwork;

    void Tap();
    void DeliverTap(std::uint64_t life);

    std::weak_ptr<AdNetworkCore> core_;
    AdLoadCycle load_;
    AdSize size_;
    AdPosition position_;
    bool shown_ = true;
    std::uint64_t life_ = 0;  // bumped by Destroy

    Event<> opening_;
    Event<> closed_;
    Event<> leavingApplication_;
};

}  // namespace platform
