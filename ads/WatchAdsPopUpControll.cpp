/*
 * Shows and hides the watch-a-video pop-up together with its layer. Opening takes an index into
 * AdsObj and keeps that entry in the shared _refAdsPopObj before anything is shown; closing leaves
 * the reference as it was.
 */
#include "ads/WatchAdsPopUpControll.h"

#include <string>

#include "platform/Log.h"

namespace gw {

void WatchAdsPopUpControll::Methods(platform::MethodTable<WatchAdsPopUpControll>& table) {
    table.Add("WatchAdsPopOpen", &WatchAdsPopUpControll::WatchAdsPopOpen)
        .Add("WatchAdsPopClose", &WatchAdsPopUpControll::WatchAdsPopClose)
        .Add("OnClickNext", &WatchAdsPopUpControll::OnClickNext);
}

void WatchAdsPopUpControll::Start() { instance = this; }

void WatchAdsPopUpControll::WatchAdsPopOpen(int ObjNo) {
    // A refused index changes nothing: with three entries, 0 to 2 pass, while -1 and 3 leave the
    // pop-up and the stored reference alone.
    if (ObjNo < 0 || static_cast<std::size_t>(ObjNo) >= AdsObj.size()) {
        platform::Log::Warning("WatchAdsPopUpControll: no entry " + std::to_string(ObjNo) + " to open the pop-up for");
        return;
    }
    _refAdsPopObj = AdsObj[static_cast<std::size_t>(ObjNo)];
    Show(true);
}

void WatchAdsPopUpControll::WatchAdsPopClose() { Show(false); }

void WatchAdsPopUpControll::OnClickNext() {
    platform::Log::Warning("WatchAdsPopUpControll: no next scene is set; nothing loads");
}

void WatchAdsPopUpControll::Show(bool visible) {
    if (platform::GameObject* pop = WatchAdsPop.Get()) pop->SetActive(visible);
    if (platform::GameObject* layer = UiLayer.Get()) layer->SetActive(visible);
}

}  // namespace gw
