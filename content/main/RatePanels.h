#pragma once

namespace platform {
class GameObject;
}

namespace content {

// The rating prompts over the main menu: the five-star prompt "Rate" (its
// first child slides in and out, with the five stars and their buttons and a
// refusal) and "RateUsSelection", which shows the main menu's rate-us panel
// by its count of main-scene starts; that panel must be built first.
void BuildRatePanels(platform::GameObject& canvas);

}  // namespace content
