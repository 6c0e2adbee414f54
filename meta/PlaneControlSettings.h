#pragma once

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace gw {

// The settings panel: the two control types and the sound and music
// switches, stored as "ControlType", "SoundOn" and "MusicOn".
class PlaneControlSettings : public platform::Behaviour {
public:
    static constexpr const char* kFingerButton = "ButtonFingerControl";
    static constexpr const char* kParallelButton = "ButtonParallelControl";
    // Their images mark the switch as off while enabled.
    static constexpr const char* kSoundOffMark = "SoundOnOff";
    static constexpr const char* kMusicOffMark = "MusicOnOff";
    static constexpr const char* kMainScene = "MainScene";

    static constexpr const char* kActivateFingerControl = "ActivateFingerControl";
    static constexpr const char* kActivateParallelControl = "ActivateParallelControl";
    static constexpr const char* kSoundOnOff = "SoundOnOff";
    static constexpr const char* kMusicOnOff = "MusicOnOff";
    static constexpr const char* kRefreshState = "RefreshState";
    static constexpr const char* kInitialiseSoundSettings = "InitialiseSoundSettings";

    platform::Ref<platform::Image> FingerControl;
    platform::Ref<platform::Image> ParallelControl;
    platform::Color FullColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color HalfTransparentColor{1.0f, 1.0f, 1.0f, 0.5f};

    static void Methods(platform::MethodTable<PlaneControlSettings>& table);

    void Start() override;

    void ActivateFingerControl();
    void ActivateParallelControl();
    void SoundOnOff();
    void MusicOnOff();
    // The chosen control button in full colour, the other half transparent;
    // any type but finger control shows as parallel.
    void RefreshState();
    // Shows the off marks of the switches that are off.
    void InitialiseSoundSettings();

private:
    void ChooseControl(int type);
    static void SaveSoundSettings();
};

}  // namespace gw
