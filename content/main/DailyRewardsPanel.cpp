/*
 * Builds the daily-reward panel as a tree of named objects under the canvas.
 * BuildDailyRewardsPanel attaches DailyRewards to a holder, fills the panel, has BuildDay add one
 * cell per day, and places the rest from a layout table. Names tie the pieces together: the table
 * and the button find their objects by path or name, so objects are created first and placed
 * afterwards. The current day and the prize are not decided here; cells start grey and clips wait
 * to be played.
 */
#include "content/main/DailyRewardsPanel.h"

#include <array>
#include <string>

#include "content/canvas/Layout.h"
#include "content/canvas/Panels.h"
#include "content/main/MenuPieces.h"
#include "meta/DailyRewardRules.h"
#include "meta/DailyRewards.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace content {

using namespace platform;
using gw::DailyRewards;

namespace {

constexpr const char* kHolder = "DailyRewardHolder";
constexpr const char* kDayClip = "DailyRewardDay";
constexpr const char* kCollectClip = "PowerUpCollect";
constexpr const char* kCollectButton = "ButtonCollect";
// A day not yet reached is greyed; marking it turns its picture white.
constexpr Color kDayWaiting{0.45f, 0.45f, 0.45f, 1.0f};

// Days 1 to 6 in two rows of three.
constexpr float kDayColumn = 300.0f;
// Indexed by (day - 1) / 3. With two entries, a day above 6 would read past the end.
constexpr std::array<float, 2> kDayRowY{380.0f, 60.0f};
constexpr float kDaySize = 260.0f;

// The sixth day's prizes, by reward code: the prize takes the picture of the
// one drawn.
struct Reference {
    const char* name;
    const char* sprite;
};
// The object names come from DailyRewards itself, so the icons keep the names it declares; only
// the sprites are chosen here.
constexpr std::array<Reference, 5> kReferences{{
    {DailyRewards::kReferences[0], "Star"},
    {DailyRewards::kReferences[1], "WeaponBlades"},
    {DailyRewards::kReferences[2], "WeaponBomb"},
    {DailyRewards::kReferences[3], "WeaponLaser"},
    {DailyRewards::kReferences[4], "WeaponTesla"},
}};

constexpr std::array<Placement, 5> kPanelLayout{{
    Centred("Window", 0.0f, 0.0f, 1000.0f, 1500.0f),
    FromTop(DailyRewards::kStarsCounter, 0.0f, 260.0f, 500.0f, 110.0f),
    Centred("PowerUpCollect", 0.0f, -260.0f, 240.0f, 240.0f),
    Centred(DailyRewards::kSixDayCountText, 0.0f, -420.0f, 400.0f, 90.0f),
    Centred(kCollectButton, 0.0f, -560.0f, 460.0f, 150.0f),
}};

// The zero-based index gives the cell: its remainder by 3 picks the column, its quotient the row.
// Day 5 has index 4, so x is 300 * (1 - 1) = 0 and y is 60; day 1 lands at x -300, y 380.
void BuildDay(Transform& panel, int day) {
    const std::string holderName = DailyRewards::kDayPrefix + std::to_string(day) + "Holder";
    const int index = day - 1;
    // The outer object carries the grid position and the inner one the clip, so swelling does not
    // disturb the cell's place.
    Transform& holder = AddPath(panel, holderName + "/AnimationHolder").transform();
    Lay(panel, Centred(holderName, kDayColumn * static_cast<float>(index % 3 - 1),
                       kDayRowY[static_cast<std::size_t>(index / 3)], kDaySize, kDaySize));
    auto& swell = holder.gameObject().AddComponent<Animation>();
    swell.playAutomatically = false;
    swell.SetClip(Swell(kDayClip));
    Image& image = AddImage(holder, "DailyRewardImage", "Star");
    image.color = kDayWaiting;
    image.raycastTarget = false;
    Caption(holder, "DayText", "Day " + std::to_string(day));
    // The sixth day's charge count; the other days say their stars.
    Caption(holder, "RewardText", std::to_string(gw::kDailyRewardAmount[static_cast<std::size_t>(day)]));
}

}  // namespace

void BuildDailyRewardsPanel(GameObject& canvas) {
    GameObject& holder = AddPath(canvas.transform(), kHolder);
    // The component sits on this holder and not on the panel, which is why the collect button
    // below is given the holder as its target.
    holder.AddComponent<DailyRewards>();
    Transform& panel = AddRewardPanelHolder(canvas.transform(), DailyRewards::kPanel).transform();

    AddImage(panel, "Window", "Window");
    for (int day = 1; day <= gw::kSixthCycleDay; ++day) BuildDay(panel, day);
    AddLabel(panel, DailyRewards::kStarsCounter, "0");
    AddLabel(panel, DailyRewards::kSixDayCountText);

    Transform& prize = AddPath(panel, DailyRewards::kPowerUpCollect).transform();
    auto& collected = prize.gameObject().AddComponent<Animation>();
    collected.playAutomatically = false;
    collected.SetClip(Swell(kCollectClip));
    AddImage(prize, DailyRewards::kPowerUp, "Star").raycastTarget = false;
    // Present for their pictures only: never drawn, never touched.
    for (const Reference& reference : kReferences) {
        // Only the image component is switched off. The object stays active and keeps its sprite
        // to copy from.
        Image& icon = AddImage(panel, reference.name, reference.sprite);
        icon.raycastTarget = false;
        icon.SetEnabled(false);
    }
    AddButton(panel, kCollectButton, holder, "DailyRewards", "Collect");
    Caption(panel, std::string(kCollectButton) + "/Label", "Collect");
    Lay(panel, kPanelLayout);
}

}  // namespace content
