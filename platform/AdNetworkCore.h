#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AdLoadScript.h"
#include "platform/AdShowScript.h"
#include "platform/PlatformCall.h"
#include "platform/ScriptedOutcomes.h"

namespace platform {

class BannerView;
class InterstitialAd;
class MainThreadQueue;

// The first ad network's shared insides, reached by its ad objects. The
// network owns it; ad objects hold it weakly, so an ad object that outlives its
// network (kept in a static, say) does nothing.
struct AdNetworkCore {
    // Only the network makes ad objects.
    class Key {
        Key() = default;
        friend class AdNetwork;
    };

    explicit AdNetworkCore(MainThreadQueue& q) : queue(q) {}

    void Record(std::string call, std::vector<std::string> args, std::string result = {});
    // Runs `task` on the main thread `frames` frames from now, or at once when frames <= 0.
    void Deliver(int frames, std::function<void()> task);

    MainThreadQueue& queue;
    ScriptedOutcomes<AdLoadScript> loads{AdLoadScript::Fill()};
    ScriptedOutcomes<AdShowScript> shows{AdShowScript::WithReward()};
    std::vector<PlatformCall> calls;
    std::vector<std::weak_ptr<InterstitialAd>> interstitials;
    std::vector<std::weak_ptr<BannerView>> banners;
};

}  // namespace platform
