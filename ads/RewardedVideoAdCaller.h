#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

struct RewardedVideoAdCallerStatics {
    bool isRewardAd = false;  // set by nobody, read by nobody
};

// A one-shot rewarded-video button: paid once, it removes its object.
class RewardedVideoAdCaller : public platform::Behaviour {
    inline static ProcessStatics<RewardedVideoAdCallerStatics> statics_{"RewardedVideoAdCaller"};

public:
    static constexpr bool& isRewardAd = statics_.values.isRewardAd;
    static void ResetStatics() { statics_.Reset(); }

    static void Methods(platform::MethodTable<RewardedVideoAdCaller>& table);

    void WatchRewardedVideo();
    void VideoWatches();
};

}  // namespace gw
