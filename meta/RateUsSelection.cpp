/*
 * Counts starts in a static value that outlasts the scene and shows the panel when the count comes
 * round. A stored key, set by following the link, ends both the counting and the showing.
 */
#include "meta/RateUsSelection.h"

#include "ads/AdsIds.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"

namespace gw {

using platform::Engine;

void RateUsSelection::Methods(platform::MethodTable<RateUsSelection>& table) {
    table.Add("Rate", &RateUsSelection::Rate).Add("Later", &RateUsSelection::Later);
}

void RateUsSelection::Start() {
    if (Engine::Current().preferences().GetInt(kRateUsKey, 0) != 0) return;
    ++counter;
    if (counter % kShowEvery != 0) return;
    // From 1, three starts give 2, 3 and 4, and 4 shows the panel. Back at 2, only two more starts
    // are needed.
    counter = kCounterAfterShowing;
    if (platform::GameObject* panel = RateusObj.Get()) panel->SetActive(true);
}

void RateUsSelection::Rate() {
    // Saved with the store's next save, as the main menu's own rate link does.
    Engine::Current().preferences().SetInt(kRateUsKey, 1);
    platform::Application::OpenURL(AdsIds::rates_us);
}

void RateUsSelection::Later() {
    if (platform::GameObject* panel = RateusObj.Get()) panel->SetActive(false);
}

}  // namespace gw
