#pragma once

namespace platform {
class GameObject;
}

namespace content {

// The rating prompts over the main menu: the five-star prompt "Rate" (its
// first child slides in and out, with the five stars and their buttons and a
// refusal) and the rate-us panel "RateUs", switched off, that
// "RateUsSelection" shows by its count of main-scene starts.
void BuildRatePanels(platform::GameObject& canvas);

}  // namespace content
