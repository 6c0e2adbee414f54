/*
 * Holds a lock on its parent until a video is watched, and remembers the opening in the
 * preferences. A stored opening and a new payment both end in Unlock.
 */
#include "ads/WatchAdsPopHandle.h"

#include "ads/AdmobIntilization.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Transform.h"

namespace gw {

void WatchAdsPopHandle::Methods(platform::MethodTable<WatchAdsPopHandle>& table) {
    table.Add("OnCompleteVideoWatches", &WatchAdsPopHandle::OnCompleteVideoWatches)
        .Add("ScoreCheckingComplete", &WatchAdsPopHandle::ScoreCheckingComplete)
        // The video a button on the lock asked for pays the lock.
        .Add(AdmobIntilization::kVideoWatches, &WatchAdsPopHandle::OnCompleteVideoWatches);
}

// A lock opened in an earlier run stays open.
void WatchAdsPopHandle::OnEnable() {
    // The object's name is the key, so locks that share a name open together, and a renamed lock
    // loses its stored opening.
    if (platform::Engine::Current().preferences().GetInt(gameObject().name) == 1) Unlock();
}

void WatchAdsPopHandle::OnCompleteVideoWatches() {
    platform::Preferences& preferences = platform::Engine::Current().preferences();
    preferences.SetInt(gameObject().name, 1);
    // Written out at once, so the opening is not lost if the application ends abruptly.
    preferences.Save();
    Unlock();
}

void WatchAdsPopHandle::Unlock() {
    // A missing parent, collider or button is skipped, and the lock is still removed.
    if (platform::Transform* parent = transform().parent()) {
        if (auto* collider = parent->gameObject().GetComponent<platform::BoxCollider>()) collider->SetEnabled(true);
        if (auto* button = parent->gameObject().GetComponent<platform::Button>()) button->SetEnabled(true);
    }
    platform::Destroy(gameObject());
}

}  // namespace gw
