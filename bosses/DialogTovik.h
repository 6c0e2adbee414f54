#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"

namespace gw {

struct DialogTovikStatics {
    // Fast typing while the player holds the screen.
    bool dialogPressed = false;
    // The hero's bubble may come in.
    bool tovikCanSpeak = true;
    // The regular boss summons may proceed; the tutorial clears it while its
    // own boss talks. Every gameplay scene sets it again when it starts.
    bool noTutorial = true;
};

// The hero's side of the boss dialog. For now only the three flags that the
// stage flow, the in-run pop-ups, the summon relay and the tutorial share; the
// boss dialog step adds the hero's lines and their typing to this class.
class DialogTovik : public platform::Behaviour {
    inline static ProcessStatics<DialogTovikStatics> statics_{"DialogTovik"};

public:
    static constexpr bool& dialogPressed = statics_.values.dialogPressed;
    static constexpr bool& tovikCanSpeak = statics_.values.tovikCanSpeak;
    static constexpr bool& noTutorial = statics_.values.noTutorial;

    static void ResetStatics() { statics_.Reset(); }
};

}  // namespace gw
