#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

struct ConsumeAbleAdsStatics {
    bool isRewardAd = false;  // set by nobody, read by nobody
};

// A rewarded-video button that pays for every video it asked for.
class ConsumeAbleAds : public platform::Behaviour {
    inline static ProcessStatics<ConsumeAbleAdsStatics> statics_{"ConsumeAbleAds"};

public:
    static constexpr bool& isRewardAd = statics_.values.isRewardAd;
    static void ResetStatics() { statics_.Reset(); }

    static void Methods(platform::MethodTable<ConsumeAbleAds>& table);

    void WatchRewardedVideo();
    void VideoWatches();
};

}  // namespace gw
