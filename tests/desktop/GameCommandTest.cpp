/*
 * Drives app::RunGameCommand in process and checks what a user would meet: exit status, both
 * output streams and the picture written. The fixture gives each test a fresh temporary directory,
 * and its Run helper passes the arguments on with a preferences path inside that directory, then
 * hands back status and text. Tests read reports as JSON, pictures as pixels and refusals as
 * message fragments. The test without a display first clears the variables that could lead to one,
 * and they are put back when it ends.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SimCommand.h"
#include "app/desktop/GameCommand.h"
#include "content/art/SpriteLooks.h"
#include "content/plane/Plane.h"
#include "content/stage/StageTable.h"
#include "platform/Log.h"
#include "platform/desktop/PngFile.h"
#include "tests/desktop/WindowFixture.h"

// gruffwhisk as a person starts it: the screenshot mode that needs no
// display, its arguments, and the headless flight when there is no display.

namespace {

namespace fs = std::filesystem;
using platform::desktop::ReadPng;

struct CommandResult {
    int status;
    std::string out;
    std::string err;
};

// dir_ belongs to one test at a time: SetUp creates it, Run and the tests put files in it, and
// TearDown deletes it with everything inside.
class GameCommandTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the template must be a writable
        // string, and dir_ takes it only after the call succeeds.
        std::string pattern = (fs::temp_directory_path() / "gw-game-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed removal cannot stop the log
        // from being cleared for the next test.
        std::error_code error;
        fs::remove_all(dir_, error);
        platform::Log::Clear();
    }

    // Always with a store of the test's own.
    CommandResult Run(std::vector<std::string> args) {
        // The pair goes last, so an option that ends a test's list without its value is followed
        // by --prefs, not by the end of the arguments.
        args.insert(args.end(), {"--prefs", (dir_ / "preferences.json").string()});
        // The views point into args, which must not change from here until the command returns.
        const std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream out;
        std::ostringstream err;
        const int status = app::RunGameCommand(views, out, err);
        return {status, out.str(), err.str()};
    }

    fs::path dir_;
};

TEST_F(GameCommandTest, TheOffscreenModeWritesTheLastFrameAsAPicture) {
    const fs::path shot = dir_ / "shot.png";
    const CommandResult run =
        Run({"--offscreen", "--scene", "1", "--seconds", "1", "--screenshot", shot.string(), "--size", "270x480",
             "--report", "-"});
    ASSERT_EQ(run.status, app::kExitOk) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["frames"], 60) << "the run is gruffwhisk-sim's, at its fixed frames";
    EXPECT_EQ(report["scenes"][0]["name"], "Woods");

    const auto picture = ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 270);
    EXPECT_EQ(picture->height, 480);
    // The laser's tap, where the interface camera has it: a quarter of the
    // 1080 x 1920 screen, y from the top.
    const platform::Vector2 tap = content::kTapTargets[0].at;
    // Pixels per world unit: orthographicSize is half the visible height, so a size of 10 would
    // give 480 / 20 = 24. The picture's centre is (135, 240), and y is subtracted because rows
    // count downwards while the world's y points up.
    const float unit = 480.0f / (2.0f * content::kStageFamily.orthographicSize);
    const int x = static_cast<int>(135.0f + tap.x * unit);
    const int y = static_cast<int>(240.0f - tap.y * unit);
    EXPECT_TRUE(window_test::Shows(picture->At(x, y), content::GameSpriteLooks().Find("WeaponLaser")->color));

    // Without a scene the game starts as the phone does, on the splash.
    const CommandResult first = Run({"--offscreen", "--seconds", "0.1", "--screenshot", (dir_ / "splash.png").string(),
                                     "--size", "270x480", "--report", "-"});
    ASSERT_EQ(first.status, app::kExitOk) << first.err;
    EXPECT_EQ(nlohmann::json::parse(first.out)["scenes"][0]["name"], "SplashScene");
}

TEST_F(GameCommandTest, WrongArgumentsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::string dir = dir_.string();
    // Usage errors and failed runs have different statuses. The last case has valid arguments but
    // names a directory as the picture file, so the failure comes only when the picture is
    // written.
    const Case cases[] = {
        {{"--offscreen"}, app::kExitUsage, "--offscreen draws only for --screenshot FILE"},
        {{"--size", "12x12"}, app::kExitUsage, "--size needs WIDTHxHEIGHT"},
        {{"--size", "540"}, app::kExitUsage, "--size needs WIDTHxHEIGHT"},
        {{"--screenshot"}, app::kExitUsage, "--screenshot needs a value"},
        {{"--mute=yes"}, app::kExitUsage, "--mute takes no value"},
        {{"--mute", "--mute"}, app::kExitUsage, "--mute is given twice"},
        {{"--seconds", "soon"}, app::kExitUsage, "--seconds needs a number"},
        {{"--frobnicate"}, app::kExitUsage, "unknown option"},
        {{"--offscreen", "--scene", "1", "--seconds", "0.1", "--screenshot", dir}, app::kExitRunFailed,
         "cannot write the screenshot"},
    };
    for (const Case& c : cases) {
        const CommandResult run = Run(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.front();
        // The reason goes to the error stream under the program's name; only a fragment of the
        // message is compared, so its wording around that may change.
        EXPECT_TRUE(run.err.starts_with("gruffwhisk: ")) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    const CommandResult help = Run({"--help"});
    EXPECT_EQ(help.status, app::kExitOk);
    EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);
}

// A scoped change of the environment, put back as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied because a later setenv or unsetenv may invalidate getenv's
        // pointer. An empty old_ means the variable was not set, which differs from being set to
        // an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after someone else had changed it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(GameCommandTest, WithoutADisplayItSaysSoAndFliesTheBuiltInFlightHeadless) {
    const ScopedVariable display("DISPLAY", nullptr);
    const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    // SDL takes a forced video driver from this variable, and one that needs no display would keep
    // the fallback from being reached.
    const ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
    const CommandResult run = Run({"--seconds", "8"});
    ASSERT_EQ(run.status, app::kExitOk) << run.err;
    EXPECT_NE(run.err.find("gruffwhisk: no display to open the window on"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("running the headless scripted flight instead"), std::string::npos) << run.err;
    // The runner's summary of its built-in flight, cut to the 8 s asked for.
    EXPECT_TRUE(run.out.starts_with("Stage 1 in Woods, after 8.0 s")) << run.out;
    EXPECT_NE(run.out.find("the start circle was tapped: play started"), std::string::npos) << run.out;

    // A report asked for takes the summary's place.
    const CommandResult reported = Run({"--seconds", "4", "--report", "-"});
    ASSERT_EQ(reported.status, app::kExitOk) << reported.err;
    const nlohmann::json report = nlohmann::json::parse(reported.out);
    EXPECT_EQ(report["scenes"][0]["name"], "Woods");

    // Four seconds at 60 fixed frames a second.
    EXPECT_EQ(report["frames"], 240);
    EXPECT_TRUE(report["play"]["started"].get<bool>());
}

}  // namespace
