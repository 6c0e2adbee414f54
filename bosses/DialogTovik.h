#pragma once

#include <string>

#include "bosses/DialogRules.h"
#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Text.h"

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

// The hero's side of the boss dialog: his answer, picked by stage and the
// boss dialog's version, typed when his bubble arrives. It also holds the
// three flags that the stage flow, the in-run pop-ups, the summon relay and
// the tutorial share.
class DialogTovik : public platform::Behaviour {
    inline static ProcessStatics<DialogTovikStatics> statics_{"DialogTovik"};

public:
    static constexpr bool& dialogPressed = statics_.values.dialogPressed;
    static constexpr bool& tovikCanSpeak = statics_.values.tovikCanSpeak;
    static constexpr bool& noTutorial = statics_.values.noTutorial;

    static void ResetStatics() { statics_.Reset(); }

    static constexpr const char* kTovikMessageText = "TovikMessageText";
    static constexpr const char* kBubble = "TovikDialogHolder/AnimationHolder";
    static constexpr const char* kArrivalClip = "DialogArrivalTovik";
    static constexpr const char* kDepartingClip = "DialogDepartingTovik";
    static constexpr const char* kTypeTextTovik = "TypeTextTovik";

    float letterPause = kLetterPause;
    platform::Ref<platform::Text> TovikMessageText;
    std::string message;

    static void Methods(platform::MethodTable<DialogTovik>& table);

    // The set-up, after every boss dialog of the scene has drawn its version.
    void Start() override;
    // Types the line; started again, it starts the line over.
    void TypeTextTovik();

private:
    platform::RoutineHandle typing_{};
};

}  // namespace gw
