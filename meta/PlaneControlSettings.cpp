/*
 * Keeps the chosen control type and the sound and music switches in step in three places: the
 * static values of PlaneManager and SoundManager, the images on the panel, and the stored
 * preferences. Start takes over a stored control type, finds the two button images and paints
 * them. Each later press changes the static value and the picture, then writes to the store and
 * saves at once. The sound and music values are not loaded here, only read as they stand.
 */
#include "meta/PlaneControlSettings.h"

#include "core/plane/PlaneManager.h"
#include "core/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"

namespace gw {

namespace {

// Gives null both for a missing object and for one without an image, so callers need a single
// check.
platform::Image* ImageOf(const char* name) {
    platform::GameObject* object = platform::GameObject::Find(name);
    return object != nullptr ? object->GetComponent<platform::Image>() : nullptr;
}

void ShowMark(const char* name, bool shown) {
    if (platform::Image* mark = ImageOf(name)) mark->SetEnabled(shown);
}

platform::Preferences& Prefs() { return platform::Engine::Current().preferences(); }

}  // namespace

void PlaneControlSettings::Methods(platform::MethodTable<PlaneControlSettings>& table) {
    table.Add(kActivateFingerControl, &PlaneControlSettings::ActivateFingerControl)
        .Add(kActivateParallelControl, &PlaneControlSettings::ActivateParallelControl)
        .Add(kSoundOnOff, &PlaneControlSettings::SoundOnOff)
        .Add(kMusicOnOff, &PlaneControlSettings::MusicOnOff)
        .Add(kRefreshState, &PlaneControlSettings::RefreshState)
        .Add(kInitialiseSoundSettings, &PlaneControlSettings::InitialiseSoundSettings);
}

void PlaneControlSettings::Start() {
    // With no stored key the static keeps its present value instead of taking a default.
    if (Prefs().HasKey(PlaneManager::kControlTypeKey)) {
        PlaneManager::controlType = static_cast<ControlType>(Prefs().GetInt(PlaneManager::kControlTypeKey));
    }
    // Both references must be set before RefreshState, which skips a button whose reference is
    // empty.
    FingerControl = ImageOf(kFingerButton);
    ParallelControl = ImageOf(kParallelButton);
    RefreshState();
    if (platform::SceneManager::GetActiveSceneName() == kMainScene) InitialiseSoundSettings();
}

void PlaneControlSettings::RefreshState() {
    const bool finger = PlaneManager::controlType == ControlType::Finger;
    if (platform::Image* image = FingerControl.Get()) image->color = finger ? FullColor : HalfTransparentColor;
    if (platform::Image* image = ParallelControl.Get()) image->color = finger ? HalfTransparentColor : FullColor;
}

// Only turns marks on. The mark of a switch that is on stays as the scene has it.
void PlaneControlSettings::InitialiseSoundSettings() {
    if (SoundManager::soundOn == 0) ShowMark(kSoundOffMark, true);
    if (SoundManager::musicOn == 0) ShowMark(kMusicOffMark, true);
}

// Both buttons end here. The type is stored as its number, which Start casts back.
void PlaneControlSettings::ChooseControl(int type) {
    PlaneManager::controlType = static_cast<ControlType>(type);
    RefreshState();
    Prefs().SetInt(PlaneManager::kControlTypeKey, type);
    Prefs().Save();
}

void PlaneControlSettings::ActivateFingerControl() { ChooseControl(static_cast<int>(ControlType::Finger)); }
void PlaneControlSettings::ActivateParallelControl() { ChooseControl(static_cast<int>(ControlType::Parallel)); }

void PlaneControlSettings::SoundOnOff() {
    if (SoundManager::soundOn == 1) {
        SoundManager::soundOn = 0;
        ShowMark(kSoundOffMark, true);
    } else {
        SoundManager::soundOn = 1;
        SoundManager::Call(&SoundManager::Play_ButtonClick);  // now it sounds
        ShowMark(kSoundOffMark, false);
    }
    SaveSoundSettings();
}

void PlaneControlSettings::MusicOnOff() {
    // The service plays and stops the music only while it is on.
    if (SoundManager::musicOn == 1) {
        SoundManager::Call(&SoundManager::Stop_MenuMusic);
        SoundManager::musicOn = 0;
        ShowMark(kMusicOffMark, true);
    } else {
        SoundManager::musicOn = 1;
        SoundManager::Call(&SoundManager::Play_MenuMusic);
        ShowMark(kMusicOffMark, false);
    }
    SaveSoundSettings();
}

// Writes both switches whichever one changed, so one save covers either press.
void PlaneControlSettings::SaveSoundSettings() {
    Prefs().SetInt(SoundManager::kSoundOnKey, SoundManager::soundOn);
    Prefs().SetInt(SoundManager::kMusicOnKey, SoundManager::musicOn);
    Prefs().Save();
}

}  // namespace gw
