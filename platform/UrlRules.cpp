/*
 * Reads the scheme before the first "://" of an address and checks the whole against ASCII rules
 * and a caller's list, independent of the locale.
 */
#include "platform/UrlRules.h"

#include <algorithm>

namespace platform {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string UrlScheme(std::string_view url) {
    const std::size_t end = url.find("://");
    if (end == std::string_view::npos || end == 0) return {};
    const std::string_view scheme = url.substr(0, end);
    if (!IsAsciiLetter(scheme.front())) return {};
    std::string lower;
    lower.reserve(scheme.size());
    for (const char c : scheme) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return {};
        lower.push_back(ToLower(c));
    }
    return lower;
}

bool IsCleanUrl(std::string_view url, std::span<const std::string> allowedSchemes) {
    // Bytes above 0x7f fail whether char is signed or not: as negative values they lie below the
    // space, as positive ones above the upper bound.
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < '\x7f'; });
    if (!printable) return false;
    const std::string scheme = UrlScheme(url);
    if (scheme.empty() || url.size() == scheme.size() + 3) return false;
    return std::find(allowedSchemes.begin(), allowedSchemes.end(), scheme) != allowedSchemes.end();
}

}  // namespace platform

