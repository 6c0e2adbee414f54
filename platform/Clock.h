#pragma once

#include "platform/DateTime.h"

namespace platform {

// The device's local date and time. It reads the system clock unless a time
// has been set; a set time then runs on with device time (unscaled frame
// time, fed in by the engine every frame), so a test can start the game on a
// chosen evening and watch midnight pass.
class Clock {
public:
    // The system's local time, or the set time plus the device time advanced since.
    DateTime Now() const;

    // Pins the clock to `now`; from here on it moves only through Advance.
    void Set(DateTime now);
    // Back to the system clock.
    void Unset();
    bool IsSet() const { return pinned_; }

    // Device seconds since the last frame; only a set clock uses them.
    // Negative or non-finite amounts are ignored: device time only runs forward.
    void Advance(double seconds);

private:
    bool pinned_ = false;
    DateTime base_;
    // Kept as a fraction so frame times sum to whole seconds.
    double elapsed_ = 0.0;
};

}  // namespace platform
