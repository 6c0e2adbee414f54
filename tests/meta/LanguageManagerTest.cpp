/*
 * Runs the language manager against a throwaway resource folder and checks which text file its
 * static strings end up holding. The suite fills the folder once with the real English file and
 * three small made-up ones. Each test then starts from reset statics, registers a one-object
 * "Menu" scene and, where a choice matters, stores a language suffix before loading that scene.
 * The checks follow one frame after the load, and warnings counted from a cleared log tell a
 * fallback from an ordinary load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "core/ProcessState.h"
#include "meta/LanguageManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "tests/ParamNames.h"

namespace {

using gw::LanguageManager;
using platform::Harness;
namespace fs = std::filesystem;

// A resource folder of its own, with the game's English text and a few others.
class LanguageManagerTest : public ::testing::Test {
protected:
    static fs::path Folder() {
        // The process id in the name keeps two test processes running side by side from removing
        // each other's files. The static makes every call return the same path.
        static const fs::path folder =
            fs::path(::testing::TempDir()) / ("gw-language-" + std::to_string(::getpid()));
        return folder;
    }
    // The suffix carries its own underscore: "_de" gives Language_de.xml.
    static void Write(const std::string& suffix, const std::string& text) {
        fs::create_directories(Folder() / "xmls/inGameText");
        std::ofstream(Folder() / ("xmls/inGameText/Language" + suffix + ".xml")) << text;
    }
    static void SetUpTestSuite() {
        fs::remove_all(Folder());
        fs::create_directories(Folder() / "xmls/inGameText");
        fs::copy_file(fs::path(GW_RESOURCE_DIR) / "xmls/inGameText/Language_en.xml",
                      Folder() / "xmls/inGameText/Language_en.xml");
        Write("_de", "<German><string name=\"AppName\">Tovik Flugzeug</string></German>");
        // The string tag is never closed, so the file is not well-formed XML and fails in the
        // parser, whereas "_empty" below parses but has no element under its root.
        Write("_bad", "<German><string>unclosed</German>");
        Write("_empty", "<German>no elements here</German>");
    }
    static void TearDownTestSuite() { fs::remove_all(Folder()); }

    void SetUp() override {
        // The texts are static members, so without the reset a value loaded by one test would
        // still be there in the next.
        gw::ResetProcessState();
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        h.engine().scenes().Add("Menu", -1, [](platform::World& w) {
            w.Create("Texts").AddComponent<LanguageManager>();
        });
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    void Load() {
        ASSERT_TRUE(h.LoadScene("Menu"));
        h.RunFrames(1);
    }

    static platform::EngineConfig Config() {
        platform::EngineConfig config;
        config.resourceRoot = Folder();
        return config;
    }

    Harness h{Config()};
};

TEST_F(LanguageManagerTest, WithoutAChoiceTheEnglishTextIsLoadedAndTheObjectStays) {
    // A marker that no language file contains, so a text left untouched can be told from a loaded
    // one.
    LanguageManager::AppName = "before";
    Load();
    EXPECT_EQ(LanguageManager::chosenLanguage, "_en");
    EXPECT_EQ(LanguageManager::AppName, "Tovik Plane");
    EXPECT_EQ(LanguageManager::FacebookInviteMsg, "Tovik Plane") << "both from the first element";
    EXPECT_NE(platform::GameObject::Find(LanguageManager::kObjectName), nullptr) << "named, and kept";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0u);
}

struct LanguageCase {
    const char* name;
    const char* stored;
    const char* appName;
    bool warned;
};
std::ostream& operator<<(std::ostream& os, const LanguageCase& c) { return os << c.name; }

class LanguageChoice : public LanguageManagerTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageChoice, LoadsTheChosenTextOrFallsBackToEnglish) {
    const LanguageCase& c = GetParam();
    // The choice has to be in the store before Load, which brings up the manager and runs its
    // first frame.
    h.prefs().SetString(LanguageManager::kChosenLanguageKey, c.stored);
    LanguageManager::AppName = "before";
    Load();
    EXPECT_EQ(LanguageManager::AppName, c.appName);
    // Compares only whether anything was warned about, so a fallback may log more than one line.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning) > 0, c.warned);
}

// Apart from the German one, each case expects the English name plus a warning, whether the file
// is missing, malformed, without elements or named by a suffix that leads out of the folder.
INSTANTIATE_TEST_SUITE_P(
    Choices, LanguageChoice,
    ::testing::Values(LanguageCase{"German", "_de", "Tovik Flugzeug", false},
                      LanguageCase{"NoSuchFile", "_xx", "Tovik Plane", true},
                      LanguageCase{"BadXml", "_bad", "Tovik Plane", true},
                      LanguageCase{"NoElement", "_empty", "Tovik Plane", true},
                      LanguageCase{"SuffixClimbsOut", "/../../../../etc/hostname", "Tovik Plane", true}),
    test_names::FromPrinted{});

TEST_F(LanguageManagerTest, WhenEvenTheEnglishTextFailsTheTextsStayAsTheyWere) {
    h.prefs().SetString(LanguageManager::kChosenLanguageKey, "_xx");
    // Takes away the fallback as well as the choice. The file is renamed, not deleted, because the
    // whole suite shares the folder.
    fs::rename(Folder() / "xmls/inGameText/Language_en.xml", Folder() / "xmls/inGameText/Language_en.keep");
    LanguageManager::AppName = "before";
    Load();
    // Put back before the checks. A failed assertion inside Load returns only from Load, so this
    // line is still reached and later tests find the file.
    fs::rename(Folder() / "xmls/inGameText/Language_en.keep", Folder() / "xmls/inGameText/Language_en.xml");
    EXPECT_EQ(LanguageManager::AppName, "before");
    // This test never sets the invite text, so the value here is the one left by the reset in
    // SetUp.
    EXPECT_EQ(LanguageManager::FacebookInviteMsg, "Invite Your Friend");
}

TEST_F(LanguageManagerTest, TheSceneLoadedAgainBringsNoSecondManager) {
    Load();
    h.engine().RequestLoad("Menu");
    h.RunFrames(2);
    int managers = 0;
    // The cast gives null for every other kind of component, so each one adds 0 or 1 to the count.
    h.world().ForEachActiveComponent(
        [&managers](platform::Behaviour& c) { managers += dynamic_cast<LanguageManager*>(&c) != nullptr; });
    EXPECT_EQ(managers, 1);
}

}  // namespace
