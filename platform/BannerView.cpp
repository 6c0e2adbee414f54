/*
 * Runs a banner's load, visibility and tap events on top of a core it holds only weakly; once the
 * core is gone, Show, Hide and Tap do nothing. Loading and the destroyed state live in load_,
 * while shown_ is kept apart, so hiding before the load finishes still counts. A tap is queued
 * through the core and checked against life_ when it arrives.
 */
#include "platform/BannerView.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Both tables are indexed by the enum's value, so their order must match the enums:
// AdSize::FullBanner is 2 and gives "full banner".
constexpr const char* kSizeNames[] = {"banner", "medium rectangle", "full banner", "leaderboard", "smart banner"};
constexpr const char* kPositionNames[] = {"top",         "bottom",       "top left", "top right",
                                          "bottom left", "bottom right", "center"};

}  // namespace

BannerView::BannerView(AdNetworkCore::Key, std::weak_ptr<AdNetworkCore> core, std::string unitId, AdSize size,
                       AdPosition position)
    : core_(std::move(core)), load_("Banner", std::move(unitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest&) { load_.Load(core_.lock(), weak_from_this()); }

void BannerView::Show() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    if (!destroyed()) shown_ = true;
    // A call after Destroy is still recorded, marked "destroyed", but leaves shown_ as it was.
    core->Record("Banner.Show", {unitId()}, destroyed() ? "destroyed" : "");
}

void BannerView::Hide() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    if (!destroyed()) shown_ = false;
    core->Record("Banner.Hide", {unitId()}, destroyed() ? "destroyed" : "");
}

void BannerView::Destroy() {
    load_.Destroy(core_.lock());
    // Makes taps already queued stale, since they carry the earlier count.
    ++life_;
}

void BannerView::Tap() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || !visible()) return;
    // Captures a weak pointer, so a queued tap does not keep the banner alive, and the count as it
    // was at the tap.
    core->Deliver(1, [self = weak_from_this(), life = life_] {
        if (const auto banner = self.lock()) banner->DeliverTap(life);
    });
}

void BannerView::DeliverTap(std::uint64_t life) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || life != life_) return;
    core->Record("Banner.OnAdOpening", {unitId()});
    opening_.Emit();
    // A handler may call Destroy. If the tap carried 0 and the opening handler destroys the
    // banner, life_ is 1 here and the two remaining events are neither recorded nor sent.
    if (life != life_) return;
    core->Record("Banner.OnAdLeavingApplication", {unitId()});
    leavingApplication_.Emit();
    if (life != life_) return;
    core->Record("Banner.OnAdClosed", {unitId()});
    closed_.Emit();
}

const char* ToString(AdSize size) { return kSizeNames[static_cast<int>(size)]; }
const char* ToString(AdPosition position) { return kPositionNames[static_cast<int>(position)]; }

nlohmann::json BannerView::ToJson() const {
    return {{"unitId", unitId()},
            {"size", ToString(size_)},
            {"position", ToString(position_)},
            {"state", load_.stateName()},
            {"visible", visible()}};
}

}  // namespace platform
