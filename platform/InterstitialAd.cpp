/*
 * Plays out a shown ad as events on later frames. Show uses up the load and takes a script, Open
 * sends the opening events and schedules End, and End sends closed. Each delayed step carries the
 * life_ value it began with, and does nothing if Destroy has bumped it since.
 */
#include "platform/InterstitialAd.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

InterstitialAd::InterstitialAd(AdNetworkCore::Key, std::weak_ptr<AdNetworkCore> core, std::string unitId)
    : core_(std::move(core)), load_("Interstitial", std::move(unitId)) {}

void InterstitialAd::LoadAd(const AdRequest&) { load_.Load(core_.lock(), weak_from_this()); }

bool InterstitialAd::IsLoaded() const { return load_.IsLoaded(core_.lock()); }

void InterstitialAd::Show() {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!load_.UseUp(core)) return;
    AdShowScript script = core->shows.Next(unitId());
    // The callback holds a weak pointer, so a pending delivery does not keep the ad alive.
    core->Deliver(script.frames, [self = weak_from_this(), life = life_, script] {
        if (const auto ad = self.lock()) ad->Open(life, script);
    });
}

void InterstitialAd::Open(std::uint64_t life, const AdShowScript& script) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || life != life_) return;
    core->Record("Interstitial.OnAdOpening", {unitId()});
    opening_.Emit();
    // An opening handler may have called Destroy, so the life is compared again before the second
    // event. End makes the same check when its turn comes.
    if (script.leavesApplication && life == life_) {
        core->Record("Interstitial.OnAdLeavingApplication", {unitId()});
        leavingApplication_.Emit();
    }
    core->Deliver(script.lengthFrames, [self = weak_from_this(), life] {
        if (const auto ad = self.lock()) ad->End(life);
    });
}

void InterstitialAd::End(std::uint64_t life) {
    const std::shared_ptr<AdNetworkCore> core = core_.lock();
    if (!core || life != life_) return;
    core->Record("Interstitial.OnAdClosed", {unitId()});
    closed_.Emit();
}

void InterstitialAd::Destroy() {
    load_.Destroy(core_.lock());
    ++life_;
}

nlohmann::json InterstitialAd::ToJson() const {
    return {{"unitId", unitId()}, {"state", load_.stateName()}};
}

}  // namespace platform
