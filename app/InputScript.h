#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/DateTime.h"

namespace app {

// What a line of an input script asks the device to do.
enum class InputKind { Press, Move, Release, Back, Pause, Resume, Quit, Click, Clock };

// One line of an input script. `x` and `y` are screen pixels and only mean
// something for Press and Move; `line` is where it came from, for messages.
struct InputEvent {
    double time = 0.0;  // device seconds since the start of the run
    InputKind kind = InputKind::Press;
    float x = 0.0f;
    float y = 0.0f;
    int line = 0;
    // For Click: the button's path from the scene root ("Canvas/MainMenu/ButtonSettings").
    std::string path{};
    // For Clock: the phone's clock is set to it and runs on from there.
    platform::DateTime clock{};

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

struct InputScriptError {
    int line = 0;  // 1-based
    std::string message;
};

// Parses a whole script: one event per line, `#` starts a comment, blank lines
// are skipped:
//   <seconds> press <x> <y> | move <x> <y> | release | back | pause | resume | quit
//             | click <path>
//             | clock <date and time>   (the phone's default form, "7/1/2026 9:00:00 AM")
// A click presses at the centre of the button at <path> on the frame of its
// time and lifts on the next; which button that is, is settled when it plays.
// Strict on purpose, since a script that is quietly misread replays a different
// run: the first bad line is the error.
std::variant<std::vector<InputEvent>, InputScriptError> ParseInputScript(std::string_view text);

// "press", "move", ...: the word the script uses for `kind`.
std::string_view InputKindName(InputKind kind);

}  // namespace app
