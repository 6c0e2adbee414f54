/*
 * Checks the input script parser with two tables: texts that must give an exact list of events,
 * and texts that must give an error with a line and a message. The parser returns a variant that
 * holds either the events or one error, so each test asks which it got before reading it. The name
 * of a row becomes the name of its test, so names must be unique within a table and made of
 * letters and digits.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/InputScript.h"

namespace {

using app::InputEvent;
using app::InputKind;
using app::InputScriptError;
using app::ParseInputScript;

struct GoodScript {
    const char* name;
    std::string text;
    std::vector<InputEvent> events;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const GoodScript& c, std::ostream* os) { *os << c.name; }

class InputScriptGoodTest : public testing::TestWithParam<GoodScript> {};

TEST_P(InputScriptGoodTest, ParsesEveryEvent) {
    const auto parsed = ParseInputScript(GetParam().text);
    // The pointer is null when the variant holds events. FAIL leaves the test, so the std::get
    // below is reached only when it cannot throw.
    if (const auto* error = std::get_if<InputScriptError>(&parsed)) {
        FAIL() << "line " << error->line << ": " << error->message;
    }
    // Vector equality needs the same length, the same order and equal events, so a surplus event
    // fails as surely as a wrong one.
    EXPECT_EQ(std::get<std::vector<InputEvent>>(parsed), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptGoodTest,
    testing::Values(
        GoodScript{"Empty", "", {}},
        GoodScript{"OnlyCommentsAndBlanks", "# nothing\n\n   \n\t# more\n", {}},
        GoodScript{"Press", "0.5 press 540 300", {{0.5, InputKind::Press, 540.0f, 300.0f, 1}}},
        GoodScript{"Move", "1 move -3.5 1e3\n", {{1.0, InputKind::Move, -3.5f, 1000.0f, 1}}},
        GoodScript{"EveryKindWithoutPosition",
                   "0 release\n1 back\n2 pause\n3 resume\n4 quit\n",
                   {{0.0, InputKind::Release, 0, 0, 1},
                    {1.0, InputKind::Back, 0, 0, 2},
                    {2.0, InputKind::Pause, 0, 0, 3},
                    {3.0, InputKind::Resume, 0, 0, 4},
                    {4.0, InputKind::Quit, 0, 0, 5}}},
        GoodScript{"LineNumbersCountSkippedLines",
                   "# hold near the bottom centre\n\n0.5 press 540 300\n# drift\n1.0 move 700 320\n",
                   {{0.5, InputKind::Press, 540.0f, 300.0f, 3}, {1.0, InputKind::Move, 700.0f, 320.0f, 5}}},
        GoodScript{"TrailingCommentAndTabs", "\t2.0\trelease\t# lift\n", {{2.0, InputKind::Release, 0, 0, 1}}},
        GoodScript{"CommentRightAfterValue", "2 back#now", {{2.0, InputKind::Back, 0, 0, 1}}},
        GoodScript{"WindowsLineEnds", "1 press 2 3\r\n2 release\r\n",
                   {{1.0, InputKind::Press, 2.0f, 3.0f, 1}, {2.0, InputKind::Release, 0, 0, 2}}},
        GoodScript{"EqualTimesKeepTheirOrder", "1 press 2 3\n1 release\n",
                   {{1.0, InputKind::Press, 2.0f, 3.0f, 1}, {1.0, InputKind::Release, 0, 0, 2}}},
        GoodScript{"NoFinalNewline", "3 quit", {{3.0, InputKind::Quit, 0, 0, 1}}},
        GoodScript{"NumberForms", ".25 press 1. -0\n", {{0.25, InputKind::Press, 1.0f, 0.0f, 1}}},
        GoodScript{"ClickByPath", "2 click Canvas/MainMenu/ButtonSettings # open them",
                   {{2.0, InputKind::Click, 0, 0, 1, "Canvas/MainMenu/ButtonSettings"}}},
        GoodScript{"ClockInThePhonesForm", "2 clock 7/1/2026  9:00:00 AM # the next morning\n",
                   {{2.0, InputKind::Clock, 0, 0, 1, "", {2026, 7, 1, 9, 0, 0}}}},
        GoodScript{"ClockSetBack", "1 clock 6/30/2026 11:59:00 PM\n2 clock 1/5/2025\n",
                   {{1.0, InputKind::Clock, 0, 0, 1, "", {2026, 6, 30, 23, 59, 0}},
                    {2.0, InputKind::Clock, 0, 0, 2, "", {2025, 1, 5, 0, 0, 0}}}}),
    [](const testing::TestParamInfo<GoodScript>& param) { return param.param.name; });

// The fragment is only a part of the message, so wording around it can change without touching the
// rows.
struct BadScript {
    const char* name;
    std::string text;
    // Counted from 1, with comments and blank lines included.
    int line;
    std::string fragment;  // a part of the message that names the problem
};

void PrintTo(const BadScript& c, std::ostream* os) { *os << c.name; }

class InputScriptBadTest : public testing::TestWithParam<BadScript> {};

TEST_P(InputScriptBadTest, NamesTheLineAndTheProblem) {
    const auto parsed = ParseInputScript(GetParam().text);
    const auto* error = std::get_if<InputScriptError>(&parsed);
    // ASSERT ends the test when the script was accepted, since the checks below read through the
    // pointer.
    ASSERT_NE(error, nullptr) << "no error for: " << GetParam().text;
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_NE(error->message.find(GetParam().fragment), std::string::npos) << error->message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadTest,
    testing::Values(
        BadScript{"UnknownVerb", "1 jump", 1, "unknown event \"jump\""},
        BadScript{"VerbsAreLowerCase", "1 Press 2 3", 1, "unknown event \"Press\""},
        BadScript{"VerbFirst", "press 1 2 3", 1, "time \"press\" is not a number"},
        BadScript{"TimeOnly", "1", 1, "missing"},
        BadScript{"PressWithoutY", "1 press 2", 1, "press needs x and y"},
        BadScript{"MoveWithoutPosition", "1 move", 1, "move needs x and y"},
        BadScript{"PressWithExtra", "1 press 2 3 4", 1, "found \"4\""},
        BadScript{"ReleaseWithValue", "1 release 3", 1, "release takes no values"},
        BadScript{"QuitWithValue", "1 quit now", 1, "quit takes no values"},
        BadScript{"ClickWithoutPath", "1 click", 1, "click needs the path of a button"},
        BadScript{"ClickWithTwoPaths", "1 click Canvas/A Canvas/B", 1, "takes only a path, found \"Canvas/B\""},
        BadScript{"TimeNotANumber", "soon back", 1, "\"soon\" is not a number"},
        BadScript{"TimeWithUnit", "1s back", 1, "\"1s\" is not a number"},
        BadScript{"XNotANumber", "1 press a 2", 1, "x \"a\" is not a number"},
        BadScript{"YNotANumber", "1 press 2 3px", 1, "y \"3px\" is not a number"},
        BadScript{"NegativeTime", "-1 back", 1, "negative"},
        BadScript{"NaNTime", "nan back", 1, "finite"},
        BadScript{"InfiniteTime", "inf back", 1, "finite"},
        BadScript{"TimeOutOfRange", "1e400 back", 1, "not a number"},
        BadScript{"InfiniteX", "1 press inf 2", 1, "x must be a finite number"},
        BadScript{"NaNY", "1 move 1 nan", 1, "y must be a finite number"},
        BadScript{"YBeyondFloat", "1 move 1 1e39", 1, "y must be a finite number"},
        BadScript{"DecreasingTime", "2 back\n1 back", 2, "earlier than the line before (2)"},
        BadScript{"DecreasingAfterComments", "2 back\n# note\n\n1.5 back", 4, "earlier"},
        BadScript{"FirstBadLineWins", "0 press 1 1\n1 jump\n2 fly", 2, "\"jump\""},
        BadScript{"LongTokenIsCut", "1 " + std::string(500, 'z'), 1, "...\""},
        BadScript{"ClockWithoutTime", "1 clock", 1, "clock needs a date and time"},
        BadScript{"ClockUnreadable", "1 clock tomorrow at nine", 1, "the clock \"tomorrow at nine\" is not a date"},
        BadScript{"ClockOutOfRange", "1 clock 2/30/2026 9:00:00 AM", 1, "\"2/30/2026 9:00:00 AM\""}),
    [](const testing::TestParamInfo<BadScript>& param) { return param.param.name; });

}  // namespace
