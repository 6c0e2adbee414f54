/*
 * Plays a rewarded video from a script, in steps handed to the core's Deliver. Show spends the
 * load and queues Open, which emits the opening events and queues End, which emits any reward and
 * then the closing. Each event is recorded just before its handlers run.
 */
#include "platform/RewardedVideoAd.h"

#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

std::string AmountText(double amount) {
    std::ostringstream text;
    // Default stream formatting drops trailing zeros, so 10.0 reads "10" and 2.5 reads "2.5".
    text << amount;
    return text.str();
}

}  // namespace

RewardedVideoAd::RewardedVideoAd(AdNetworkCore::Key, std::weak_ptr<AdNetworkCore> core)
    : core_(std::move(core)), load_("RewardedVideo", {}) {}

void RewardedVideoAd::LoadAd(const AdRequest&, std::string unitId) {
    load_.Load(core_.lock(), weak_from_this(), std::move(unitId));
}

bool RewardedVideoAd::IsLoaded() const { return load_.IsLoaded(core_.lock()); }

void RewardedVideoAd::Show() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    // Spending the load comes first, so a refused Show takes no script from the queue.
    if (!load_.UseUp(core)) return;
    AdShowScript script = core->shows.Next(unitId());
    // The unit id is copied now, so a later load cannot rename this showing; the weak handle lets
    // a dropped ad end silently.
    core->Deliver(script.frames, [self = weak_from_this(), unitId = unitId(), script] {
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
    // An unrewarded showing skips completion as well and goes straight to closed.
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
    // An expiry naming another unit than the one held now is ignored.
    if (load_.unitId() == unitId) load_.Expire();
}

nlohmann::json RewardedVideoAd::ToJson() const {
    return {{"unitId", unitId()}, {"state", load_.stateName()}};
}

}  // namespace platform
