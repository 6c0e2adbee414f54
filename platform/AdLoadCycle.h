#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/AdLoadScript.h"
#include "platform/Event.h"

namespace platform {

struct AdNetworkCore;

// The load side of one ad object of the first network, the same for the
// rewarded video, interstitials and banners: empty, loading, loaded, and
// destroyed for the ads that can be. A load while loading or loaded (or after
// Destroy) is recorded and changes nothing; its answer comes as scripted for
// the unit and is dropped if the ad has gone, expired or been loaded anew since.
//
// Every request and event is recorded under the ad's prefix ("Banner.LoadAd",
// "Interstitial.OnAdLoaded"). Calls take the network's core, null once the
// network is gone: then they change nothing and record nothing.
class AdLoadCycle {
public:
    AdLoadCycle(std::string prefix, std::string unitId);
    AdLoadCycle(const AdLoadCycle&) = delete;
    AdLoadCycle& operator=(const AdLoadCycle&) = delete;

    // Loads the current unit. `owner` is the ad that holds this cycle: the
    // answer is dropped once it is gone.
    void Load(const std::shared_ptr<AdNetworkCore>& core, std::weak_ptr<const void> owner);
    // Loads `unitId`, which becomes the current unit if the load starts (the
    // rewarded video serves any unit; a refused load leaves it as it was).
    void Load(const std::shared_ptr<AdNetworkCore>& core, std::weak_ptr<const void> owner, std::string unitId);
    // Answers from the current state at once, and records the question.
    bool IsLoaded(const std::shared_ptr<AdNetworkCore>& core) const;
    // Show's claim on the loaded ad: records "<prefix>.Show" and, when one is
    // loaded, uses it up (empty again: the next show needs a new load).
    bool UseUp(const std::shared_ptr<AdNetworkCore>& core);
    // The loaded ad reads as not loaded from now on.
    void Expire();
    // Records the request if the network is still there; destroyed either way.
    void Destroy(const std::shared_ptr<AdNetworkCore>& core);

    Event<>& OnAdLoaded() { return loaded_; }
    Event<const std::string&>& OnAdFailedToLoad() { return failedToLoad_; }

    const std::string& unitId() const { return unitId_; }
    bool loaded() const { return state_ == State::Loaded; }
    bool destroyed() const { return state_ == State::Destroyed; }
    // "empty", "loading", "loaded" or "destroyed", for the report.
    const char* stateName() const;

private:
    enum class State { Empty, Loading, Loaded, Destroyed };

    void Finish(AdNetworkCore& core, std::uint64_t serial, const AdLoadScript& script);
    std::string Call(const char* name) const { return prefix_ + "." + name; }

    std::string prefix_;
    std::string unitId_;  // of the latest load that started
    State state_ = State::Empty;
    std::uint64_t serial_ = 0;  // of the latest load: a stale answer is dropped

    Event<> loaded_;
    Event<const std::string&> failedToLoad_;
};

}  // namespace platform
