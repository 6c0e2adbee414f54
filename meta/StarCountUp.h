#pragma once

#include <optional>
#include <string_view>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class Text;
}

namespace gw {

// A star counter rising to a new balance in ten steps, one every 0.07 s.
struct StarCountUp {
    static constexpr int kSteps = 10;
    static constexpr float kStepSeconds = 0.07f;

    int current = 0;
    int target = 0;
    int step = 0;

    // From the number the counter shows; nullopt when it shows no number.
    static std::optional<StarCountUp> From(std::string_view shown, int amount);
    // One step: true once the target is reached (never passed: the last step
    // stops on it, and a step of 0 reaches it at once).
    bool Advance();
    bool done() const { return current >= target || step <= 0; }
};

// Counts `counter` up by `amount` and ends; it ends at once when the counter
// shows no number or is gone. The caller pays first and puts the balance in
// the counter once this ends.
platform::Routine CountUpStars(platform::Ref<platform::Text> counter, int amount);

// The hangar button's badge count, asked anew of the main scene's hangar
// ("Canvas/ShopMenu"); kept as it was, with a warning, when there is none.
void RecountShopBadge();

}  // namespace gw
