#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/VideoAdNetwork.h"

namespace gw {

class WatchVideo;

struct WatchVideoStatics {
    platform::Ref<platform::GameObject> callBackObject{};
    platform::Ref<WatchVideo> instance{};
    // The first network's video on screen was asked for by a widget: only
    // then does the kit's reward handler pay `callBackObject`.
    bool widgetVideoShowing = false;
};

// The rewarded-video caller the widgets share: shows the first network's
// video when one is loaded, else the second network's "rewardedVideo", and
// pays the widget that asked with the message "VideoWatches".
class WatchVideo : public platform::Behaviour {
    inline static ProcessStatics<WatchVideoStatics> statics_{"WatchVideo"};

public:
    static constexpr platform::Ref<platform::GameObject>& callBackObject = statics_.values.callBackObject;
    static constexpr platform::Ref<WatchVideo>& instance = statics_.values.instance;
    static constexpr bool& widgetVideoShowing = statics_.values.widgetVideoShowing;
    static void ResetStatics() { statics_.Reset(); }

    static constexpr const char* kPlacement = "rewardedVideo";
    static constexpr const char* kNoInternet = "Sorry,No Internet Connection";

    static void Methods(platform::MethodTable<WatchVideo>& table);

    void Awake() override;
    void Start() override;

    void CallRewardedAd();
    void AdCallbackhanler(platform::VideoAdNetwork::ShowResult result);

    // Sends "VideoWatches" to the widget that asked, once: the asker is let go.
    static void PayAsker();

private:
    bool duplicate_ = false;
};

}  // namespace gw
