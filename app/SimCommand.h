#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRunFailed = 1;  // a file could not be read or written, or the input is malformed
inline constexpr int kExitUsage = 2;      // the command line is wrong

// The whole of gruffwhisk-sim: `args` without the program name. The report
// with "--report -" and the --help text go to `out`; problems go to `err`,
// one line each. Never throws.
int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace app
