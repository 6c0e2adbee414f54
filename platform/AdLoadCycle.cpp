/*
 * Moves one ad through its load states and writes the requests and answers to the network's call
 * record. Load takes the unit's next scripted outcome and gives the core a task that ends in
 * Finish, which settles the state and then emits the event. UseUp and Expire empty a loaded ad so
 * that Load accepts it again.
 */
#include "platform/AdLoadCycle.h"

#include <utility>

#include "platform/AdNetworkCore.h"

namespace platform {

namespace {

// Indexed by the value of State, so the order here must match the enum.
constexpr const char* kStateNames[] = {"empty", "loading", "loaded", "destroyed"};

}  // namespace

AdLoadCycle::AdLoadCycle(std::string prefix, std::string unitId)
    : prefix_(std::move(prefix)), unitId_(std::move(unitId)) {}

void AdLoadCycle::Load(const std::shared_ptr<AdNetworkCore>& core, std::weak_ptr<const void> owner) {
    Load(core, std::move(owner), unitId_);
}

void AdLoadCycle::Load(const std::shared_ptr<AdNetworkCore>& core, std::weak_ptr<const void> owner,
                       std::string unitId) {
    if (!core) return;
    if (state_ != State::Empty) {
        const char* result = state_ == State::Loading  ? "ignored: already loading"
                             : state_ == State::Loaded ? "ignored: already loaded"
                                                       : "ignored: destroyed";
        // A refused load returns before loads.Next, so it uses up none of the unit's scripted
        // outcomes.
        core->Record(Call("LoadAd"), {std::move(unitId)}, result);
        return;
    }
    state_ = State::Loading;
    unitId_ = std::move(unitId);
    const std::uint64_t serial = ++serial_;
    AdLoadScript script = core->loads.Next(unitId_);
    // Recorded before Deliver: with frames at 0 Finish runs inside that call, and its event would
    // otherwise stand ahead of the request.
    core->Record(Call("LoadAd"), {unitId_}, "loading");
    // The cycle lives inside its owner, so a live owner means a live cycle.
    core->Deliver(script.frames, [this, owner = std::move(owner), network = std::weak_ptr(core), serial, script] {
        // Held until Finish returns, so a handler that lets go of the last other reference to the
        // ad cannot destroy this cycle in the middle of Emit.
        const std::shared_ptr<const void> alive = owner.lock();
        const std::shared_ptr<AdNetworkCore> liveCore = network.lock();
        if (alive && liveCore) Finish(*liveCore, serial, script);
    });
}

void AdLoadCycle::Finish(AdNetworkCore& core, std::uint64_t serial, const AdLoadScript& script) {
    if (serial != serial_ || state_ != State::Loading) return;
    if (script.fills) {
        state_ = State::Loaded;
        core.Record(Call("OnAdLoaded"), {unitId_});
        loaded_.Emit();
    } else {
        // Set before the event goes out, so a handler may call Load again at once without being
        // refused as already loading.
        state_ = State::Empty;
        core.Record(Call("OnAdFailedToLoad"), {unitId_, script.failureMessage});
        failedToLoad_.Emit(script.failureMessage);
    }
}

bool AdLoadCycle::IsLoaded(const std::shared_ptr<AdNetworkCore>& core) const {
    const bool answer = loaded();
    if (core) core->Record(Call("IsLoaded"), {unitId_}, answer ? "true" : "false");
    return answer;
}

bool AdLoadCycle::UseUp(const std::shared_ptr<AdNetworkCore>& core) {
    if (!core) return false;
    if (state_ != State::Loaded) {
        core->Record(Call("Show"), {unitId_}, destroyed() ? "destroyed" : "not loaded");
        return false;
    }
    state_ = State::Empty;
    core->Record(Call("Show"), {unitId_}, "showing");
    return true;
}

void AdLoadCycle::Expire() {
    if (state_ != State::Loaded) return;
    state_ = State::Empty;
    ++serial_;
}

void AdLoadCycle::Destroy(const std::shared_ptr<AdNetworkCore>& core) {
    if (core) core->Record(Call("Destroy"), {unitId_});
    // Final: Load, Finish, UseUp and Expire each need another state before they change anything.
    // An answer still on its way fails Finish's Loading test.
    state_ = State::Destroyed;
}

const char* AdLoadCycle::stateName() const { return kStateNames[static_cast<int>(state_)]; }

}  // namespace platform
