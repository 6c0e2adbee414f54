/*
 * Makes the ad objects and forwards scripts, taps and expiry to them or to the shared core. The
 * core lists interstitials and banners by weak reference only, so the game decides how long they
 * live, while the network itself holds the rewarded video. Walks over the lists therefore lock
 * each entry and skip those that are gone.
 */
#include "platform/AdNetwork.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/AdNetworkCore.h"
#include "platform/InterstitialAd.h"
#include "platform/MainThreadQueue.h"
#include "platform/RewardedVideoAd.h"

namespace platform {

namespace {

// Forgets the ads the game has let go.
template <class Ad>
void Prune(std::vector<std::weak_ptr<Ad>>& ads) {
    std::erase_if(ads, [](const std::weak_ptr<Ad>& ad) { return ad.expired(); });
}

}  // namespace

// Members are initialised in the order they are declared, and the rewarded video is built from
// core_, so core_ must stay declared first.
AdNetwork::AdNetwork(MainThreadQueue& queue)
    : core_(std::make_shared<AdNetworkCore>(queue)),
      rewardedVideo_(std::make_shared<RewardedVideoAd>(AdNetworkCore::Key{}, core_)) {}

// The core's address is the tag Deliver posts under, so the same pointer must be passed here. It
// runs in the destructor body, while core_, through which the queue is reached, still exists.
AdNetwork::~AdNetwork() { core_->queue.DropPostedBy(core_.get()); }

std::shared_ptr<InterstitialAd> AdNetwork::CreateInterstitial(std::string unitId) {
    // Copies the id into the record before it is moved into the ad below.
    core_->Record("Interstitial.Create", {unitId});
    auto ad = std::make_shared<InterstitialAd>(AdNetworkCore::Key{}, core_, std::move(unitId));
    // Pruning at each creation keeps the list from growing with every ad ever made.
    Prune(core_->interstitials);
    core_->interstitials.push_back(ad);
    return ad;
}

std::shared_ptr<BannerView> AdNetwork::CreateBanner(std::string unitId, AdSize size, AdPosition position) {
    core_->Record("Banner.Create", {unitId, ToString(size), ToString(position)});
    auto banner = std::make_shared<BannerView>(AdNetworkCore::Key{}, core_, std::move(unitId), size, position);
    Prune(core_->banners);
    core_->banners.push_back(banner);
    return banner;
}

void AdNetwork::ScriptLoads(const std::string& unitId, std::vector<AdLoadScript> outcomes) {
    core_->loads.Script(unitId, std::move(outcomes));
}

void AdNetwork::SetDefaultLoad(AdLoadScript outcome) { core_->loads.SetDefault(std::move(outcome)); }

void AdNetwork::ScriptShows(const std::string& unitId, std::vector<AdShowScript> outcomes) {
    core_->shows.Script(unitId, std::move(outcomes));
}

void AdNetwork::SetDefaultShow(AdShowScript outcome) { core_->shows.SetDefault(std::move(outcome)); }

void AdNetwork::Expire(const std::string& unitId) {
    rewardedVideo_->Expire(unitId);
    for (const std::weak_ptr<InterstitialAd>& weak : core_->interstitials) {
        const std::shared_ptr<InterstitialAd> ad = weak.lock();
        if (ad && ad->unitId() == unitId) ad->Expire();
    }
}

void AdNetwork::TapBanner(const std::string& unitId) {
    // Banner events wait for the next frame, which this loop relies on: a handler that called
    // CreateBanner from inside it would prune and grow the vector being walked.
    for (const std::weak_ptr<BannerView>& weak : core_->banners) {
        const std::shared_ptr<BannerView> banner = weak.lock();
        if (banner && banner->unitId() == unitId) banner->Tap();
    }
}

// Refers to the live record, which later calls extend, so pointers to its entries may not stay
// valid.
const std::vector<PlatformCall>& AdNetwork::calls() const { return core_->calls; }

nlohmann::json AdNetwork::ToJson() const {
    nlohmann::json interstitials = nlohmann::json::array();
    for (const std::weak_ptr<InterstitialAd>& weak : core_->interstitials) {
        if (const std::shared_ptr<InterstitialAd> ad = weak.lock()) interstitials.push_back(ad->ToJson());
    }
    nlohmann::json banners = nlohmann::json::array();
    for (const std::weak_ptr<BannerView>& weak : core_->banners) {
        if (const std::shared_ptr<BannerView> banner = weak.lock()) banners.push_back(banner->ToJson());
    }
    // The member ToJson hides the free function of that name, hence the platform:: on the last
    // entry.
    return {
        {"rewardedVideo", rewardedVideo_->ToJson()},
        {"interstitials", interstitials},
        {"banners", banners},
        {"calls", platform::ToJson(core_->calls)},
    };
}

}  // namespace platform
