/*
 * Declares the component behind the pop-up, with its shared state gathered in one struct. The
 * static members instance and _refAdsPopObj are references into that struct, so code that uses
 * them reads and writes the struct itself.
 */
#pragma once

#include <vector>

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace gw {

class WatchAdsPopUpControll;

struct WatchAdsPopUpControllStatics {
    platform::Ref<WatchAdsPopUpControll> instance{};
    platform::Ref<platform::GameObject> _refAdsPopObj{};
};

// Opens and closes the watch-a-video pop-up, with an optional layer beside it.
class WatchAdsPopUpControll : public platform::Behaviour {
    inline static ProcessStatics<WatchAdsPopUpControllStatics> statics_{"WatchAdsPopUpControll"};

public:
    static constexpr platform::Ref<WatchAdsPopUpControll>& instance = statics_.values.instance;
    static constexpr platform::Ref<platform::GameObject>& _refAdsPopObj = statics_.values._refAdsPopObj;
    static void ResetStatics() { statics_.Reset(); }

    platform::Ref<platform::GameObject> WatchAdsPop;
    platform::Ref<platform::GameObject> UiLayer;
    // WatchAdsPopOpen's number is an index into this list, so reordering it changes which object a
    // number picks.
    std::vector<platform::Ref<platform::GameObject>> AdsObj;

    static void Methods(platform::MethodTable<WatchAdsPopUpControll>& table);

    void Start() override;

    void WatchAdsPopOpen(int ObjNo);
    void WatchAdsPopClose();
    // Nothing decides yet which scene this opens: it opens none.
    void OnClickNext();

private:
    // Either object may be unset; the other is still switched.
    void Show(bool visible);
};

}  // namespace gw
