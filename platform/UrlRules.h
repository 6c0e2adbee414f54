#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

// The scheme of an address written "scheme://rest", lower-cased; empty when the
// address has no such scheme or the scheme is not well formed.
std::string UrlScheme(std::string_view url);

// Whether `url` may be handed to the system: every byte printable ASCII (no
// spaces, no control characters, nothing left un-escaped), the form
// "scheme://rest" with something after "://", and a scheme among
// `allowedSchemes` (lower case; the address's scheme is compared ignoring case).
bool IsCleanUrl(std::string_view url, std::span<const std::string> allowedSchemes);

}  // namespace platform
