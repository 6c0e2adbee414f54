#pragma once

// Names for the cases of parameterised tests. A case is named after what it
// is, never after its place in the list or the bytes of its value, so a name
// reads in the test list and stays the same from build to build.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace test_names {

// A test name from any text: letters and digits are kept, a minus sign before
// a digit becomes "minus", and every other run of characters one '_'.
inline std::string Identifier(std::string_view text) {
    std::string name;
    bool gap = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool minus = c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (std::isalnum(c) == 0 && !minus) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '_';
        gap = false;
        if (minus) {
            name += "minus";
        } else {
            name += static_cast<char>(c);
        }
    }
    return name.empty() ? std::string("empty") : name;
}

// A test name for a text whose punctuation matters (a record field, a line
// of input): the signs are spelled out, so "+5", " 5" and "5" get names of
// their own.
inline std::string Spelled(std::string_view text) {
    if (text.empty()) return "empty";
    std::string words;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0) {
            words += c;
            continue;
        }
        switch (c) {
            case '-': words += " minus "; break;
            case '+': words += " plus "; break;
            case ' ': words += " space "; break;
            case '\t': words += " tab "; break;
            case '.': words += " point "; break;
            case '#': words += " hash "; break;
            case ',': words += " comma "; break;
            case '/': words += " slash "; break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                words += " x";
                words += kHex[u >> 4];
                words += kHex[u & 15];
                words += ' ';
            }
        }
    }
    return Identifier(words);
}

// Names a case after its printed form: give the parameter type a PrintTo
// (or operator<<) that says what the case is.
struct FromPrinted {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& info) const {
        return Identifier(testing::PrintToString(info.param));
    }
};

// Names a case after its `name` field.
struct FromName {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& info) const {
        return Identifier(info.param.name);
    }
};

}  // namespace test_names
