#pragma once

#include "platform/Behaviour.h"

namespace gw {

// The in-run pop-ups of a stage scene, on its "Canvas". For now only the run
// flag that the screen switch sets when a later stage comes up.
// Stand-in until the in-run pop-ups land: they replace it with the full component.
class PopUpHandler : public platform::Behaviour {
public:
    // The run has passed its start: the weapon screen's use buttons are live.
    inline static bool gameStarted = false;

    static void ResetStatics() { gameStarted = false; }
};

}  // namespace gw
