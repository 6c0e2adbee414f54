/*
 * Starts a paid run at the stage set on this entry, handing StartPaidRun the run start for that
 * stage, the stored play count, a lookup for the star text and the static minimal level.
 */
#include "meta/StartSceneFromCheckpoint.h"

#include "meta/CheckpointRun.h"
#include "meta/RunStartRules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Text.h"

namespace gw {

void StartSceneFromCheckpoint::Methods(platform::MethodTable<StartSceneFromCheckpoint>& table) {
    table.Add("ContinueFromStage", &StartSceneFromCheckpoint::ContinueFromStage)
        .Add("DisableCheckpointButtons", &StartSceneFromCheckpoint::DisableCheckpointButtons);
}

void StartSceneFromCheckpoint::ContinueFromStage() {
    int plays = platform::Engine::Current().preferences().GetInt(kNumOfPlaysKey, 0);
    // Looked up afresh at every step.
    ShownStars shown = [] {
        platform::GameObject* object = platform::GameObject::Find(kCheckpointStarsText);
        return object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
    };
    StartPaidRun(*this, CheckpointButtonRunStart(startingStage), plays, std::move(shown), minimalLevel);
}

// The gw:: is needed: unqualified, the name would find this method first and call itself without
// end.
void StartSceneFromCheckpoint::DisableCheckpointButtons() { gw::DisableCheckpointButtons(); }

}  // namespace gw
