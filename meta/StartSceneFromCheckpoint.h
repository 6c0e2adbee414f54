#pragma once

#include "core/ProcessState.h"
#include "core/stage/StageBag.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

struct StartSceneFromCheckpointStatics {
    // The lowest index this button put into the map's bag at its latest fill.
    int minimalLevel = StageBag::kFirstFillFrom;
};

// One checkpoint entry of the stage map: a paid run at its stage, as the
// map's own checkpoint run, with the checkpoint button's three bands of boss
// levels, the play count read from the store at the moment, and the star
// count looked up by name at every step of the count-down.
class StartSceneFromCheckpoint : public platform::Behaviour {
    inline static ProcessStatics<StartSceneFromCheckpointStatics> statics_{"StartSceneFromCheckpoint"};

public:
    static constexpr int& minimalLevel = statics_.values.minimalLevel;
    static void ResetStatics() { statics_.Reset(); }

    int startingStage = 1;

    void ContinueFromStage();
    void DisableCheckpointButtons();

    static void Methods(platform::MethodTable<StartSceneFromCheckpoint>& table);
};

}  // namespace gw
