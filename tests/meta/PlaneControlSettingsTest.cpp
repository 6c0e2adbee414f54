/*
 * Drives the settings panel of the main scene by clicking its buttons, then compares three views
 * of the result: the static state of the game classes, the images on the panel and the values in
 * the preferences file. A test opens the panel with OpenSettings, presses with Click, and reads
 * Alpha or MarkShown for the look and Saved for the file. Saved opens the file afresh, so a
 * setting changed in memory but not yet written fails the test. Values that the panel should find
 * on opening have to be stored before OpenSettings loads the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "content/Content.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/sound/SoundManager.h"
#include "meta/PlaneControlSettings.h"
#include "platform/AudioSource.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/World.h"
#include "tests/ParamNames.h"
#include "tests/meta/GameScenesFixture.h"

namespace {

using gw::ControlType;
using gw::PlaneControlSettings;
using gw::PlaneManager;
using gw::SoundManager;
using platform::GameObject;
using platform::Harness;

// Ends in a slash, so the helpers can append a child's path directly.
constexpr const char* kPanel = "Canvas/SettingsMenu/";

class PlaneControlSettingsTest : public GameScenesTest {
protected:
    // A store of its own on disk gives Saved something to read and keeps one test's settings out
    // of the next.
    PlaneControlSettingsTest() : GameScenesTest({.preferencesFile = FreshStore()}) {}

    void SetUp() override {
        GameScenesTest::SetUp();
        // Past the consent panel, which would cover the settings.
        h.prefs().SetInt("privacy", 1);
    }
    // The file goes last, so a write made during the base's tear-down does not leave it behind.
    // The path comes from h, which therefore has to outlive the base call.
    void TearDown() override {
        GameScenesTest::TearDown();
        std::filesystem::remove(h.prefs().file());
    }

    // The scene gets two frames before the press. A failed ASSERT leaves this helper but not the
    // calling test, which goes on with the failure recorded.
    void OpenSettings() {
        ASSERT_TRUE(h.LoadScene("MainScene"));
        h.RunFrames(2);
        ASSERT_TRUE(h.Click("Canvas/MainMenu/ButtonSettings"));
        h.Run(0.5f);  // the panel fades in
    }
    // Takes the path below the panel, such as "ButtonSound". One frame runs after the press, so
    // the checks that follow see the scene after an update.
    void Click(const std::string& button) {
        ASSERT_TRUE(h.Click(kPanel + button)) << button;
        h.RunFrames(1);
    }
    // The path must name an existing object that has an Image, as both lookups are dereferenced
    // directly.
    static platform::Image& ImageAt(const std::string& path) {
        return *GameObject::Find(kPanel + path)->GetComponent<platform::Image>();
    }
    // Opacity tells the chosen control type from the other: 1.0 for the chosen button, 0.5 for its
    // neighbour.
    static float Alpha(const char* button) { return ImageAt(button).color.a; }
    // Looks at the Image component's own switch. A mark that is shown means the sound or music is
    // off.
    static bool MarkShown(const char* path) { return ImageAt(path).enabled(); }
    // What the file behind the store holds: the settings are saved at once.
    int Saved(std::string_view key) { return platform::Preferences(h.prefs().file()).GetInt(key, -1); }

    // The process id separates test processes running side by side and the counter separates
    // fixtures within one process, giving names such as gw-settings-<pid>-1.json. It is static
    // because the constructor needs the path before the base is built.
    static std::filesystem::path FreshStore() {
        static int count = 0;
        const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                           ("gw-settings-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(++count) + ".json");
        // Process ids are reused, so a file of an earlier process could bear the same name.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(file);
        return file;
    }
};

// One stored control type and the opacity expected of both buttons; nullopt leaves the key absent.
struct ControlCase {
    const char* name;
    std::optional<int> stored;
    float fingerAlpha;
    float parallelAlpha;
};
// Lets gtest print a case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& os, const ControlCase& c) { return os << c.name; }

class SettingsControlShown : public PlaneControlSettingsTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(SettingsControlShown, AfterTheStoredType) {
    const ControlCase& c = GetParam();
    // Written before the scene loads, so the panel meets the value when it opens.
    if (c.stored) h.prefs().SetInt(PlaneManager::kControlTypeKey, *c.stored);
    OpenSettings();
    EXPECT_EQ(Alpha(PlaneControlSettings::kFingerButton), c.fingerAlpha);
    EXPECT_EQ(Alpha(PlaneControlSettings::kParallelButton), c.parallelAlpha);
}

// An absent key and an unknown number end differently: nothing stored shows Finger, while 7 shows
// Parallel.
INSTANTIATE_TEST_SUITE_P(Types, SettingsControlShown,
                         ::testing::Values(ControlCase{"NoneStored", std::nullopt, 1.0f, 0.5f},
                                           ControlCase{"Finger", 1, 1.0f, 0.5f}, ControlCase{"Parallel", 2, 0.5f, 1.0f},
                                           ControlCase{"UnknownShowsParallel", 7, 0.5f, 1.0f}),
                         test_names::FromPrinted{});

// Parallel is pressed first because a fresh store shows Finger, so both presses bring a real
// change.
TEST_F(PlaneControlSettingsTest, TheControlButtonsStoreAndSaveTheirType) {
    OpenSettings();
    Click(PlaneControlSettings::kParallelButton);
    EXPECT_EQ(PlaneManager::controlType, ControlType::Parallel);
    // A key missing from the file would read -1, which neither control type uses.
    EXPECT_EQ(Saved(PlaneManager::kControlTypeKey), 2);
    EXPECT_EQ(Alpha(PlaneControlSettings::kParallelButton), 1.0f);
    EXPECT_EQ(Alpha(PlaneControlSettings::kFingerButton), 0.5f);
    Click(PlaneControlSettings::kFingerButton);
    EXPECT_EQ(PlaneManager::controlType, ControlType::Finger);
    EXPECT_EQ(Saved(PlaneManager::kControlTypeKey), 1);
}

TEST_F(PlaneControlSettingsTest, TheSoundSwitchClicksOnlyWhenSwitchedOnAndSavesBothKeys) {
    OpenSettings();
    SoundManager& sounds = *SoundManager::Instance();
    // Opening the panel was itself a button press, so its click could still be sounding. Stopping
    // it makes the later isPlaying checks speak of the sound switch alone.
    sounds.buttonClick->Stop();
    Click("ButtonSound");
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_TRUE(MarkShown("ButtonSound/SoundOnOff"));
    EXPECT_FALSE(sounds.buttonClick->isPlaying()) << "off is silent";
    EXPECT_EQ(Saved(SoundManager::kSoundOnKey), 0);
    // The music was not touched, yet its key has to be in the file: the switch saves both keys,
    // and an unsaved one would read -1.
    EXPECT_EQ(Saved(SoundManager::kMusicOnKey), 1);

    Click("ButtonSound");
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_FALSE(MarkShown("ButtonSound/SoundOnOff"));
    EXPECT_TRUE(sounds.buttonClick->isPlaying()) << "on clicks";
    EXPECT_EQ(Saved(SoundManager::kSoundOnKey), 1);
}

TEST_F(PlaneControlSettingsTest, TheMusicSwitchStopsAndStartsTheMenuMusic) {
    OpenSettings();
    SoundManager& sounds = *SoundManager::Instance();
    // Started by hand, so the test does not depend on what the scene plays. The ASSERT matters
    // because silence after the press proves nothing if there was silence before it.
    sounds.Play_MenuMusic();
    ASSERT_TRUE(sounds.menuMusic->isPlaying());
    Click("ButtonMusic");
    EXPECT_EQ(SoundManager::musicOn, 0);
    EXPECT_FALSE(sounds.menuMusic->isPlaying());
    EXPECT_TRUE(MarkShown("ButtonMusic/MusicOnOff"));
    EXPECT_EQ(Saved(SoundManager::kMusicOnKey), 0);
    EXPECT_EQ(Saved(SoundManager::kSoundOnKey), 1);

    Click("ButtonMusic");
    EXPECT_EQ(SoundManager::musicOn, 1);
    // Nothing here calls Play_MenuMusic again, so the switch itself has to restart the music.
    EXPECT_TRUE(sounds.menuMusic->isPlaying());
    EXPECT_FALSE(MarkShown("ButtonMusic/MusicOnOff"));
    EXPECT_EQ(Saved(SoundManager::kMusicOnKey), 1);
}

// The off marks are set up in the main scene only; the panel works anywhere.
TEST_F(PlaneControlSettingsTest, OffMarksAreShownOnlyInTheMainScene) {
    // Builds the smallest scene the panel can live in: a canvas with the two control buttons and
    // the two off marks.
    auto build = [](platform::World& w) {
        GameObject& canvas = w.Create("Canvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::Canvas>();
        for (const char* name : {PlaneControlSettings::kFingerButton, PlaneControlSettings::kParallelButton,
                                 PlaneControlSettings::kSoundOffMark, PlaneControlSettings::kMusicOffMark}) {
            GameObject& object = w.Create(name, &canvas.transform());
            // The marks start disabled, so an enabled one could come only from the panel's own
            // code.
            object.AddComponent<platform::Image>().SetEnabled(false);
        }
        // Added after its children, so the objects it works with already exist when it wakes.
        canvas.AddComponent<PlaneControlSettings>();
    };
    h.engine().scenes().Add("Woods2", 8, build);
    // Both switches are off, the state in which the main scene would show the marks; otherwise
    // hidden marks would prove nothing.
    SoundManager::soundOn = 0;
    SoundManager::musicOn = 0;
    ASSERT_TRUE(h.LoadScene("Woods2"));
    h.RunFrames(1);
    for (const char* mark : {PlaneControlSettings::kSoundOffMark, PlaneControlSettings::kMusicOffMark}) {
        EXPECT_FALSE(GameObject::Find(mark)->GetComponent<platform::Image>()->enabled()) << mark;
    }

    // The store now says off as well, so the main scene finds the same state in the keys as in the
    // statics.
    h.prefs().SetInt(SoundManager::kSoundOnKey, 0);
    h.prefs().SetInt(SoundManager::kMusicOnKey, 0);
    OpenSettings();
    EXPECT_TRUE(MarkShown("ButtonSound/SoundOnOff"));
    EXPECT_TRUE(MarkShown("ButtonMusic/MusicOnOff"));
}

}  // namespace
