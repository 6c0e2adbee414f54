/*
 * Runs the simulator's command entry point inside the test process and checks its exit status, its
 * two text streams, its JSON report and the preference store it leaves on disk. The fixture
 * supplies a store path, and its helpers turn an argument list into captured text or a parsed
 * report. Runs within one test share that store, so a second run starts from what the first one
 * saved. The log and the ad kit's statics belong to the process instead, so the log is cleared
 * after each test and the longer flight and ad tests reset process state before they run.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SimCommand.h"
#include "core/ProcessState.h"
#include "core/profile/SaveStrings.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

// What one call of the command returned and wrote. The two streams stay apart so that a test can
// require one to be empty while it searches the other.
struct CommandResult {
    int status;
    std::string out;
    std::string err;
};

// Copies the whole file through its stream buffer, with no newline translation. A file that cannot
// be opened gives an empty string instead of an error, which the JSON parser then reports as a
// discarded value.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The stream closes when the function returns, so the text is
// flushed before a command run opens the file as its input.
void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every run gets a directory of its own and a store in it, so no test reads
// or writes the player's real preferences.
class SimCommandTest : public testing::Test {
protected:
    // Leaves the store path naming a file that does not exist yet. Tests that ask whether a run
    // touched the store depend on that.
    void SetUp() override {
        // mkdtemp needs the name to end in six X characters.
        std::string pattern = (fs::temp_directory_path() / "gw-sim-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs the string's own
        // writable buffer, and the finished path is then read back from the same string. If it
        // fails, the fatal assertion ends SetUp and the test body is skipped.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        prefs_ = (dir_ / "preferences.json").string();
    }

    void TearDown() override {
        std::error_code error;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(dir_, error);
        // The log is reached through static calls and outlives the fixture. Without this, a
        // warning from one test could satisfy a later test that searches the log.
        platform::Log::Clear();
    }

    // Runs the command once with the given arguments. The private store is added unless the caller
    // passed --prefs itself, as the failure case that hands over a directory does. The match is on
    // the whole word, so the flag and its value must be separate arguments.
    CommandResult Run(std::vector<std::string> args) {
        if (std::find(args.begin(), args.end(), "--prefs") == args.end()) {
            args.push_back("--prefs");
            args.push_back(prefs_);
        }
        // The views point into the strings of args, so they are made after the last push_back,
        // which could move those strings. args is a local copy and lives until the command has
        // returned.
        const std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream out;
        std::ostringstream err;
        const int status = app::RunSimCommand(views, out, err);
        return {status, out.str(), err.str()};
    }

    // Asks for the report on standard output, which is what "-" stands for, and parses it. Do not
    // combine this with --summary, which writes to the same stream.
    nlohmann::json RunForReport(std::vector<std::string> args) {
        args.push_back("--report");
        args.push_back("-");
        const CommandResult result = Run(std::move(args));
        // A non-fatal check, because fatal gtest assertions cannot be used in a function that
        // returns a value. The caller still gets a report object after a failure.
        EXPECT_EQ(result.status, app::kExitOk) << result.err;
        // With exceptions turned off, malformed text gives a discarded value, which callers can
        // test with is_discarded().
        return nlohmann::json::parse(result.out, nullptr, false);
    }

    fs::path dir_;
    // Stays the same for the whole test, which is how counts carry over from one run to the next.
    std::string prefs_;
};

TEST_F(SimCommandTest, TenSecondsOfTheDemoReportBothScenesAndTheSavedRun) {
    const nlohmann::json report = RunForReport({"--seconds", "10", "--scene", "Demo"});
    ASSERT_FALSE(report.is_discarded()) << "the report is not JSON";

    ASSERT_EQ(report["scenes"].size(), 2u);
    EXPECT_EQ(report["scenes"][0]["name"], "Demo");
    EXPECT_EQ(report["scenes"][0]["time"], 0.0);
    EXPECT_EQ(report["scenes"][1]["name"], "DemoEnd");
    // The scene change must come after the three-second mark and less than 0.1 s later, which is
    // six frames at 60 a second. The exact frame is left open.
    EXPECT_GT(report["scenes"][1]["time"].get<double>(), 3.0);
    EXPECT_LT(report["scenes"][1]["time"].get<double>(), 3.1);
    // No frame time is passed, so this also fixes the default step: 10 s at 60 frames a second is
    // 600 frames.
    EXPECT_EQ(report["frames"], 600);
    EXPECT_EQ(report["seconds"], 10.0);
    // The seed reported when no --seed is given; the quit test below passes 9 and expects 9 back.
    EXPECT_EQ(report["seed"], 0);
    EXPECT_EQ(report["quit"], false);
    EXPECT_EQ(report["preferences"]["demoRuns"], 1);
    EXPECT_EQ(report["preferences"]["demoTicks"], 3);
    // A braced list of pairs that start with strings becomes a JSON object. The comparison is
    // exact, so an additional key in the log section would fail it too.
    EXPECT_EQ(report["log"], (nlohmann::json{{"errors", 0}, {"warnings", 0}}));

    // The demo saved its store: the next run starts from it.
    const nlohmann::json again = RunForReport({"--seconds", "10", "--scene", "Demo"});
    // The same store file is used again, so the count goes from 1 to 2. A run that ignored the
    // store would report 1 again.
    EXPECT_EQ(again["preferences"]["demoRuns"], 2);
}

TEST_F(SimCommandTest, WithNoSceneTheRunStartsOnTheSplashAndCountsTheStart) {
    // The count is saved with the store when the app closes.
    WriteFile(dir_ / "leave.txt", "4 quit\n");
    const std::string leave = (dir_ / "leave.txt").string();
    // No --scene and no --seconds are given. The script asks to quit at 4 s, which leaves room for
    // the scene change expected near 3 s.
    const nlohmann::json report = RunForReport({"--input", leave});
    ASSERT_EQ(report["scenes"].size(), 2u) << report["scenes"];
    EXPECT_EQ(report["scenes"][0]["name"], "SplashScene");
    EXPECT_EQ(report["scenes"][0]["time"], 0.0);
    EXPECT_EQ(report["scenes"][1]["name"], "MainScene");
    // The tolerance of 0.04 s is a little over two frames at 60 a second.
    EXPECT_NEAR(report["scenes"][1]["time"].get<double>(), 3.0, 0.04);
    EXPECT_EQ(report["preferences"]["appStartedNumber"], 1);
    EXPECT_EQ(report["preferences"]["TutorialCompleted"], 2);
    EXPECT_EQ(report["log"], (nlohmann::json{{"errors", 0}, {"warnings", 0}}));

    const nlohmann::json again = RunForReport({"--input", leave});
    EXPECT_EQ(again["preferences"]["appStartedNumber"], 2);
}

// The example script of the README: consent, the privacy link, the settings,
// the back key, the store page and the way out.
TEST_F(SimCommandTest, TheMainMenuExampleClicksItsWayOutThroughThePhone) {
    const nlohmann::json report = RunForReport(
        {"--seconds", "20", "--input", (fs::path(GW_RESOURCE_DIR) / "examples/main-menu.txt").string()});
    EXPECT_EQ(report["log"], (nlohmann::json{{"errors", 0}, {"warnings", 0}}));
    EXPECT_EQ(report["phone"]["openedUrls"],
              (nlohmann::json{"https://gruffwhisk.example/privacy-policy",
                              "https://play.google.com/store/apps/details?id=com.gruffwhisk.game"}));
    EXPECT_EQ(report["phone"]["quitRequested"], true);
    EXPECT_EQ(report["quit"], true);
    const nlohmann::json& prefs = report["preferences"];
    EXPECT_EQ(prefs["privacy"], 1);
    EXPECT_EQ(prefs["rateus"], 1);
    EXPECT_EQ(prefs["ControlType"], 2);
    EXPECT_EQ(prefs["SoundOn"], 0);
    EXPECT_EQ(prefs["MusicOn"], 0);
    // The names are gathered in report order and compared as a whole list, so an additional,
    // missing or reordered click fails the test.
    std::vector<std::string> clicked;
    for (const auto& button : report["buttons"]) clicked.push_back(button["name"].get<std::string>());
    EXPECT_EQ(clicked, (std::vector<std::string>{"ButtonPrivacyPolicy", "ButtonAccept", "ButtonSettings",
                                                 "ButtonParallelControl", "ButtonSound", "ButtonMusic", "ButtonRate",
                                                 "ButtonLater", "ButtonYes"}));
}

TEST_F(SimCommandTest, AClickWithNoButtonThereIsAWarningAndTheRunGoesOn) {
    WriteFile(dir_ / "clicks.txt", "0.5 click Canvas/NoSuchButton\n1.0 quit\n");
    const CommandResult result =
        Run({"--scene", "MainScene", "--input", (dir_ / "clicks.txt").string(), "--report", "-"});
    ASSERT_EQ(result.status, app::kExitOk) << result.err;
    // This can be asked after the run because the log is only cleared in TearDown. The quotes are
    // part of the search, so the warning has to quote the full path from the script.
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "\"Canvas/NoSuchButton\""));
    const nlohmann::json report = nlohmann::json::parse(result.out, nullptr, false);
    EXPECT_EQ(report["log"]["warnings"], 1);
    EXPECT_EQ(report["quit"], true);
}

TEST_F(SimCommandTest, InputScriptQuitEndsTheRunAndSavesTheStore) {
    // A script line is a time in seconds followed by an event and its values, and a line starting
    // with # is a comment.
    WriteFile(dir_ / "touches.txt", "# leave before the demo ends\n0.5 press 540 300\n1.0 release\n1.5 quit\n");
    const nlohmann::json report =
        RunForReport({"--input", (dir_ / "touches.txt").string(), "--seed", "9", "--scene", "Demo"});
    // The quit at 1.5 s ends the run after 1.5 x 60 = 90 frames.
    EXPECT_EQ(report["frames"], 90);
    EXPECT_EQ(report["seconds"], 1.5);
    EXPECT_EQ(report["quit"], true);
    EXPECT_EQ(report["seed"], 9);
    // Leaving at 1.5 s comes before the change to DemoEnd just after 3 s, so the starting scene is
    // the only one. For the same reason the tick count is 1 here and 3 in the ten-second run.
    ASSERT_EQ(report["scenes"].size(), 1u);
    EXPECT_EQ(report["preferences"]["demoTicks"], 1);
    EXPECT_NE(ReadFile(prefs_).find("demoTicks"), std::string::npos) << "the quit saves the store";
}

// Picks the recorded calls with one name, in order, and turns each into a single line of its
// arguments joined by spaces. The arguments must be JSON strings, since get<std::string> throws on
// another type. Arguments "a", "b" and "c" come back as "a b c", and a call without arguments as
// an empty line.
std::vector<std::string> CallsNamed(const nlohmann::json& calls, const std::string& name) {
    std::vector<std::string> found;
    for (const auto& call : calls) {
        if (call["call"] != name) continue;
        std::string line;
        for (const auto& arg : call["args"]) line += (line.empty() ? "" : " ") + arg.get<std::string>();
        found.push_back(line);
    }
    return found;
}

// Two runs share one store, and the --clock values put the second on the next calendar day, twelve
// hours after the first. What the evening saved decides what the morning pays.
TEST_F(SimCommandTest, FromTheSplashAnEveningThenTheNextMorningPayTheDailyRewardAndAPageVisit) {
    const std::string examples = std::string(GW_RESOURCE_DIR) + "/examples/";
    const nlohmann::json evening = RunForReport({"--clock", "6/30/2026 9:00:00 PM", "--input",
                                                 examples + "leave-in-the-evening.txt"});
    EXPECT_EQ(evening["preferences"]["LevelReward"], 0) << "the first start shows no reward";
    // Seven seconds after the starting clock, so the simulated clock moves on with the run.
    EXPECT_EQ(evening["preferences"]["VremeQuit"], "6/30/2026 9:00:07 PM") << "the quit wrote last";
    // Six calls are two rounds of three.
    EXPECT_EQ(CallsNamed(evening["phone"]["calls"], "SendNotification").size(), 6u) << "at the pause and the quit";
    EXPECT_EQ(CallsNamed(evening["phone"]["calls"], "CancelNotification"),
              (std::vector<std::string>{"11223311", "11223312", "11223313"}));
    // A new player: no purse yet, or the hangar's new-game one.
    const auto purseIn = [](const nlohmann::json& report) {
        // A value that is not a string means there is no purse yet, and the lambda then returns an
        // empty optional. Text that does not decode ends the same way.
        const nlohmann::json& stored = report["preferences"]["Uzengije"];
        return stored.is_string() ? gw::DecodePurse(stored.get<std::string>()) : std::nullopt;
    };
    // A player without a purse counts as having 0 stars, so the morning's sum holds whichever way
    // the evening ended.
    const int starsBefore = purseIn(evening) ? purseIn(evening)->stars : 0;

    const nlohmann::json morning = RunForReport({"--clock", "7/1/2026 9:00:00 AM", "--input",
                                                 examples + "collect-and-visit.txt"});
    EXPECT_EQ(morning["preferences"]["LevelReward"], 1);
    // Must stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(purseIn(morning));
    // Compared with the evening's amount and not with a fixed total: from 0 stars the morning must
    // end at 600.
    EXPECT_EQ(purseIn(morning)->stars, starsBefore + 100 + 500) << "the day's 100 and the visit's 500";
    EXPECT_EQ(morning["preferences"]["LikeTovik"], 1);
    EXPECT_EQ(CallsNamed(morning["web"]["calls"], "Web.Get"), std::vector<std::string>{"https://www.google.com"});
    EXPECT_EQ(morning["phone"]["openedUrls"], (nlohmann::json{"https://www.facebook.com/gruffwhiskgame"}));
    const std::vector<std::string> sent = CallsNamed(morning["phone"]["calls"], "SendNotification");
    // Guards the three index reads below. Further notifications may follow and are not compared.
    ASSERT_GE(sent.size(), 3u);
    // The last word of each line is an identifier, and the same three identifiers appear in the
    // cancel calls checked below.
    EXPECT_EQ(sent[0], "86400 Collect your daily reward and upgrade your plane! 11223312");
    EXPECT_EQ(sent[1], "432000 Help quorvel Gruffwhisk defeat evil goblins! 11223313");
    EXPECT_EQ(sent[2], "259200 Visit our pages and earn extra stars 11223311");
    EXPECT_EQ(CallsNamed(morning["phone"]["calls"], "CancelNotification"),
              (std::vector<std::string>{"11223311", "11223312", "11223313"}));
    EXPECT_EQ(morning["log"], (nlohmann::json{{"errors", 0}, {"warnings", 0}}));
}

TEST_F(SimCommandTest, ReportToAFileLeavesStdoutEmpty) {
    const fs::path report = dir_ / "run.json";
    // One second gives the 60 frames checked below, so the file is known to hold this run's
    // report.
    const CommandResult result = Run({"--seconds", "1", "--report", report.string()});
    ASSERT_EQ(result.status, app::kExitOk) << result.err;
    EXPECT_EQ(result.out, "");
    const nlohmann::json parsed = nlohmann::json::parse(ReadFile(report), nullptr, false);
    ASSERT_FALSE(parsed.is_discarded());
    EXPECT_EQ(parsed["frames"], 60);
}

TEST_F(SimCommandTest, WithoutReportNothingIsPrinted) {
    const CommandResult result = Run({"--seconds", "0.5"});
    EXPECT_EQ(result.status, app::kExitOk) << result.err;
    EXPECT_EQ(result.out, "");
}

TEST_F(SimCommandTest, FrameTimeChangesTheFrameCount) {
    // 0.015625 is exactly 1/64, which a binary floating-point number holds without rounding. Two
    // seconds are therefore exactly 128 steps, and the equality check on the seconds is sound.
    const nlohmann::json report = RunForReport({"--seconds", "2", "--frame-time", "0.015625"});
    EXPECT_EQ(report["frames"], 128);
    EXPECT_EQ(report["seconds"], 2.0);
}

TEST_F(SimCommandTest, HelpGoesToStdout) {
    // Run adds --prefs and a path after --help, so help has to win even when other arguments
    // follow it.
    const CommandResult result = Run({"--help"});
    EXPECT_EQ(result.status, app::kExitOk);
    EXPECT_NE(result.out.find("usage: gruffwhisk-sim"), std::string::npos);
    EXPECT_EQ(result.err, "");
}

// One row of the failure table: the arguments, an optional script, and the status and message
// expected from them.
struct FailureCase {
    // Also becomes the suffix of the generated test name, so it must be unique in the table and
    // made of letters, digits or underscores.
    const char* name;
    std::vector<std::string> args;  // "@" is replaced by the test's own directory
    const char* inputText;          // written to @/input.txt when not null
    int status;
    // A piece of the error message, searched for anywhere in the line, so a row need not spell out
    // the temporary path.
    const char* fragment;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture to the table, so the parameterised body has the private directory and Run as
// well as its row.
class SimCommandFailureTest : public SimCommandTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(SimCommandFailureTest, OneLineOnStderrAndNoReport) {
    const FailureCase& c = GetParam();
    if (c.inputText != nullptr) WriteFile(dir_ / "input.txt", c.inputText);
    std::vector<std::string> args;
    // Taken by copy because the row is const and shared. Only the first "@" in an argument is
    // replaced: "@/none.txt" becomes the test directory followed by "/none.txt".
    for (std::string arg : c.args) {
        if (const auto at = arg.find('@'); at != std::string::npos) arg.replace(at, 1, dir_.string());
        args.push_back(arg);
    }
    // Added after the row's own arguments. In the MissingValue row --seed is therefore followed by
    // --report, and the command must still complain that the seed has no value.
    args.push_back("--report");
    args.push_back((dir_ / "report.json").string());

    const CommandResult result = Run(args);
    EXPECT_EQ(result.status, c.status);
    // rfind with position 0 can only match at the very start, so this is a test for the prefix.
    EXPECT_EQ(result.err.rfind("gruffwhisk-sim: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.fragment), std::string::npos) << result.err;
    // The first newline must also be the last character. For empty text both sides would be the
    // largest size value and compare equal; the prefix check above is what catches that case.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(fs::exists(dir_ / "report.json")) << "a failed run writes no report";
    EXPECT_FALSE(fs::exists(prefs_)) << "a run that fails at the start does not touch the store";
    // Matters for the row that passes this directory as the store: the command must refuse it and
    // leave it in place.
    EXPECT_TRUE(fs::is_directory(dir_)) << "nothing was moved aside";
}

INSTANTIATE_TEST_SUITE_P(
    Args, SimCommandFailureTest,
    testing::Values(
        FailureCase{"UnknownFlag", {"--fast"}, nullptr, app::kExitUsage, "unknown option \"--fast\""},
        FailureCase{"BadSeconds", {"--seconds", "lots"}, nullptr, app::kExitUsage, "\"lots\""},
        FailureCase{"MissingValue", {"--seed"}, nullptr, app::kExitUsage, "--seed needs a value"},
        FailureCase{"UnknownScene", {"--scene", "Nowhere"}, nullptr, app::kExitUsage, "no scene named \"Nowhere\""},
        FailureCase{"UnknownBuildIndex", {"--scene", "42"}, nullptr, app::kExitUsage, "build index 42"},
        FailureCase{"MissingInput", {"--input", "@/none.txt"}, nullptr, app::kExitRunFailed, "none.txt"},
        FailureCase{"InputIsADirectory", {"--input", "@"}, nullptr, app::kExitRunFailed, "directory"},
        FailureCase{"MalformedInput", {"--input", "@/input.txt"}, "0.5 press 1 1\n\n1 jump\n", app::kExitRunFailed,
                    "input.txt:3: unknown event \"jump\""},
        FailureCase{"DecreasingInput", {"--input", "@/input.txt"}, "2 back\n1 back\n", app::kExitRunFailed,
                    "input.txt:2:"},
        FailureCase{"PrefsIsADirectory", {"--prefs", "@"}, nullptr, app::kExitRunFailed, "is a directory"}),
    [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

TEST_F(SimCommandTest, UnwritableReportFailsBeforeTheRun) {
    // The folder "missing" is never created, so the report file cannot be opened.
    const fs::path report = dir_ / "missing" / "run.json";
    const CommandResult result = Run({"--report", report.string()});
    EXPECT_EQ(result.status, app::kExitRunFailed);
    EXPECT_NE(result.err.find(report.string()), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(prefs_)) << "the demo never ran to save the store";

    // A second way to be unwritable: the path exists but is a directory, and the message has to
    // say so.
    const CommandResult directory = Run({"--report", dir_.string()});
    EXPECT_EQ(directory.status, app::kExitRunFailed);
    EXPECT_NE(directory.err.find("directory"), std::string::npos) << directory.err;
}

// ---------------------------------------------------------------- the built-in flight and the summary

bool Says(const std::string& text, std::string_view words) { return text.find(words) != std::string::npos; }

TEST_F(SimCommandTest, TheBuiltInFlightReachesBossTimeAndTellsAPersonWhatHappened) {
    // Clears what earlier tests in the same process may have left, so the flight does not depend
    // on the order of the tests.
    gw::ResetProcessState();
    platform::Log::SetEcho(false);
    const fs::path reportFile = dir_ / "run.json";
    // The report goes to a file because the summary takes standard output, which leaves result.out
    // with the summary alone.
    const CommandResult result = Run({"--flight", "--summary", "--report", reportFile.string()});
    // Turned back on before the first ASSERT, since a fatal failure returns from the test at once
    // and would leave the echo off for the tests after it.
    platform::Log::SetEcho(true);
    ASSERT_EQ(result.status, app::kExitOk) << result.err;

    const std::string& summary = result.out;
    // The built-in flight sets its own length here, as no --seconds is given: 70 s at 60 frames a
    // second is 4200 frames.
    EXPECT_TRUE(Says(summary, "Stage 1 in Woods, after 70.0 s (4200 frames):")) << summary;
    EXPECT_TRUE(Says(summary, "the start circle was tapped: play started")) << summary;
    EXPECT_TRUE(Says(summary, "time slowed and the weapon screen opened")) << summary;
    EXPECT_TRUE(Says(summary, "the bomb was tapped, but there is no charge")) << summary;
    EXPECT_TRUE(Says(summary, "boss time: the strip called for the boss")) << summary;
    EXPECT_TRUE(Says(summary, "the boss was summoned")) << summary;
    EXPECT_TRUE(Says(summary, "plane lost 0 times")) << summary;
    EXPECT_TRUE(Says(summary, "is kept between runs")) << summary;

    // The JSON report still goes where it was asked, and the two agree.
    const nlohmann::json report = nlohmann::json::parse(ReadFile(reportFile), nullptr, false);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["frames"], 4200);
    EXPECT_TRUE(report["play"]["bossSummoned"].get<bool>());
    // Builds the expected phrase from the JSON figures, so the summary is checked against the
    // report and no fixed score is needed. A score of 10, 2 stars and 5 shots would read "score
    // 10, stars 2, 5 shots fired".
    const std::string figures = "score " + std::to_string(report["play"]["score"].get<int>()) + ", stars " +
                                std::to_string(report["play"]["stars"].get<int>()) + ", " +
                                std::to_string(report["play"]["shotsFired"].get<int>()) + " shots fired";
    EXPECT_TRUE(Says(summary, figures)) << figures << "\n" << summary;
}

TEST_F(SimCommandTest, TheSummaryOfARunOutsideAStageSaysSoAndWhetherTheStoreWasWritten) {
    WriteFile(dir_ / "touches.txt", "1.5 quit\n");
    const CommandResult result = Run({"--scene", "Demo", "--input", (dir_ / "touches.txt").string(), "--summary"});
    ASSERT_EQ(result.status, app::kExitOk) << result.err;
    EXPECT_TRUE(Says(result.out, "The run ended in Demo, outside a stage, after 1.5 s (90 frames).")) << result.out;
    EXPECT_TRUE(Says(result.out, "0.0 s  Demo came up")) << result.out;
    EXPECT_TRUE(Says(result.out, "1.5 s  the app was closed")) << result.out;
    EXPECT_TRUE(Says(result.out, "The run saved to the store " + prefs_)) << result.out;

    // Ends on its time limit with no quit, so nothing saves. The store file already exists from
    // the first run, which shows that the message is about this run and not about whether the file
    // is there.
    const CommandResult idle = Run({"--scene", "Demo", "--seconds", "0.5", "--summary"});
    ASSERT_EQ(idle.status, app::kExitOk) << idle.err;
    EXPECT_TRUE(Says(idle.out, "Nothing was saved to the store " + prefs_)) << idle.out;
}

// The example that holds the plane in a corner of stage 1 until its boss
// comes, on a fresh store and the runner's own seed.
TEST_F(SimCommandTest, TheBossTimeExampleReachesTheBossWithThePlaneUp) {
    gw::ResetProcessState();
    platform::Log::SetEcho(false);
    const std::string examples = std::string(GW_RESOURCE_DIR) + "/examples/";
    const fs::path reportFile = dir_ / "run.json";
    // A numeric --scene is taken as a build index; the failure table has 42 as one that does not
    // exist.
    const CommandResult result = Run({"--scene", "1", "--seconds", "60", "--input", examples + "reach-boss-time.txt",
                                      "--summary", "--report", reportFile.string()});
    platform::Log::SetEcho(true);
    ASSERT_EQ(result.status, app::kExitOk) << result.err;
    const std::string& summary = result.out;
    EXPECT_TRUE(Says(summary, "boss time: the strip called for the boss")) << summary;
    EXPECT_TRUE(Says(summary, "the boss was summoned")) << summary;
    EXPECT_TRUE(Says(summary, "plane lost 0 times")) << summary;
    const nlohmann::json report = nlohmann::json::parse(ReadFile(reportFile), nullptr, false);
    ASSERT_FALSE(report.is_discarded());
    // The same two moments are checked in the report as in the summary, so neither output can lose
    // them unnoticed.
    EXPECT_TRUE(report["play"]["bossTime"].get<bool>());
    EXPECT_TRUE(report["play"]["bossSummoned"].get<bool>());
}

// The example that flies stage 1 through its boss: the taunts, the turrets and
// laser guns, the main gun; then the clear saves the run and the next stage's
// scene comes up with play going on by itself.
TEST_F(SimCommandTest, TheStageTwoExampleBeatsThePlaneBossAndLandsOnStageTwo) {
    gw::ResetProcessState();
    platform::Log::SetEcho(false);
    const std::string examples = std::string(GW_RESOURCE_DIR) + "/examples/";
    // Starts from a prepared store in place of an empty one. It has to be copied before the run,
    // which reads and later rewrites the same path.
    fs::copy_file(examples + "reach-stage-2.json", prefs_, fs::copy_options::overwrite_existing);
    // Read now because the run overwrites this file; the checks at the end compare the two states.
    const nlohmann::json before = nlohmann::json::parse(ReadFile(prefs_), nullptr, false);
    const fs::path reportFile = dir_ / "run.json";
    const CommandResult result = Run({"--scene", "1", "--seconds", "110", "--input", examples + "reach-stage-2.txt",
                                      "--summary", "--report", reportFile.string()});
    platform::Log::SetEcho(true);
    ASSERT_EQ(result.status, app::kExitOk) << result.err;

    // In the order a player sees it.
    const std::string& summary = result.out;
    // Each search starts where the previous moment was found, so the moments must appear in this
    // order. Separate searches from the beginning would also accept a shuffled summary.
    std::size_t from = 0;
    for (const std::string_view moment :
         {"Woods came up (stage 1)", "the start circle was tapped: play started", "the boss was summoned",
          "the boss was beaten", "stage 1 cleared", "came up (stage 2)"}) {
        const std::size_t at = summary.find(moment, from);
        // Fatal, because a failed search gives npos, which is no use as the next starting point.
        ASSERT_NE(at, std::string::npos) << moment << "\n" << summary;
        from = at;
    }
    EXPECT_TRUE(Says(summary, "plane lost 0 times")) << summary;
    EXPECT_TRUE(Says(summary, "The run saved to the store " + prefs_)) << summary;

    const nlohmann::json report = nlohmann::json::parse(ReadFile(reportFile), nullptr, false);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["play"]["stage"], 2);
    ASSERT_EQ(report["scenes"].size(), 2u);
    EXPECT_EQ(report["scenes"][0]["name"], "Woods");
    EXPECT_NE(report["scenes"][1]["name"], "Woods") << "stage 2 is another land";
    EXPECT_TRUE(report["play"]["started"].get<bool>()) << "play goes on by itself";
    EXPECT_EQ(report["log"]["errors"], 0);

    // The clear wrote the store: the stars of the stage in the purse. Stage 1
    // is where the highest-stage record starts, so clearing it raises nothing.
    const nlohmann::json saved = nlohmann::json::parse(ReadFile(prefs_), nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
    // In the store file a value sits under "entries", then its name, then "value", while the
    // report lists preferences directly by name. A purse that does not decode gives -1, which the
    // check for 0 before the run and the check for more than 0 after it both reject.
    const auto starsIn = [](const nlohmann::json& store) {
        const std::optional<gw::Purse> purse =
            gw::DecodePurse(store["entries"]["Uzengije"]["value"].get<std::string>());
        return purse ? purse->stars : -1;
    };
    EXPECT_EQ(starsIn(before), 0);
    EXPECT_GT(starsIn(saved), 0);
    // Compares the whole stored entry, so a change to anything recorded with the value fails as
    // well.
    EXPECT_EQ(saved["entries"]["Sarma"], before["entries"]["Sarma"]);
    EXPECT_FALSE(saved["entries"].contains("MaxStage"));
}

// ---------------------------------------------------------------- the ad examples

// The events of one kind of ad ("Interstitial", "RewardedVideo") in the order
// the first network recorded them, without the questions and the loads it
// ignored; every one of them for `unitId`.
std::vector<std::string> AdEvents(const nlohmann::json& calls, const std::string& kind, const std::string& unitId) {
    std::vector<std::string> events;
    for (const auto& call : calls) {
        const std::string name = call["call"].get<std::string>();
        // The dot is part of the prefix, so the kind has to match the full first part of the call
        // name. IsLoaded is a question, and how often it is asked is not part of the sequence.
        if (!name.starts_with(kind + ".") || name == kind + ".IsLoaded") continue;
        // Calls that carry no result fall back to an empty string and are kept.
        if (call.value("result", std::string()).starts_with("ignored")) continue;
        // Does not stop the loop, so a wrong unit is reported along with the call's name and the
        // sequence is still collected.
        EXPECT_EQ(call["args"][0], unitId) << name;
        // Drops the kind and its dot: "RewardedVideo.Show" loses 14 characters and becomes "Show".
        events.push_back(name.substr(kind.size() + 1));
    }
    return events;
}

// One full round of a rewarded video. It ends with the load of the next one, so rounds can be
// chained after a single opening load.
const std::vector<std::string> kPaidVideo{"Show",          "OnAdOpening", "OnAdStarted", "OnAdRewarded",
                                          "OnAdCompleted", "OnAdClosed",  "LoadAd",      "OnAdLoaded"};
// The same round for an interstitial, which has no start, reward or completion events.
const std::vector<std::string> kShownInterstitial{"Show", "OnAdOpening", "OnAdClosed", "LoadAd", "OnAdLoaded"};

// Appends next to its own copy of first the given number of times; zero times returns first
// unchanged. Two opening events and five rounds of the eight in kPaidVideo make 42.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& next, int times = 1) {
    for (int i = 0; i < times; ++i) first.insert(first.end(), next.begin(), next.end());
    return first;
}

// The second network came up once, with the game's id.
void ExpectVideoNetworkInitialisedOnce(const nlohmann::json& video) {
    EXPECT_EQ(video["gameId"], "gruffwhisk-video");
    EXPECT_EQ(video["initialized"], "yes");
    std::vector<std::string> starts;
    for (const auto& call : video["calls"]) {
        // Further Initialize calls may be recorded, but just one may have the result that means it
        // began the start-up.
        if (call["call"] == "VideoAds.Initialize" && call["result"] == "initializing") {
            starts.push_back(call["args"][0].get<std::string>());
        }
    }
    EXPECT_EQ(starts, std::vector<std::string>{"gruffwhisk-video"});
    EXPECT_EQ(CallsNamed(video["calls"], "VideoAds.Initialized"), std::vector<std::string>{"gruffwhisk-video"});
}

// Each example runs as in a new process: the ad kit's statics are the
// process's, and an earlier test's engine is gone.
class AdExampleTest : public SimCommandTest {
protected:
    // Runs one bundled script with the log echo off and returns its report. The checks inside
    // RunForReport are non-fatal, so control comes back here and the echo is switched on again
    // even when the run failed.
    nlohmann::json RunExample(const char* scene, const char* seconds, const char* file) {
        gw::ResetProcessState();
        platform::Log::SetEcho(false);
        const std::string input = (fs::path(GW_RESOURCE_DIR) / "examples" / file).string();
        nlohmann::json report = RunForReport({"--scene", scene, "--seconds", seconds, "--input", input});
        platform::Log::SetEcho(true);
        return report;
    }
};

TEST_F(AdExampleTest, TheFreeStarsExamplePaysAVideoAndTheBackKeyShowsInterstitials) {
    const nlohmann::json report = RunExample("MainScene", "8", "free-stars-video-and-back.txt");
    EXPECT_EQ(report["log"], (nlohmann::json{{"errors", 0}, {"warnings", 0}}));
    const nlohmann::json& network = report["ads"]["network"];
    // One load when the service starts, then one paid round, which already includes loading the
    // next video.
    EXPECT_EQ(AdEvents(network["calls"], "RewardedVideo", "gruffwhisk-rewarded-video"),
              Then({"LoadAd", "OnAdLoaded"}, kPaidVideo));
    EXPECT_EQ(AdEvents(network["calls"], "Interstitial", "gruffwhisk-interstitial"),
              Then({"Create", "LoadAd", "OnAdLoaded"}, kShownInterstitial, 2));
    ExpectVideoNetworkInitialisedOnce(report["ads"]["video"]);
    EXPECT_EQ(report["preferences"]["privacy"], 1);
    // Fatal, since the next line reads the value as a string and would throw on another type.
    ASSERT_TRUE(report["preferences"]["Uzengije"].is_string());
    EXPECT_EQ(gw::DecodePurse(report["preferences"]["Uzengije"].get<std::string>())->stars, 500);
    EXPECT_EQ(report["phone"]["toasts"], nlohmann::json::array());
}

TEST_F(AdExampleTest, TheKeepPlayingExamplePaysAVideoAndLeavesThroughAnInterstitial) {
    const nlohmann::json report = RunExample("1", "64", "keep-playing-video.txt");
    EXPECT_EQ(report["log"], (nlohmann::json{{"errors", 0}, {"warnings", 0}}));
    ASSERT_EQ(report["scenes"].size(), 2u);
    EXPECT_EQ(report["scenes"][1]["name"], "MainScene");
    // Panel names in the order the report lists them, compared as a whole so that an unexpected
    // panel fails too.
    std::vector<std::string> panels;
    for (const auto& panel : report["panels"]) panels.push_back(panel["name"].get<std::string>());
    EXPECT_EQ(panels, (std::vector<std::string>{"EmptyMenu", "KeepPlayingPopUp", "InRunDisplay", "GameOverPopUp",
                                                "MainMenu"}));

    // One video paid the way on; the back key's interstitial came before the
    // main scene, whose own ad service went without asking for anything.
    const nlohmann::json& network = report["ads"]["network"];
    EXPECT_EQ(AdEvents(network["calls"], "RewardedVideo", "gruffwhisk-rewarded-video"),
              Then({"LoadAd", "OnAdLoaded"}, kPaidVideo));
    EXPECT_EQ(AdEvents(network["calls"], "Interstitial", "gruffwhisk-interstitial"),
              Then({"Create", "LoadAd", "OnAdLoaded"}, kShownInterstitial));
    // Scene times are in seconds and ad calls carry a frame number, so the time is converted at 60
    // frames a second: 2.0 s would be frame 120.
    const double mainSceneFrame = report["scenes"][1]["time"].get<double>() * 60.0;
    for (const auto& call : network["calls"]) {
        // The loop would pass if no interstitial had been shown, but the sequence above already
        // requires exactly one.
        if (call["call"] == "Interstitial.Show") {
            EXPECT_LT(call["frame"].get<double>(), mainSceneFrame);
        }
    }
    ExpectVideoNetworkInitialisedOnce(report["ads"]["video"]);
}

TEST_F(AdExampleTest, TheAdKitExamplePaysEachWidgetAndBothNetworksVideos) {
    const nlohmann::json report = RunExample("AdKit", "10", "ad-kit.txt");
    EXPECT_EQ(report["log"], (nlohmann::json{{"errors", 0}, {"warnings", 0}}));
    // Two for the consumable, one each for the one-shot caller, the lock and
    // the test panel's second-network video; the panel's first-network video pays no one.
    EXPECT_EQ(report["phone"]["toasts"], nlohmann::json(std::vector<std::string>(5, "Rewarded Ad Showed Give Reward")));
    EXPECT_EQ(report["preferences"]["AdKitLock"], 1);

    const nlohmann::json& network = report["ads"]["network"];
    EXPECT_EQ(AdEvents(network["calls"], "RewardedVideo", "gruffwhisk-rewarded-video"),
              Then({"LoadAd", "OnAdLoaded"}, kPaidVideo, 5));
    // The service's interstitial, then the test panel's own: asked for by its
    // first press and shown by its second.
    EXPECT_EQ(AdEvents(network["calls"], "Interstitial", "gruffwhisk-interstitial"),
              (std::vector<std::string>{"Create", "LoadAd", "OnAdLoaded", "Create", "LoadAd", "OnAdLoaded", "Show",
                                        "OnAdOpening", "OnAdClosed"}));

    const nlohmann::json& video = report["ads"]["video"];
    ExpectVideoNetworkInitialisedOnce(video);
    std::vector<std::string> shown;
    for (const auto& call : video["calls"]) {
        // Start-up calls were checked just above, so they are left out and the list holds the
        // placement's own events.
        if (call["call"] == "VideoAds.Initialize" || call["call"] == "VideoAds.Initialized") continue;
        // Joins the call name, its first argument and its result. A call without a result leaves a
        // trailing space, which is why the expected PlacementReady lines end in one.
        shown.push_back(call["call"].get<std::string>() + " " + call["args"][0].get<std::string>() + " " +
                        call.value("result", std::string()));
    }
    // The placement reports ready before it is asked about and shown, and again after the video
    // has finished.
    EXPECT_EQ(shown, (std::vector<std::string>{"VideoAds.PlacementReady rewardedVideo ",
                                               "VideoAds.IsReady rewardedVideo true",
                                               "VideoAds.Show rewardedVideo showing",
                                               "VideoAds.ShowResult rewardedVideo Finished",
                                               "VideoAds.PlacementReady rewardedVideo "}));
}

}  // namespace
