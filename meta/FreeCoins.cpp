#include "meta/FreeCoins.h"

#include "platform/GameObject.h"

namespace gw {

void FreeCoins::Methods(platform::MethodTable<FreeCoins>& table) {
    table.Add("ResetWatchVideoObjects", &FreeCoins::ResetWatchVideoObjects)
        .Add(kWatchVideoAvailableCallback, &FreeCoins::WatchVideoAvailableCallback)
        .Add(kWatchVideoReward, &FreeCoins::WatchVideoReward);
}

void FreeCoins::ResetWatchVideoObjects() {
    if (platform::GameObject* text = watchVideoText.Get()) text->SetActive(true);
    if (platform::GameObject* notAvailable = videoNotAvailable.Get()) notAvailable->SetActive(false);
}

void FreeCoins::WatchVideoAvailableCallback(bool available) {
    ++availabilityAnswers;
    lastVideoAvailable = available;
}

void FreeCoins::WatchVideoReward(const std::string& unused) {
    (void)unused;
    ++videoRewards;
}

}  // namespace gw
