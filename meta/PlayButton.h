#pragma once

#include "core/ProcessState.h"
#include "core/stage/StageBag.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform

namespace gw {

struct PlayButtonStatics {
    // The checkpoint bag: the stage scenes a checkpoint run draws from, from
    // the map or from any checkpoint button. Unfilled until the first draw.
    StageBag levels{};
    int minimalLevel = StageBag::kFirstFillFrom;
};

// The stage map of "MainScene", from which every run begins. It opens the
// checkpoints up to the highest stage cleared (and adds entries beyond 25
// from "CheckpointX"), opens and closes the checkpoint panel with an
// interstitial on the way in, starts a new run at stage 1 in scene 1, and
// starts paid checkpoint runs in a scene drawn from its bag.
class PlayButton : public platform::Behaviour {
    inline static ProcessStatics<PlayButtonStatics> statics_{"PlayButton"};

public:
    static constexpr const char* kCheckpointTemplate = "CheckpointX";
    static constexpr const char* kPanel = "CheckpointHolder/AnimationHolder";
    static constexpr const char* kPanelStarsText =
        "CheckpointHolder/AnimationHolder/StarsCheckpoint/AnimationHolder/StarsNumber/StarsNumberCheckpointText";
    static constexpr const char* kPanelArrival = "DailyRewardArrival";
    static constexpr const char* kPanelDeparture = "DailyRewardDeparting";
    static constexpr const char* kEntryName = "Checkpoint";
    static constexpr const char* kStageLabel = "STAGE ";
    static constexpr int kNewRunScene = 1;
    // Where the added entries go: one alone at -2550, or from -2650 down in
    // steps of 100 when more follow.
    static constexpr float kAddedEntryX = 284.0f;
    static constexpr float kLoneEntryY = -2550.0f;
    static constexpr float kFirstAddedEntryY = -2650.0f;
    static constexpr float kAddedEntryStep = 100.0f;
    static constexpr int kFirstAddedPrice = 5000;
    static constexpr float kContentMargin = 50.0f;
    static constexpr float kOpeningScrollTime = 0.2f;
    // Past the end of the list on purpose: the scroll view stops at its top.
    static constexpr float kOpeningScrollTarget = 1000.0f;
    // Entries 1 to 5 come up without their price.
    static constexpr int kHiddenPriceEntries = 5;

    static constexpr StageBag& levels = statics_.values.levels;
    static constexpr int& minimalLevel = statics_.values.minimalLevel;
    static void ResetStatics() { statics_.Reset(); }

    // Scene values.
    platform::Ref<platform::GridLayoutGroup> gridLayout;
    platform::Ref<platform::RectTransform> scrollContent;
    platform::Ref<platform::ScrollRect> scrollRect;
    int checkpointStartPrice = 200;

    int numberOfPlays = 0;
    int currentMaxStage = 1;
    platform::Ref<platform::Text> moneyText;

    void Start() override;

    void PlayButtonPressed();
    void CloseCheckpointMenu();
    void StartLoadingScreenAnimation();
    void ContinueFromStage(int startingStage);
    void DisableCheckpointButtons();
    void SetContentHeight();

    bool runStarting() const { return runStarting_; }

    static void Methods(platform::MethodTable<PlayButton>& table);

private:
    void ReadHighestStage();
    void OpenEntry(int index);
    void AddEntry(int stage, float y);
    platform::Routine LoadScene();
    platform::Routine MoveTowardsTarget(float time, float from, float target);

    // One run start per visit: the first one leaves the scene.
    bool runStarting_ = false;
};

}  // namespace gw
