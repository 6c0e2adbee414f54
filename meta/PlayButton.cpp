/*
 * Turns the recorded highest stage into a usable map and begins runs from it. Start opens the
 * laid-out entries, adds further ones when the record goes past them, then sizes and scrolls the
 * list; the button handlers open or close the panel or start a run. Both kinds of run start share
 * runStarting_, so once one is under way the other is ignored. A new run is prepared and delayed
 * in LoadScene, while a paid one is handed to StartPaidRun. Where a scene object is not found, the
 * step that needs it is skipped.
 */
#include "meta/PlayButton.h"

#include <algorithm>
#include <string>

#include "ads/AdsManager.h"
#include "core/sound/SoundManager.h"
#include "core/stage/StageRules.h"
#include "meta/CheckpointRun.h"
#include "meta/RunStartRules.h"
#include "meta/Shop.h"
#include "meta/StartSceneFromCheckpoint.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace gw {

using platform::GameObject;

namespace {

platform::Preferences& Prefs() { return platform::Engine::Current().preferences(); }

platform::Transform* Checkpoints() {
    GameObject* checkpoints = GameObject::Find(kCheckpoints);
    return checkpoints != nullptr ? &checkpoints->transform() : nullptr;
}

// In a map entry child 0 holds the label and child 1 the price. An entry with fewer children gives
// null.
platform::Text* TextOf(platform::Transform& entry, int child) {
    if (child >= entry.childCount()) return nullptr;
    return entry.GetChild(child).gameObject().GetComponent<platform::Text>();
}

void PlayPanelClip(const char* clip) {
    GameObject* panel = GameObject::Find(PlayButton::kPanel);
    if (auto* animation = panel != nullptr ? panel->GetComponent<platform::Animation>() : nullptr) {
        animation->Play(clip);
    }
}

}  // namespace

void PlayButton::Methods(platform::MethodTable<PlayButton>& table) {
    table.Add("PlayButtonPressed", &PlayButton::PlayButtonPressed)
        .Add("CloseCheckpointMenu", &PlayButton::CloseCheckpointMenu)
        .Add("StartLoadingScreenAnimation", &PlayButton::StartLoadingScreenAnimation)
        .Add("ContinueFromStage", &PlayButton::ContinueFromStage)
        .Add("DisableCheckpointButtons", &PlayButton::DisableCheckpointButtons)
        .Add("SetContentHeight", &PlayButton::SetContentHeight);
}

// ---------------------------------------------------------------- map set-up

void PlayButton::Start() {
    // Comes first because currentMaxStage decides below which entries open and whether more are
    // added.
    ReadHighestStage();

    GameObject* money = GameObject::Find(kCheckpointStarsText);
    moneyText = money != nullptr ? money->GetComponent<platform::Text>() : nullptr;
    if (platform::Text* text = moneyText.Get()) text->text = std::to_string(Shop::stars);

    platform::Transform* checkpoints = Checkpoints();
    if (checkpoints != nullptr) {
        // Hiding has to come before the opening loops: OpenEntry shows the price again, so only
        // entries that stay closed keep it hidden. Entry 0 is left alone.
        for (int i = 1; i <= kHiddenPriceEntries && i < checkpoints->childCount(); ++i) {
            platform::Transform& entry = checkpoints->GetChild(i);
            if (entry.childCount() > 1) entry.GetChild(1).gameObject().SetActive(false);
        }
    }

    // Indexes run one behind stages, so a record of m opens indexes 1 to m - 1. A record of 4
    // opens 1, 2 and 3, and a record of 1 opens nothing.
    const int m = currentMaxStage;
    if (m > kLaidOutStages) {
        for (int i = 1; i < kLaidOutStages; ++i) OpenEntry(i);
        const int last = std::min(m, kHighestMapStage);
        // A record of 26 adds one entry at -2550. A record of 28 adds stages 26, 27 and 28 at
        // -2650, -2750 and -2850.
        if (last == kLaidOutStages + 1) {
            AddEntry(kLaidOutStages + 1, kLoneEntryY);
        } else {
            for (int s = kLaidOutStages + 1; s <= last; ++s) {
                AddEntry(s, kFirstAddedEntryY - kAddedEntryStep * static_cast<float>(s - (kLaidOutStages + 1)));
            }
        }
        // Has to follow the additions, since the height is worked out from the number of children.
        SetContentHeight();
        const float from = scrollRect.Get() != nullptr ? scrollRect->verticalNormalizedPosition() : 0.0f;
        StartRoutine(MoveTowardsTarget(kOpeningScrollTime, from, kOpeningScrollTarget));
    } else {
        for (int i = 1; i < m; ++i) OpenEntry(i);
    }

    numberOfPlays = Prefs().GetInt(kNumOfPlaysKey, 0);
}

void PlayButton::ReadHighestStage() {
    platform::Preferences& prefs = Prefs();
    // With no record yet, stage 1 is written and saved at once, so later visits take the other
    // path.
    if (!prefs.HasKey(kMaxStageKey)) {
        currentMaxStage = 1;
        WriteHighestStage(prefs, 1);
        prefs.Save();
        return;
    }
    // Shadows that do not agree leave the stored keys as they are.
    currentMaxStage = RecordedHighestStage(prefs);
}

void PlayButton::OpenEntry(int index) {
    platform::Transform* checkpoints = Checkpoints();
    if (checkpoints == nullptr || index >= checkpoints->childCount()) return;
    platform::Transform& entry = checkpoints->GetChild(index);
    GameObject& object = entry.gameObject();
    if (auto* button = object.GetComponent<platform::Button>()) button->interactable = true;
    if (auto* image = object.GetComponent<platform::Image>()) image->color = platform::Color::white();
    if (entry.childCount() > 1) entry.GetChild(1).gameObject().SetActive(true);
    if (platform::Text* label = TextOf(entry, 0)) label->color = platform::Color::white();
    if (entry.childCount() > 2) entry.GetChild(2).gameObject().SetActive(false);
    // Index 3 at the default start price of 200 shows 600, which is what CheckpointPrice gives for
    // stage 4.
    if (platform::Text* price = TextOf(entry, 1)) price->text = std::to_string(index * checkpointStartPrice);
}

// Adds nothing when the list or the template is missing. The copy gets its own name, place, label
// and price, and its component must be told the stage because the template serves them all.
void PlayButton::AddEntry(int stage, float y) {
    platform::Transform* checkpoints = Checkpoints();
    const platform::Ref<GameObject> original = platform::Resources::Load(kCheckpointTemplate);
    if (checkpoints == nullptr || original.Get() == nullptr) return;
    GameObject& entry = platform::Instantiate(*original, checkpoints);
    entry.name = kEntryName + std::to_string(stage);
    entry.transform().SetLocalPosition({kAddedEntryX, y, 0.0f});
    if (platform::Text* label = TextOf(entry.transform(), 0)) label->text = kStageLabel + std::to_string(stage);
    if (platform::Text* price = TextOf(entry.transform(), 1)) {
        // Carries on the laid-out prices without a jump: stage 26 costs 5000, that is 25 × 200,
        // and stage 28 costs 5400.
        price->text = std::to_string(kFirstAddedPrice + kCheckpointPricePerStage * (stage - (kLaidOutStages + 1)));
    }
    if (auto* start = entry.GetComponent<StartSceneFromCheckpoint>()) start->startingStage = stage;
}

void PlayButton::SetContentHeight() {
    platform::GridLayoutGroup* grid = gridLayout.Get();
    platform::RectTransform* content = scrollContent.Get();
    if (grid == nullptr || content == nullptr) return;
    const float n = static_cast<float>(grid->transform().childCount());
    // There is one gap fewer than there are entries. With cells 80 high and gaps of 20, 30 entries
    // need 2400 + 580 + 50 = 3030.
    const float height = grid->cellSize.y * n + grid->spacing.y * (n - 1.0f) + kContentMargin;
    auto* gridRect = grid->gameObject().GetComponent<platform::RectTransform>();
    // The content takes the grid's width, or keeps its own when the grid has no rectangle.
    const float width = gridRect != nullptr ? gridRect->sizeDelta.x : content->sizeDelta.x;
    content->sizeDelta = {width, height};
}

platform::Routine PlayButton::MoveTowardsTarget(float time, float from, float target) {
    float fraction = 0.0f;
    while (true) {
        fraction += platform::Time::deltaTime() / time;
        if (platform::ScrollRect* scroll = scrollRect.Get()) {
            scroll->SetVerticalNormalizedPosition(from + (target - from) * std::min(fraction, 1.0f));
        }
        if (fraction >= 1.0f) co_return;
        co_await platform::NextFrame{};
    }
}

// ---------------------------------------------------------------- checkpoint panel

void PlayButton::PlayButtonPressed() {
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    // The panel opens whether or not there is an ads manager.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
    GameObject* stars = GameObject::Find(kPanelStarsText);
    if (auto* text = stars != nullptr ? stars->GetComponent<platform::Text>() : nullptr) {
        text->text = std::to_string(Shop::stars);
    }
    PlayPanelClip(kPanelArrival);
}

void PlayButton::CloseCheckpointMenu() {
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    PlayPanelClip(kPanelDeparture);
}

void PlayButton::DisableCheckpointButtons() { gw::DisableCheckpointButtons(); }

// ---------------------------------------------------------------- run starts

void PlayButton::StartLoadingScreenAnimation() {
    if (runStarting_) return;
    // Set before the routine starts, so a second press during the delay cannot count another play
    // or load the scene twice.
    runStarting_ = true;
    DisableCheckpointButtons();
    StartRoutine(LoadScene());
    PlayLoadingCurtain();
}

platform::Routine PlayButton::LoadScene() {
    platform::Preferences& prefs = Prefs();
    // The quit time and the play count are written without saving, so the one save below covers
    // both. It comes before the wait and so does not depend on the scene change.
    WriteQuitTime(prefs);
    numberOfPlays = CountPlay(prefs, numberOfPlays);
    prefs.Save();
    SoundManager::Call(&SoundManager::Play_DoorClosing);
    // The run state must be in place before the scene loads after the delay.
    ResetRunFor(RunStart{});
    SoundManager::Call(&SoundManager::Stop_MenuMusic);
    co_await platform::Seconds{kSceneLoadDelay};
    platform::SceneManager::LoadScene(kNewRunScene);
}

void PlayButton::ContinueFromStage(int startingStage) {
    if (runStarting_) return;
    // Reads moneyText at the time of the call, not now, so the paid run gets whatever the
    // reference then holds.
    ShownStars shown = [this] { return moneyText.Get(); };
    // A false result leaves the flag clear, and the player can still choose another checkpoint or
    // a new run.
    runStarting_ = StartPaidRun(*this, MapRunStart(startingStage), numberOfPlays, std::move(shown), minimalLevel);
}

}  // namespace gw
