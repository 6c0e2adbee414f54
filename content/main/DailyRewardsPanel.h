#pragma once

namespace platform {
class GameObject;
}

namespace content {

// The daily-reward panel over the main menu, on "Canvas/DailyRewardHolder"
// with its `DailyRewards`: six day holders, the star counter, the sixth day's
// prize with the five reference icons it copies from, and the collect button.
// It waits below the screen until a day is reached.
void BuildDailyRewardsPanel(platform::GameObject& canvas);

}  // namespace content
