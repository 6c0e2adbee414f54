#include "platform/RewardedVideoAd.h"

#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

constexpr const char* kStateNames[] = {"empty", "loading", "loaded"};

std::string AmountText(double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}

}  // namespace

RewardedVideoAd::RewardedVideoAd(AdNetworkCore::Key, std::weak_ptr<AdNetworkCore> core) : core_(std::move(core)) {}

void RewardedVideoAd::LoadAd(const AdRequest&, std::string unitId) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    if (state_ != State::Empty) {
        core->Record("RewardedVideo.LoadAd", {std::move(unitId)},
                     state_ == State::Loading ? "ignored: already loading" : "ignored: already loaded");
        return;
    }
    state_ = State::Loading;
    unitId_ = std::move(unitId);
    const std::uint64_t serial = ++serial_;
    AdLoadScript script = core->loads.Next(unitId_);
    core->Record("RewardedVideo.LoadAd", {unitId_}, "loading");
    core->Deliver(script.frames, [self = weak_from_this(), serial, script] {
        if (const auto ad = self.lock()) ad->FinishLoad(serial, script);
    });
}

void RewardedVideoAd::FinishLoad(std::uint64_t serial, const AdLoadScript& script) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || serial != serial_ || state_ != State::Loading) return;
    const std::string unitId = unitId_;
    if (script.fills) {
        state_ = State::Loaded;
        core->Record("RewardedVideo.OnAdLoaded", {unitId});
        loaded_.Emit();
    } else {
        state_ = State::Empty;
        core->Record("RewardedVideo.OnAdFailedToLoad", {unitId, script.failureMessage});
        failedToLoad_.Emit(script.failureMessage);
    }
}

bool RewardedVideoAd::IsLoaded() const {
    const bool answer = state_ == State::Loaded;
    if (const std::shared_ptr<AdNetworkCore> core = core_.lock()) {
        core->Record("RewardedVideo.IsLoaded", {unitId_}, answer ? "true" : "false");
    }
    return answer;
}

void RewardedVideoAd::Show() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    if (state_ != State::Loaded) {
        core->Record("RewardedVideo.Show", {unitId_}, "not loaded");
        return;
    }
    state_ = State::Empty;
    AdShowScript script = core->shows.Next(unitId_);
    core->Record("RewardedVideo.Show", {unitId_}, "showing");
    core->Deliver(script.frames, [self = weak_from_this(), unitId = unitId_, script] {
        if (const auto ad = self.lock()) ad->Open(unitId, script);
    });
}

void RewardedVideoAd::Open(const std::string& unitId, const AdShowScript& script) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    core->Record("RewardedVideo.OnAdOpening", {unitId});
    opening_.Emit();
    core->Record("RewardedVideo.OnAdStarted", {unitId});
    started_.Emit();
    if (script.leavesApplication) {
        core->Record("RewardedVideo.OnAdLeavingApplication", {unitId});
        leavingApplication_.Emit();
    }
    core->Deliver(script.lengthFrames, [self = weak_from_this(), unitId, script] {
        if (const auto ad = self.lock()) ad->End(unitId, script);
    });
}

void RewardedVideoAd::End(const std::string& unitId, const AdShowScript& script) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core) return;
    if (script.rewarded) {
        core->Record("RewardedVideo.OnAdRewarded", {unitId, script.rewardType, AmountText(script.rewardAmount)});
        rewarded_.Emit(script.rewardType, script.rewardAmount);
        core->Record("RewardedVideo.OnAdCompleted", {unitId});
        completed_.Emit();
    }
    core->Record("RewardedVideo.OnAdClosed", {unitId});
    closed_.Emit();
}

void RewardedVideoAd::Expire(const std::string& unitId) {
    if (state_ != State::Loaded || unitId_ != unitId) return;
    state_ = State::Empty;
    ++serial_;
}

nlohmann::json RewardedVideoAd::ToJson() const {
    return {{"unitId", unitId_}, {"state", kStateNames[static_cast<int>(state_)]}};
}

}  // namespace platform
