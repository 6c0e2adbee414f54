#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneSingleton.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace gw {

class Interface;

struct InterfaceStatics {
    platform::SceneSingleton<Interface> instance{};
};

// The interface of a stage scene, under the interface camera, with the start
// circle as a child. It starts play by itself on every later stage of a run
// and holds whether normal time is wanted; it also offers a pause toggle to
// the scenes.
class Interface : public platform::Behaviour {
    inline static ProcessStatics<InterfaceStatics> statics_{"Interface"};

public:
    static constexpr const char* kStartCircle = "StartCircleHolder";
    static constexpr float kAutoStartDelay = 1.5f;  // game seconds after a later stage comes up
    static constexpr const char* kPauseMenu = "MenuHolder/Menu";
    static constexpr const char* kControlsSelection = "MenuHolder/Menu/ControlsSelection";
    static constexpr const char* kPauseState = "PauseGame";
    static constexpr const char* kUnPauseState = "UnPauseGame";

    static Interface* Instance() { return statics_.values.instance.Get(); }
    static void ResetStatics() { statics_.Reset(); }
    // Methods reached by name.
    static constexpr const char* kStartPlaying = "StartPlaying";

    // Normal time is wanted: cleared when slow time begins, set again by a touch.
    bool normalTime = true;
    // Its sprite's tint tells the pause toggle whether slow time was on.
    platform::Ref<platform::GameObject> slowTimeScreen;

    static void Methods(platform::MethodTable<Interface>& table);

    void Awake() override;
    void Start() override;

    void StartPlaying();
    // Back to full speed if normal time is wanted; ends a frame later.
    platform::Routine NormalTime();
    // The pause toggle of a scene control: stops time, or gives back slow or
    // normal time as it was.
    void PauseGame();
};

}  // namespace gw
