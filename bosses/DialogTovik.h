#pragma once

#include "platform/Behaviour.h"

namespace gw {

// The hero's side of the boss dialog. For now only the three flags that the
// stage flow, the in-run pop-ups, the summon relay and the tutorial share; the
// boss dialog step adds the hero's lines and their typing to this class.
class DialogTovik : public platform::Behaviour {
public:
    // Fast typing while the player holds the screen.
    inline static bool dialogPressed = false;
    // The hero's bubble may come in.
    inline static bool tovikCanSpeak = true;
    // The regular boss summons may proceed; the tutorial clears it while its
    // own boss talks. Every gameplay scene sets it again when it starts.
    inline static bool noTutorial = true;

    static void ResetStatics() {
        dialogPressed = false;
        tovikCanSpeak = true;
        noTutorial = true;
    }
};

}  // namespace gw
