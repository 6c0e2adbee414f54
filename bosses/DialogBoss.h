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

struct DialogBossStatics {
    // Picks the version of both speakers' stage 1 to 5 lines; drawn anew by
    // every boss dialog that comes up.
    int versionDialog = 0;
    // The boss shown from stage 10 on, 1 to 9.
    int randomNumber = 1;
};

// The boss's side of the dialog before every fight: when the stage scene
// comes up it picks the boss's name, face and taunt by stage, and its
// bubble's arrival starts the typing.
class DialogBoss : public platform::Behaviour {
    inline static ProcessStatics<DialogBossStatics> statics_{"DialogBoss"};

public:
    static constexpr int& versionDialog = statics_.values.versionDialog;
    static constexpr int& randomNumber = statics_.values.randomNumber;
    static void ResetStatics() { statics_.Reset(); }

    // Scene names.
    static constexpr const char* kBossNameText = "BossNameText";
    static constexpr const char* kBossFace = "BossFace";
    static constexpr const char* kBossReference = "BossReference";  // + the boss's number, 1 to 9
    static constexpr const char* kBossMessageText = "BossMessageText";
    static constexpr const char* kBubble = "BossDialogHolder/AnimationHolder";
    static constexpr const char* kArrivalClip = "DialogArrivalBoss";
    static constexpr const char* kDepartingClip = "DialogDepartingBoss";
    static constexpr const char* kTypeTextBoss = "TypeTextBoss";

    float letterPause = kLetterPause;
    platform::Ref<platform::Text> BossMessageText;
    std::string message;

    static void Methods(platform::MethodTable<DialogBoss>& table);

    // The set-up, when the scene comes up.
    void Awake() override;
    // Types the line; started again, it starts the line over.
    void TypeTextBoss();

private:
    platform::RoutineHandle typing_{};
};

}  // namespace gw
