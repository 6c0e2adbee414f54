/*
 * Holds a ready-made input script as text and turns it into events with ParseInputScript, so it
 * must keep that parser's rules, such as times that never decrease.
 */
#include "app/BuiltInFlight.h"

#include <variant>

namespace app {

std::string_view BuiltInFlightScript() {
    // The last move, at 6.5, has no release after it, so the finger stays down from then on.
    return "# The start circle, at the centre of the circle.\n"
           "0.5 press 540 660\n"
           "0.55 release\n"
           "# Hold low in the view and steer right, left and back.\n"
           "1.0 press 540 300\n"
           "1.5 move 700 320\n"
           "2.5 move 380 360\n"
           "3.5 move 540 300\n"
           "# Lift the finger: time slows and the weapon screen opens.\n"
           "4.5 release\n"
           "# Tap the bomb's target on the right edge.\n"
           "5.0 press 1005 450\n"
           "5.05 release\n"
           "# Hold again to go back to full speed, and stay low, right of the middle,\n"
           "# where the waves of stage 1 with seed 0 do not bring the plane down.\n"
           "6.0 press 540 300\n"
           "6.5 move 840 240\n";
}

std::vector<InputEvent> BuiltInFlight() {
    auto parsed = ParseInputScript(BuiltInFlightScript());
    // The script is ours and a test keeps it well formed.
    if (auto* events = std::get_if<std::vector<InputEvent>>(&parsed)) return std::move(*events);
    // Reached only if the text stops parsing; the flight then has no events at all.
    return {};
}

}  // namespace app
