#pragma once

#include <string_view>
#include <vector>

#include "app/InputScript.h"

namespace app {

// The runner's own flight on a stage scene, for a first look without writing
// an input script: it taps the start circle, steers, lifts the finger for the
// weapon screen and taps the bomb's target there, then holds the plane low in
// the view until boss time and the boss's summons, about 53 s in.
inline constexpr std::string_view kBuiltInFlightScene = "1";
inline constexpr double kBuiltInFlightSeconds = 70.0;

// The flight as an input script, in the format of --input files.
std::string_view BuiltInFlightScript();
std::vector<InputEvent> BuiltInFlight();

}  // namespace app
