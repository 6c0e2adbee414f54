/*
 * Builds the stage map: a play button on the main menu, a sliding checkpoint panel with a
 * scrolling list of stages, and a loading curtain. One PlayButton component on its own holder
 * receives the presses of the main menu's play button, the panel's buttons and the laid-out
 * entries. Entries for further stages come from a template registered as a resource, which shares
 * its parts with the laid-out ones but starts its run through its own component.
 */
#include "content/main/StageMap.h"

#include <array>
#include <string>

#include "content/canvas/Layout.h"
#include "content/canvas/Panels.h"
#include "content/main/MenuClips.h"
#include "core/screens/Menu.h"
#include "meta/CheckpointRun.h"
#include "meta/PlayButton.h"
#include "meta/RunStartRules.h"
#include "meta/StartSceneFromCheckpoint.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace content {

using namespace platform;
using gw::PlayButton;

namespace {

constexpr const char* kMapComponent = "PlayButton";
constexpr std::string_view kHolder = "CheckpointHolder";
constexpr std::string_view kScrollView = "ScrollView";
constexpr std::string_view kContent = "Content";
constexpr std::string_view kStageText = "StageText";
constexpr std::string_view kPriceText = "PriceText";
constexpr std::string_view kLock = "Lock";
constexpr std::string_view kCurtain = "LoadingHolder";


// The entries lie in one column, 100 units apart from the top of the list,
// which the entries added beyond 25 continue.
constexpr Vector2 kEntrySize{440.0f, 86.0f};
// Half of a 100-unit row, so the first entry sits in the middle of its row.
constexpr float kFirstEntryY = -50.0f;
constexpr float kListWidth = 568.0f;
constexpr float kListHeight = 1300.0f;

// Tint for the picture and stage label of an entry that is not open yet.
const Color kClosed{0.5f, 0.5f, 0.5f, 1.0f};

constexpr std::array<Placement, 5> kPanelLayout{{
    FromTop("StarsCheckpoint", 0.0f, 120.0f, 600.0f, 110.0f),
    TopRight("ButtonClose", 24.0f, 130.0f, 130.0f),
    FromTop("ScrollView", 0.0f, 260.0f, kListWidth, kListHeight),
    Centred("ButtonNewGame", 0.0f, -780.0f, 500.0f, 150.0f),
    Fill("Window"),
}};

// Makes an object that can slide in, with the given clips and nothing playing at the start.
Animation& AddSlider(Transform& parent, std::string_view path, std::initializer_list<std::shared_ptr<const AnimationClip>> clips) {
    GameObject& holder = AddPath(parent, path);
    auto& animation = holder.AddComponent<Animation>();
    animation.playAutomatically = false;
    for (const auto& clip : clips) animation.AddClip(clip);
    // The x and z that the object already has are kept; just the height changes, to the one where
    // the arrival clips begin.
    const Vector3 placed = holder.transform().localPosition();
    holder.transform().SetLocalPosition({placed.x, kMenuOffScreenY, placed.z});
    return animation;
}

// An entry's picture, stage label, price and lock, placed at its row of the
// list; `index` counts from 0 at stage 1.
void BuildEntryParts(GameObject& entry, int stage) {
    // Both callers add a RectTransform beforehand, so it is reused here and added only if absent.
    auto& rect = entry.GetComponent<RectTransform>() != nullptr ? *entry.GetComponent<RectTransform>()
                                                                 : entry.AddComponent<RectTransform>();
    // Both anchors lie on the parent's top left corner. As they coincide, sizeDelta is the entry's
    // full size, 440 by 86.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {0.0f, 1.0f};
    rect.sizeDelta = kEntrySize;
    // The empty path puts the picture on the entry itself, where BuildEntry later finds it to tint
    // it.
    AddImage(entry.transform(), "", "Checkpoint");
    AddLabel(entry.transform(), kStageText, PlayButton::kStageLabel + std::to_string(stage));
    AddLabel(entry.transform(), kPriceText, "0");
    Image& lock = AddImage(entry.transform(), kLock, "CheckpointLock");
    lock.raycastTarget = false;
    Lay(entry.transform(), FromLeft(kStageText, 20.0f, 240.0f, 70.0f));
    Lay(entry.transform(), FromLeft(kPriceText, 280.0f, 140.0f, 70.0f));
    Lay(entry.transform(), FromLeft(kLock, 380.0f, 50.0f, 50.0f));
}

// Entry 0 (stage 1) is open in the scene; the map opens the others up to the
// highest stage cleared.
void BuildEntry(Transform& checkpoints, GameObject& map, int index) {
    // Stages count from 1 and indices from 0: index 4 is stage 5, and its object's name ends in 5.
    const int stage = index + 1;
    GameObject& entry = AddPath(checkpoints, PlayButton::kEntryName + std::to_string(stage));
    entry.AddComponent<RectTransform>();
    BuildEntryParts(entry, stage);
    // The stage travels with the binding, so one method on the map serves the whole list.
    entry.AddComponent<Button>().bindings.push_back(
        {.target = &map, .component = kMapComponent, .method = Name{"ContinueFromStage"}, .argument = stage});
    // Index 0 gives y -50, index 1 gives -150 and index 4 gives -450.
    entry.transform().SetLocalPosition({PlayButton::kAddedEntryX, kFirstEntryY - 100.0f * static_cast<float>(index), 0.0f});
    if (index == 0) {
        // The first entry keeps its button usable and its own colours, so losing the lock is all
        // it needs.
        entry.transform().Find(kLock)->gameObject().SetActive(false);
        return;
    }
    // A closed entry shows its lock, cannot be pressed and is greyed; its price keeps the normal
    // colour. Opening it means undoing all of these.
    entry.GetComponent<Button>()->interactable = false;
    entry.GetComponent<Image>()->color = kClosed;
    entry.transform().Find(kStageText)->gameObject().GetComponent<Text>()->color = kClosed;
}

// Fills the sliding panel and hands its list to the map. The placing comes last, once the objects
// named in the table exist.
void BuildCheckpointPanel(Transform& canvas, PlayButton& map) {
    Animation& panel = AddSlider(canvas, PlayButton::kPanel, {Slide(PlayButton::kPanelArrival, kMenuOffScreenY, 0.0f),
                                                              Slide(PlayButton::kPanelDeparture, 0.0f, kMenuOffScreenY)});
    Transform& content = panel.transform();
    AddImage(content, "Window", "Window");

    GameObject& stars = AddPath(content, gw::kStarsCheckpointAnimator);
    AddImage(stars.transform(), "", "StarsCounter");
    auto& animator = stars.AddComponent<Animator>();
    animator.SetController(NoStarsController());
    // Unscaled time lets the shake run even while the game's time is slowed or stopped.
    animator.updateMode = AnimatorUpdateMode::UnscaledTime;
    AddLabel(stars.transform(), std::string("StarsNumber/") + gw::kCheckpointStarsText, "0");

    AddButton(content, "ButtonClose", map.gameObject(), kMapComponent, Name{"CloseCheckpointMenu"});
    AddButton(content, "ButtonNewGame", map.gameObject(), kMapComponent, Name{"StartLoadingScreenAnimation"});

    GameObject& view = AddPath(content, kScrollView);
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    GameObject& listContent = AddPath(view.transform(), kContent);
    scroll.content = listContent.GetComponent<RectTransform>();
    GameObject& checkpoints = AddPath(listContent.transform(), gw::kCheckpoints);
    auto& grid = checkpoints.AddComponent<GridLayoutGroup>();
    grid.cellSize = kEntrySize;
    // 100 - 86 = 14 units between cells, which gives the same 100-unit step that BuildEntry uses
    // for its positions.
    grid.spacing = {0.0f, 100.0f - kEntrySize.y};
    for (int index = 0; index < gw::kLaidOutStages; ++index) BuildEntry(checkpoints.transform(), map.gameObject(), index);
    Lay(content, kPanelLayout);

    // The map gets plain pointers to parts that belong to the panel, so these must not be removed
    // while the map is in use.
    map.gridLayout = &grid;
    map.scrollContent = listContent.GetComponent<RectTransform>();
    map.scrollRect = &scroll;
}

// The curtain has an arrival clip but no departing one: once it covers the screen, nothing built
// here takes it away.
void BuildCurtain(Transform& canvas) {
    Animation& curtain = AddSlider(canvas, gw::kLoadingHolder, {Slide(gw::kLoadingClip, kMenuOffScreenY, 0.0f)});
    AddImage(curtain.transform(), "", "LoadingCurtain");
    AddLabel(curtain.transform(), "LoadingText", "Loading...");
    Lay(curtain.transform(), Centred("LoadingText", 0.0f, 0.0f, 600.0f, 120.0f));
}

// The template: an open entry whose own button starts its run.
void BuildCheckpointTemplate(GameObject& root) {
    root.AddComponent<RectTransform>();
    // Numbered as the first stage after those laid out in the scene, a starting label for whoever
    // creates an entry from the template.
    BuildEntryParts(root, gw::kLaidOutStages + 1);
    root.transform().Find(kLock)->gameObject().SetActive(false);
    root.AddComponent<gw::StartSceneFromCheckpoint>();
    // The button targets its own root, not the map, and passes no stage, so the component on the
    // root has to know which one to start.
    root.AddComponent<Button>().bindings.push_back(
        {.target = &root, .component = "StartSceneFromCheckpoint", .method = Name{"ContinueFromStage"}, .argument = {}});
}

}  // namespace

// The map component must exist before the panel, whose buttons are bound to its object. The panel
// and the curtain hang from the canvas, not from the holder.
void BuildStageMap(GameObject& canvas, gw::Menu& mainMenu) {
    GameObject& holder = AddPath(canvas.transform(), kHolder);
    auto& map = holder.AddComponent<PlayButton>();
    AddButton(mainMenu.transform(), "ButtonPlay", holder, kMapComponent, Name{"PlayButtonPressed"});
    // Continues the main menu's column, whose buttons stand at 120 and -100, by the same step of
    // 220.
    Lay(mainMenu.transform(), Centred("ButtonPlay", 0.0f, -320.0f, 520.0f, 160.0f));
    BuildCheckpointPanel(canvas.transform(), map);
    BuildCurtain(canvas.transform());
}

void RegisterStageMap(Engine& engine) {
    // The function is stored under the template's name and fills in the root object it is given.
    engine.resources().Add(PlayButton::kCheckpointTemplate, BuildCheckpointTemplate);
}

}  // namespace content
