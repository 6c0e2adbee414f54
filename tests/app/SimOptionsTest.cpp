/*
 * Hands argument lists to ParseSimOptions and checks which side of its result comes back, the
 * options or the error. One table pairs accepted lists with the complete options they should give,
 * the other pairs refused lists with a piece of the message. Expected options start from a default
 * SimOptions and change just what a case names, so a flag that disturbs another compared field
 * fails as well. A last test searches the usage text for flag names.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/SimOptions.h"

namespace {

using app::ParseSimOptions;
using app::SimOptions;
using app::SimOptionsError;

std::variant<SimOptions, SimOptionsError> Parse(const std::vector<std::string_view>& args) {
    return ParseSimOptions(args);
}

// Takes a plain function pointer, so the lambdas in the table must capture nothing. What a lambda
// leaves alone keeps the value a default SimOptions has.
SimOptions With(void (*change)(SimOptions&)) {
    SimOptions options;
    change(options);
    return options;
}

struct GoodArgs {
    const char* name;
    // The views do not own their text. The tables fill them from string literals, which live as
    // long as the program, so the stored parameters stay valid when the tests run later.
    std::vector<std::string_view> args;
    SimOptions expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const GoodArgs& c, std::ostream* os) { *os << c.name; }

class SimOptionsGoodTest : public testing::TestWithParam<GoodArgs> {};

TEST_P(SimOptionsGoodTest, Parses) {
    const auto parsed = Parse(GetParam().args);
    // FAIL() returns from the test, so the std::get below is reached only when the variant holds
    // options and cannot throw.
    if (const auto* error = std::get_if<SimOptionsError>(&parsed)) FAIL() << error->message;
    EXPECT_EQ(std::get<SimOptions>(parsed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Args, SimOptionsGoodTest,
    testing::Values(
        GoodArgs{"NoneGivesTheDefaults", {}, With([](SimOptions& o) {
                     // Writes the defaults out, 10 seconds at 60 frames a second, although With
                     // would supply them anyway. The other cases follow a changed default
                     // silently; this one fails.
                     o.seconds = 10.0;
                     o.frameTime = 1.0 / 60.0;
                 })},
        GoodArgs{"SceneByName", {"--scene", "Demo"}, With([](SimOptions& o) { o.scene = "Demo"; })},
        GoodArgs{"SceneAfterEquals", {"--scene=2"}, With([](SimOptions& o) { o.scene = "2"; })},
        GoodArgs{"Seconds", {"--seconds", "2.5"}, With([](SimOptions& o) { o.seconds = 2.5; })},
        GoodArgs{"ZeroSeconds", {"--seconds", "0"}, With([](SimOptions& o) { o.seconds = 0.0; })},
        GoodArgs{"LargestSeed", {"--seed", "18446744073709551615"},
                 With([](SimOptions& o) { o.seed = std::numeric_limits<std::uint64_t>::max(); })},
        GoodArgs{"Files", {"--input", "touches.txt", "--prefs", "p.json", "--report", "run.json"},
                 With([](SimOptions& o) {
                     o.inputFile = "touches.txt";
                     o.prefsFile = "p.json";
                     o.report = "run.json";
                 })},
        GoodArgs{"ReportToStdout", {"--report", "-"}, With([](SimOptions& o) { o.report = "-"; })},
        GoodArgs{"FrameTime", {"--frame-time", "0.015625"}, With([](SimOptions& o) { o.frameTime = 0.015625; })},
        GoodArgs{"LongestRun", {"--seconds", "1e9", "--frame-time", "1"}, With([](SimOptions& o) {
                     // 1e9 seconds at 1 second a frame is 1e9 frames and is accepted. The refused
                     // TooManyFrames case has the same seconds at 0.5, so 2e9 frames: the limit is
                     // on the frame count, not on the seconds.
                     o.seconds = 1e9;
                     o.frameTime = 1.0;
                 })},
        GoodArgs{"AnyOrder", {"--seed", "7", "--scene", "Demo", "--seconds", "1"}, With([](SimOptions& o) {
                     o.seed = 7;
                     o.scene = "Demo";
                     o.seconds = 1.0;
                 })},
        GoodArgs{"FlightStartsOnStageOneForItsLength", {"--flight"}, With([](SimOptions& o) {
                     // On its own, --flight also moves the start scene to "1" and the length to 70
                     // seconds instead of the usual 10.
                     o.flight = true;
                     o.scene = "1";
                     o.seconds = 70.0;
                 })},
        GoodArgs{"FlightElsewhereAndShorter", {"--seconds", "5", "--flight", "--scene", "Ice"},
                 With([](SimOptions& o) {
                     // --seconds stands before --flight and --scene after it, and both keep their
                     // given values. What --flight brings along fills in just the options that
                     // were not given, whatever the order.
                     o.flight = true;
                     o.scene = "Ice";
                     o.seconds = 5.0;
                 })},
        GoodArgs{"SummaryWithAReportFile", {"--summary", "--report", "run.json"}, With([](SimOptions& o) {
                     // A summary goes together with a report written to a file. With "-" as the
                     // report the pair is refused, because both would use stdout.
                     o.summary = true;
                     o.report = "run.json";
                 })},
        GoodArgs{"ClockInThePhonesForm", {"--clock", "6/30/2026 9:00:00 PM"},
                 With([](SimOptions& o) { o.clock = platform::DateTime{2026, 6, 30, 21, 0, 0}; })},
        GoodArgs{"Help", {"--help"}, With([](SimOptions& o) { o.help = true; })},
        GoodArgs{"ShortHelp", {"-h"}, With([](SimOptions& o) { o.help = true; })},
        GoodArgs{"HelpStopsTheParse", {"--seed", "3", "--help", "--bogus"}, With([](SimOptions& o) {
                     // The seed read before --help is kept, and the unknown --bogus after it
                     // raises no error. In the opposite order, as in ErrorBeforeHelp, the error
                     // wins.
                     o.seed = 3;
                     o.help = true;
                 })}),
    [](const testing::TestParamInfo<GoodArgs>& param) { return param.param.name; });

struct BadArgs {
    const char* name;
    std::vector<std::string_view> args;
    // A part of the message that must appear, usually the flag or the quoted value. The wording
    // around it may change without breaking the case.
    std::string fragment;
};

void PrintTo(const BadArgs& c, std::ostream* os) { *os << c.name; }

class SimOptionsBadTest : public testing::TestWithParam<BadArgs> {};

TEST_P(SimOptionsBadTest, SaysWhatIsWrong) {
    const auto parsed = Parse(GetParam().args);
    const auto* error = std::get_if<SimOptionsError>(&parsed);
    // Ends the test when the parse succeeded, since the next line reads through the pointer.
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->message.find(GetParam().fragment), std::string::npos) << error->message;
}

// Some cases sit right at a border. 18446744073709551616 is one more than the largest 64-bit seed,
// which the good table accepts, and 1e400 is beyond the largest double, about 1.8e308. A following
// "--seed" counts as a missing value for --report, whereas "-1" is taken as a value and refused
// for its range or form. Repeats are found across both spellings, "--seed=1" and "--seed 2".
INSTANTIATE_TEST_SUITE_P(
    Args, SimOptionsBadTest,
    testing::Values(
        BadArgs{"UnknownFlag", {"--speed", "2"}, "unknown option \"--speed\""},
        BadArgs{"UnknownFlagWithValue", {"--speed=2"}, "unknown option \"--speed\""},
        BadArgs{"SingleDash", {"-seconds", "2"}, "unexpected argument \"-seconds\""},
        BadArgs{"Positional", {"Demo"}, "unexpected argument \"Demo\""},
        BadArgs{"MissingValueAtEnd", {"--seconds"}, "--seconds needs a value"},
        BadArgs{"FlagTakenForValue", {"--report", "--seed", "3"}, "--report needs a value"},
        BadArgs{"EmptyValue", {"--scene="}, "--scene needs a value"},
        BadArgs{"GivenTwice", {"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        BadArgs{"GivenTwiceMixedForms", {"--seed=1", "--seed", "2"}, "--seed is given twice"},
        BadArgs{"SecondsNotANumber", {"--seconds", "ten"}, "\"ten\""},
        BadArgs{"SecondsWithUnit", {"--seconds", "10s"}, "\"10s\""},
        BadArgs{"NegativeSeconds", {"--seconds", "-1"}, "0 or more"},
        BadArgs{"NaNSeconds", {"--seconds", "nan"}, "\"nan\""},
        BadArgs{"InfiniteSeconds", {"--seconds", "inf"}, "\"inf\""},
        BadArgs{"SecondsOutOfRange", {"--seconds", "1e400"}, "\"1e400\""},
        BadArgs{"TooManyFrames", {"--seconds", "1e9", "--frame-time", "0.5"}, "frames"},
        BadArgs{"NegativeSeed", {"--seed", "-1"}, "\"-1\""},
        BadArgs{"SignedSeed", {"--seed", "+1"}, "\"+1\""},
        BadArgs{"FractionalSeed", {"--seed", "1.5"}, "\"1.5\""},
        BadArgs{"HexSeed", {"--seed", "0x10"}, "\"0x10\""},
        BadArgs{"SeedPastRange", {"--seed", "18446744073709551616"}, "\"18446744073709551616\""},
        BadArgs{"ZeroFrameTime", {"--frame-time", "0"}, "above 0"},
        BadArgs{"NegativeFrameTime", {"--frame-time", "-0.1"}, "above 0"},
        BadArgs{"LongFrameTime", {"--frame-time", "1.5"}, "at most 1"},
        BadArgs{"ErrorBeforeHelp", {"--bogus", "--help"}, "unknown option"},
        BadArgs{"FlightAndInput", {"--flight", "--input", "touches.txt"}, "cannot take --input"},
        BadArgs{"FlightWithAValue", {"--flight=2"}, "--flight takes no value"},
        BadArgs{"SummaryTwice", {"--summary", "--summary"}, "--summary is given twice"},
        BadArgs{"SummaryAndReportOnStdout", {"--summary", "--report", "-"}, "both write to stdout"},
        BadArgs{"ClockUnreadable", {"--clock", "June 30"}, "--clock needs a date and time such as \"6/30/2026 9:00:00 PM\", not \"June 30\""}),
    [](const testing::TestParamInfo<BadArgs>& param) { return param.param.name; });

TEST(SimOptionsUsageTest, NamesEveryFlag) {
    const std::string usage = app::SimUsage();
    // The list is kept by hand, so a flag is looked for here once it has been added to it.
    for (const char* flag : {"--scene", "--seconds", "--seed", "--input", "--prefs", "--report", "--frame-time",
                             "--clock", "--help"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
