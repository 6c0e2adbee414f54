#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"
#include "platform/SceneSingleton.h"

namespace gw {

// The interface of a stage scene, under the interface camera, with the start
// circle as a child. It starts play by itself on every later stage of a run
// and holds whether normal time is wanted.
//
// Stand-in until the in-run pop-ups land: only what the plane controller and
// a later stage need of it. The pop-ups replace it with the full component.
class Interface : public platform::Behaviour {
public:
    static constexpr const char* kStartCircle = "StartCircleHolder";
    static constexpr float kAutoStartDelay = 1.5f;  // game seconds after a later stage comes up

    static Interface* Instance() { return instance_.Get(); }
    static void ResetStatics() { instance_.Reset(); }

    // Normal time is wanted: cleared when slow time begins, set again by a touch.
    bool normalTime = true;

    static void Methods(platform::MethodTable<Interface>& table);

    void Awake() override;
    void Start() override;

    void StartPlaying();
    // Back to full speed if normal time is wanted; ends a frame later.
    platform::Routine NormalTime();

private:
    inline static platform::SceneSingleton<Interface> instance_{};
};

}  // namespace gw
