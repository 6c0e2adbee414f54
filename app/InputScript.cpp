/*
 * Turns the text of an input script into a list of timed events, or into one error that names the
 * line at fault. ParseInputScript cuts the text into lines, drops comments and hands each line's
 * fields to a LineParser, along with the time of the event before so that order can be checked.
 * LineParser looks the event word up in kKinds, and the row it finds decides which values must
 * follow.
 */
#include "app/InputScript.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace app {

namespace {

// What must follow the event word. Parse returns early for None, DateAndTime and Path and treats
// whatever is left as a position, so a new value here needs a branch of its own there.
enum class Values { None, Position, Path, DateAndTime };

struct KindWord {
    std::string_view word;
    InputKind kind;
    Values values;
};

// Read in both directions: word to row when parsing, kind to word in InputKindName. The
// unknown-event message in Parse spells the words out by hand, so a new row has to be added there
// too.
constexpr std::array<KindWord, 9> kKinds{{
    {"press", InputKind::Press, Values::Position},
    {"move", InputKind::Move, Values::Position},
    {"release", InputKind::Release, Values::None},
    {"back", InputKind::Back, Values::None},
    {"pause", InputKind::Pause, Values::None},
    {"resume", InputKind::Resume, Values::None},
    {"quit", InputKind::Quit, Values::None},
    {"click", InputKind::Click, Values::Path},
    {"clock", InputKind::Clock, Values::DateAndTime},
}};

const KindWord* FindKind(std::string_view word) {
    for (const KindWord& entry : kKinds) {
        if (entry.word == word) return &entry;
    }
    return nullptr;
}

// The carriage return counts as blank, so lines that end in CR LF read the same as those that end
// in LF.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// A field as it appears in a message; a runaway token is cut short.
std::string Quoted(std::string_view field) {
    constexpr std::size_t kLongest = 40;
    if (field.size() > kLongest) return "\"" + std::string(field.substr(0, kLongest)) + "...\"";
    return "\"" + std::string(field) + "\"";
}

// The whole field must be the number: "1.5x" and "" are not numbers.
std::optional<double> ParseNumber(std::string_view field) {
    double value = 0.0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // Overflow is an error too: 1e999 does not fit a double and is refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Parses one line that is already split. There must be at least one field, since Parse reads the
// first unchecked, and the fields are views into the script text, which has to outlive the parser.
class LineParser {
public:
    LineParser(int line, std::vector<std::string_view> fields) : line_(line), fields_(std::move(fields)) {}

    std::variant<InputEvent, InputScriptError> Parse(double earliest, std::string_view earliestText) const {
        const std::optional<double> time = ParseNumber(fields_[0]);
        if (!time) return Error("the time " + Quoted(fields_[0]) + " is not a number");
        // from_chars accepts inf and nan, so they get past ParseNumber and are stopped here; a nan
        // would also slip through both comparisons below.
        if (!std::isfinite(*time)) return Error("the time must be a finite number, not " + Quoted(fields_[0]));
        if (*time < 0.0) return Error("the time must not be negative, found " + Quoted(fields_[0]));
        // Equal times pass, so several events can share one moment: after 1.0, another 1.0 is fine
        // and 0.9 is refused.
        if (*time < earliest) {
            return Error("the time " + Quoted(fields_[0]) + " is earlier than the line before (" +
                         std::string(earliestText) + "); times must never decrease");
        }
        if (fields_.size() < 2) return Error("an event is missing after the time");

        const KindWord* kind = FindKind(fields_[1]);
        if (kind == nullptr) {
            return Error("unknown event " + Quoted(fields_[1]) +
                         "; expected press, move, release, back, pause, resume, quit, click or clock");
        }
        InputEvent event;
        event.time = *time;
        event.kind = kind->kind;
        event.line = line_;
        const std::string word(kind->word);
        if (kind->values == Values::None) {
            // Extra fields are refused, not ignored: "4.5 release 7" fails and quotes the 7.
            if (fields_.size() > 2) return Error(word + " takes no values, found " + Quoted(fields_[2]));
            return event;
        }
        if (kind->values == Values::DateAndTime) return ClockEvent(std::move(event));
        if (kind->values == Values::Path) {
            if (fields_.size() < 3) return Error(word + " needs the path of a button");
            if (fields_.size() > 3) return Error(word + " takes only a path, found " + Quoted(fields_[3]));
            event.path = std::string(fields_[2]);
            return event;
        }
        if (fields_.size() < 4) return Error(word + " needs x and y");
        if (fields_.size() > 4) return Error(word + " takes only x and y, found " + Quoted(fields_[4]));
        auto x = Coordinate("x", fields_[2]);
        if (auto* error = std::get_if<InputScriptError>(&x)) return *error;
        auto y = Coordinate("y", fields_[3]);
        if (auto* error = std::get_if<InputScriptError>(&y)) return *error;
        event.x = std::get<float>(x);
        event.y = std::get<float>(y);
        return event;
    }

private:
    // The rest of the line is the date and time, its fields joined by single spaces.
    std::variant<InputEvent, InputScriptError> ClockEvent(InputEvent event) const {
        if (fields_.size() < 3) return Error("clock needs a date and time, such as 7/1/2026 9:00:00 AM");
        std::string text(fields_[2]);
        for (std::size_t i = 3; i < fields_.size(); ++i) text += " " + std::string(fields_[i]);
        const std::optional<platform::DateTime> clock = platform::DateTime::Parse(text);
        if (!clock) {
            return Error("the clock " + Quoted(text) + " is not a date and time such as 7/1/2026 9:00:00 AM");
        }
        event.clock = *clock;
        return event;
    }

    std::variant<float, InputScriptError> Coordinate(const char* axis, std::string_view field) const {
        const std::string name(axis);
        const std::optional<double> value = ParseNumber(field);
        if (!value) return Error(name + " " + Quoted(field) + " is not a number");
        // The engine keeps positions as floats: a value past the float range would turn infinite there.
        if (!std::isfinite(*value) || std::abs(*value) > std::numeric_limits<float>::max()) {
            return Error(name + " must be a finite number, not " + Quoted(field));
        }
        return static_cast<float>(*value);
    }

    InputScriptError Error(std::string message) const { return {line_, std::move(message)}; }

    int line_;
    std::vector<std::string_view> fields_;
};

}  // namespace

std::variant<std::vector<InputEvent>, InputScriptError> ParseInputScript(std::string_view text) {
    std::vector<InputEvent> events;
    // Starting at zero means the first event cannot fail the order check, as negative times are
    // refused before it; the empty earliestText is therefore never quoted.
    double earliest = 0.0;
    std::string_view earliestText;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t stop = newline == std::string_view::npos ? text.size() : newline;
        std::string_view line = text.substr(start, stop - start);
        // Steps over the newline. On a last line without one, start lands past the size, which
        // ends the loop.
        start = stop + 1;
        ++lineNumber;

        // Cuts at the first # wherever it stands, even inside a click path, so a path that holds
        // one cannot be written.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> fields = Fields(line);
        if (fields.empty()) continue;

        // Taken before the fields are moved away; the view points into text, so it stays valid.
        const std::string_view timeText = fields[0];
        auto parsed = LineParser(lineNumber, std::move(fields)).Parse(earliest, earliestText);
        if (auto* error = std::get_if<InputScriptError>(&parsed)) return std::move(*error);
        events.push_back(std::get<InputEvent>(parsed));
        earliest = events.back().time;
        earliestText = timeText;
    }
    return events;
}

std::string_view InputKindName(InputKind kind) {
    for (const KindWord& entry : kKinds) {
        if (entry.kind == kind) return entry.word;
    }
    // Each InputKind has a row in the table, so only a kind added without one gets here.
    return "?";
}

}  // namespace app
