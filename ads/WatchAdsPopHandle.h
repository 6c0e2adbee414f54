#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// A lock over a button: the button's box collider and button stay off until
// a watched video unlocks it, for good. The unlock is kept in the preference
// store under the lock object's name, so every lock needs a name of its own.
class WatchAdsPopHandle : public platform::Behaviour {
public:
    static void Methods(platform::MethodTable<WatchAdsPopHandle>& table);

    void OnEnable() override;

    void OnCompleteVideoWatches();
    void ScoreCheckingComplete() { OnCompleteVideoWatches(); }

private:
    void Unlock();
};

}  // namespace gw
