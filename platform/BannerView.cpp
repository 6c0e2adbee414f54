#include "platform/BannerView.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

constexpr const char* kStateNames[] = {"empty", "loading", "loaded", "destroyed"};
constexpr const char* kSizeNames[] = {"banner", "medium rectangle", "full banner", "leaderboard", "smart banner"};
constexpr const char* kPositionNames[] = {"top",         "bottom",       "top left", "top right",
                                          "bottom left", "bottom right", "center"};

}  // namespace

BannerView::BannerView(AdNetworkCore::Key, std::weak_ptr<AdNetworkCore> core, std::string unitId, AdSize size,
                       AdPosition position)
    : core_(std::move(core)), unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest&) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    if (state_ != State::Empty) {
        const char* result = state_ == State::Loading  ? "ignored: already loading"
                             : state_ == State::Loaded ? "ignored: already loaded"
                                                       : "ignored: destroyed";
        core->Record("Banner.LoadAd", {unitId_}, result);
        return;
    }
    state_ = State::Loading;
    const std::uint64_t serial = ++loadSerial_;
    AdLoadScript script = core->loads.Next(unitId_);
    core->Record("Banner.LoadAd", {unitId_}, "loading");
    core->Deliver(script.frames, [self = weak_from_this(), serial, script] {
        if (const auto banner = self.lock()) banner->FinishLoad(serial, script);
    });
}

void BannerView::FinishLoad(std::uint64_t serial, const AdLoadScript& script) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || serial != loadSerial_ || state_ != State::Loading) return;
    if (script.fills) {
        state_ = State::Loaded;
        core->Record("Banner.OnAdLoaded", {unitId_});
        loaded_.Emit();
    } else {
        state_ = State::Empty;
        core->Record("Banner.OnAdFailedToLoad", {unitId_, script.failureMessage});
        failedToLoad_.Emit(script.failureMessage);
    }
}

void BannerView::Show() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    if (state_ != State::Destroyed) shown_ = true;
    core->Record("Banner.Show", {unitId_}, state_ == State::Destroyed ? "destroyed" : "");
}

void BannerView::Hide() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    if (state_ != State::Destroyed) shown_ = false;
    core->Record("Banner.Hide", {unitId_}, state_ == State::Destroyed ? "destroyed" : "");
}

void BannerView::Destroy() {
    if (const std::shared_ptr<AdNetworkCore> core = core_.lock()) core->Record("Banner.Destroy", {unitId_});
    state_ = State::Destroyed;
    ++life_;
}

void BannerView::Tap() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || !visible()) return;
    core->Deliver(1, [self = weak_from_this(), life = life_] {
        if (const auto banner = self.lock()) banner->DeliverTap(life);
    });
}

void BannerView::DeliverTap(std::uint64_t life) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || life != life_) return;
    core->Record("Banner.OnAdOpening", {unitId_});
    opening_.Emit();
    if (life != life_) return;
    core->Record("Banner.OnAdLeavingApplication", {unitId_});
    leavingApplication_.Emit();
    if (life != life_) return;
    core->Record("Banner.OnAdClosed", {unitId_});
    closed_.Emit();
}

const char* ToString(AdSize size) { return kSizeNames[static_cast<int>(size)]; }
const char* ToString(AdPosition position) { return kPositionNames[static_cast<int>(position)]; }

nlohmann::json BannerView::ToJson() const {
    return {{"unitId", unitId_},
            {"size", ToString(size_)},
            {"position", ToString(position_)},
            {"state", kStateNames[static_cast<int>(state_)]},
            {"visible", visible()}};
}

}  // namespace platform
