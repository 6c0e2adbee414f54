#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The whole of gruffwhisk, the game in a window (see --help): `args` without
// the program name. The report with "--report -" and the --help text go to
// `out`; problems go to `err`, one line each. Never throws.
int RunGameCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The addresses the window may hand to the desktop's link handler: one a
// line in the text file, '#' starting a comment. None when it cannot be read.
std::vector<std::string> ReadLinkAddresses(const std::filesystem::path& file);

// The configured addresses' file, under the game's resources.
std::filesystem::path LinkAddressesFile();

}  // namespace app
