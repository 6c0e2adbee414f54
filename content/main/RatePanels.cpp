#include "content/main/RatePanels.h"

#include <array>
#include <string>

#include "content/canvas/Layout.h"
#include "content/canvas/Panels.h"
#include "content/main/MenuPieces.h"
#include "meta/Rate.h"
#include "meta/RateUsSelection.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace content {

using namespace platform;

namespace {

constexpr const char* kRate = "Rate";
constexpr const char* kRateUs = "RateUs";
constexpr const char* kRateUsSelection = "RateUsSelection";
constexpr const char* kStarsHolder = "RateStarsHolder/StarsHolder";
constexpr const char* kStarButtons = "RateStarsHolder/StarButtons";
constexpr float kStarSpacing = 170.0f;
constexpr float kStarSize = 150.0f;
constexpr float kStarsY = 0.0f;

constexpr std::array<Placement, 4> kPromptLayout{{
    Centred("Window", 0.0f, 0.0f, 960.0f, 900.0f),
    Centred("Question", 0.0f, 250.0f, 860.0f, 150.0f),
    Centred("RateStarsHolder", 0.0f, kStarsY, 900.0f, kStarSize),
    Centred("ButtonNoThanks", 0.0f, -280.0f, 420.0f, 140.0f),
}};
constexpr std::array<Placement, 5> kRateUsLayout{{
    Fill("Veil"),
    Centred("Window", 0.0f, 0.0f, 900.0f, 700.0f),
    Centred("Question", 0.0f, 180.0f, 800.0f, 150.0f),
    Centred("ButtonRate", 0.0f, -60.0f, 420.0f, 140.0f),
    Centred("ButtonLater", 0.0f, -230.0f, 420.0f, 140.0f),
}};

void BuildStars(Transform& prompt, GameObject& rate) {
    for (int star = 1; star <= gw::Rate::kStars; ++star) {
        const float x = kStarSpacing * static_cast<float>(star - 3);
        const std::string button = std::string(kStarButtons) + "/Rate" + std::to_string(star);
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
    Transform& prompt = AddRewardPanelHolder(rate.transform(), "AnimationHolder").transform();
    AddImage(prompt, "Window", "Window");
    Caption(prompt, "Question", "Enjoying Gruffwhisk? Rate it!");
    BuildStars(prompt, rate);
    AddButton(prompt, "ButtonNoThanks", rate, "Rate", "NoThanks");
    Caption(prompt, "ButtonNoThanks/Label", "No, thanks");
    Lay(prompt, kPromptLayout);
}

void BuildRateUs(GameObject& canvas) {
    GameObject& selection = AddPath(canvas.transform(), kRateUsSelection);
    auto& rateUsSelection = selection.AddComponent<gw::RateUsSelection>();
    GameObject& panel = AddPath(canvas.transform(), kRateUs);
    Transform& at = panel.transform();
    AddImage(at, "Veil", "Veil");
    AddImage(at, "Window", "Window");
    Caption(at, "Question", "Do you like Gruffwhisk? Rate us!");
    AddButton(at, "ButtonRate", selection, "RateUsSelection", "Rate");
    Caption(at, "ButtonRate/Label", "Rate");
    AddButton(at, "ButtonLater", selection, "RateUsSelection", "Later");
    Caption(at, "ButtonLater/Label", "Later");
    Lay(at, kRateUsLayout);
    panel.SetActive(false);
    rateUsSelection.RateusObj = &panel;
}

}  // namespace

void BuildRatePanels(GameObject& canvas) {
    BuildPrompt(canvas);
    BuildRateUs(canvas);
}

}  // namespace content
