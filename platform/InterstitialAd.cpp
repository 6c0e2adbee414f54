#include "platform/InterstitialAd.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

constexpr const char* kStateNames[] = {"empty", "loading", "loaded", "destroyed"};

}  // namespace

InterstitialAd::InterstitialAd(AdNetworkCore::Key, std::weak_ptr<AdNetworkCore> core, std::string unitId)
    : core_(std::move(core)), unitId_(std::move(unitId)) {}

void InterstitialAd::LoadAd(const AdRequest&) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    if (state_ != State::Empty) {
        const char* result = state_ == State::Loading  ? "ignored: already loading"
                             : state_ == State::Loaded ? "ignored: already loaded"
                                                       : "ignored: destroyed";
        core->Record("Interstitial.LoadAd", {unitId_}, result);
        return;
    }
    state_ = State::Loading;
    const std::uint64_t serial = ++loadSerial_;
    AdLoadScript script = core->loads.Next(unitId_);
    core->Record("Interstitial.LoadAd", {unitId_}, "loading");
    core->Deliver(script.frames, [self = weak_from_this(), serial, script] {
        if (const auto ad = self.lock()) ad->FinishLoad(serial, script);
    });
}

void InterstitialAd::FinishLoad(std::uint64_t serial, const AdLoadScript& script) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || serial != loadSerial_ || state_ != State::Loading) return;
    if (script.fills) {
        state_ = State::Loaded;
        core->Record("Interstitial.OnAdLoaded", {unitId_});
        loaded_.Emit();
    } else {
        state_ = State::Empty;
        core->Record("Interstitial.OnAdFailedToLoad", {unitId_, script.failureMessage});
        failedToLoad_.Emit(script.failureMessage);
    }
}

bool InterstitialAd::IsLoaded() const {
    const bool answer = state_ == State::Loaded;
    if (const std::shared_ptr<AdNetworkCore> core = core_.lock()) {
        core->Record("Interstitial.IsLoaded", {unitId_}, answer ? "true" : "false");
    }
    return answer;
}

void InterstitialAd::Show() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    if (state_ != State::Loaded) {
        core->Record("Interstitial.Show", {unitId_}, state_ == State::Destroyed ? "destroyed" : "not loaded");
        return;
    }
    state_ = State::Empty;
    AdShowScript script = core->shows.Next(unitId_);
    core->Record("Interstitial.Show", {unitId_}, "showing");
    core->Deliver(script.frames, [self = weak_from_this(), life = life_, script] {
        if (const auto ad = self.lock()) ad->Open(life, script);
    });
}

void InterstitialAd::Open(std::uint64_t life, const AdShowScript& script) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || life != life_) return;
    core->Record("Interstitial.OnAdOpening", {unitId_});
    opening_.Emit();
    if (script.leavesApplication && life == life_) {
        core->Record("Interstitial.OnAdLeavingApplication", {unitId_});
        leavingApplication_.Emit();
    }
    core->Deliver(script.lengthFrames, [self = weak_from_this(), life] {
        if (const auto ad = self.lock()) ad->End(life);
    });
}

void InterstitialAd::End(std::uint64_t life) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || life != life_) return;
    core->Record("Interstitial.OnAdClosed", {unitId_});
    closed_.Emit();
}

void InterstitialAd::Destroy() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (core) core->Record("Interstitial.Destroy", {unitId_});
    state_ = State::Destroyed;
    ++life_;
}

void InterstitialAd::Expire() {
    if (state_ != State::Loaded) return;
    state_ = State::Empty;
    ++loadSerial_;
}

nlohmann::json InterstitialAd::ToJson() const {
    return {{"unitId", unitId_}, {"state", kStateNames[static_cast<int>(state_)]}};
}

}  // namespace platform
