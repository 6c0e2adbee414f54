/*
 * Builds two separate rating pieces on the canvas. The star prompt is a Rate object with a sliding
 * child that holds the window, the stars and the refusal button, whose presses go to the Rate
 * component on the parent. The second piece builds no panel but points RateUsSelection at the one
 * the main menu has already made.
 */
#include "content/main/RatePanels.h"

#include <array>
#include <string>

#include "content/canvas/Layout.h"
#include "content/canvas/Panels.h"
#include "content/main/MainMenu.h"
#include "content/main/MenuPieces.h"
#include "meta/Rate.h"
#include "meta/RateUsSelection.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace content {

using namespace platform;

namespace {

constexpr const char* kRate = "Rate";
constexpr const char* kRateUsSelection = "RateUsSelection";
constexpr const char* kStarsHolder = "RateStarsHolder/StarsHolder";
constexpr const char* kStarButtons = "RateStarsHolder/StarButtons";
// With stars 150 wide this leaves 20 units between neighbours.
constexpr float kStarSpacing = 170.0f;
constexpr float kStarSize = 150.0f;
constexpr float kStarsY = 0.0f;

constexpr std::array<Placement, 4> kPromptLayout{{
    Centred("Window", 0.0f, 0.0f, 960.0f, 900.0f),
    Centred("Question", 0.0f, 250.0f, 860.0f, 150.0f),
    Centred("RateStarsHolder", 0.0f, kStarsY, 900.0f, kStarSize),
    Centred("ButtonNoThanks", 0.0f, -280.0f, 420.0f, 140.0f),
}};

// Makes a grey button and a lit star for each rating, in two separate holders below
// RateStarsHolder.
void BuildStars(Transform& prompt, GameObject& rate) {
    for (int star = 1; star <= gw::Rate::kStars; ++star) {
        // Star 3 is the middle of five, so star 1 lands at -340, star 3 at 0 and star 5 at 340.
        const float x = kStarSpacing * static_cast<float>(star - 3);
        const std::string button = std::string(kStarButtons) + "/Rate" + std::to_string(star);
        // The star's number, counted from 1, is passed to RateClicked as its argument.
        AddButton(prompt, button, rate, "Rate", "RateClicked", star).GetComponent<Image>()->sprite = "ButtonGray";
        Lay(prompt, Centred(button, x, 0.0f, kStarSize, kStarSize));
        // Drawn over its button, lit once chosen.
        const std::string lit = std::string(kStarsHolder) + "/Star" + std::to_string(star);
        Image& image = AddImage(prompt, lit, "Star");
        image.raycastTarget = false;
        image.SetEnabled(false);
        Lay(prompt, Centred(lit, x, 0.0f, kStarSize, kStarSize));
    }
}

void BuildPrompt(GameObject& canvas) {
    GameObject& rate = AddPath(canvas.transform(), kRate);
    rate.AddComponent<gw::Rate>();
    // The component's object stays still while this child slides, so the window and buttons belong
    // below the child.
    Transform& prompt = AddRewardPanelHolder(rate.transform(), "AnimationHolder").transform();
    AddImage(prompt, "Window", "Window");
    Caption(prompt, "Question", "Enjoying Gruffwhisk? Rate it!");
    BuildStars(prompt, rate);
    AddButton(prompt, "ButtonNoThanks", rate, "Rate", "NoThanks");
    Caption(prompt, "ButtonNoThanks/Label", "No, thanks");
    Lay(prompt, kPromptLayout);
}

// The panel is the main menu's own rate-us panel, which its back key opens too.
void BuildRateUsSelection(GameObject& canvas) {
    // The component is added before the lookup, so it exists even when the panel is not found.
    auto& rateUsSelection = AddPath(canvas.transform(), kRateUsSelection).AddComponent<gw::RateUsSelection>();
    Transform* panel = canvas.transform().Find(kRateUsPanel);
    // Reached when the main menu's panels have not been built yet: the error is logged, RateusObj
    // is left unassigned and the scene goes on building.
    if (panel == nullptr) {
        platform::Log::Error("the rate-us selection has no \"" + std::string(kRateUsPanel) + "\" to show");
        return;
    }
    rateUsSelection.RateusObj = &panel->gameObject();
}

}  // namespace

void BuildRatePanels(GameObject& canvas) {
    BuildPrompt(canvas);
    BuildRateUsSelection(canvas);
}

}  // namespace content
