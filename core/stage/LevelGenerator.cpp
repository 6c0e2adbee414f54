/*
 * Builds the strip of terrain a stage scrolls along and carries the stage through its boss to the
 * next scene. Start chains the opening pieces and prepares a hidden boss; later calls come from
 * outside, as pieces leave the view, a banner clip fires its event or the boss sends a message by
 * name. Each new piece is placed at the snap point of the last one, so the last piece and its snap
 * point must change together. Flags on the builder let each boss step run once per scene, while
 * stage number, boss levels and piece count are static and survive the scene load.
 */
#include "core/stage/LevelGenerator.h"

#include <string>

#include "ads/AdsManager.h"
#include "bosses/DialogTovik.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/Interface.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "platform/Animation.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

using platform::GameObject;
using platform::Log;
using platform::Transform;

namespace {

// Null when the piece has no snap child; Append then leaves the following piece at its own
// position.
GameObject* SnapObjectOf(MoveBg& piece) {
    Transform* snap = piece.SnapPoint();
    return snap != nullptr ? &snap->gameObject() : nullptr;
}

platform::Animation* AnimationOf(GameObject* object) {
    return object != nullptr ? object->GetComponent<platform::Animation>() : nullptr;
}

}  // namespace

// Needs no builder object, so a menu can call it. It has to run before the stage scene starts,
// because Start already reads the stage and the boss level to choose pieces and the boss template.
void LevelGenerator::StartRun(const RunStart& start) {
    currentStage = start.stage;
    checkpoint = true;
    terrainsPassed = 0;
    currentBossPlaneLevel = start.bossPlaneLevel;
    currentBossShipLevel = start.bossShipLevel;
    currentBossTankLevel = start.bossTankLevel;
    MoveBg::hasBridge = false;
    TovikPlane::StartRun();
    PopUpHandler::StartRun();
}

// Returns a reference so that SummoningBoss can raise the stored level in place. Tank leaves the
// switch and shares the final return, which also gives the function a value on every path.
int& LevelGenerator::BossLevel(BossKind kind) {
    switch (kind) {
        case BossKind::Plane: return currentBossPlaneLevel;
        case BossKind::Ship: return currentBossShipLevel;
        case BossKind::Tank: break;
    }
    return currentBossTankLevel;
}

// These steps are reached by text from messages and clip events, so renaming a string here
// silently cuts off its callers even though the code still compiles.
void LevelGenerator::Methods(platform::MethodTable<LevelGenerator>& table) {
    table.Add("SummoningBoss", &LevelGenerator::SummoningBoss)
        .Add("SummonBoss", &LevelGenerator::SummonBoss)
        .Add("CallBoss", &LevelGenerator::CallBoss)
        .Add(kPositionBoss, &LevelGenerator::PositionBoss)
        .Add("StageClear", &LevelGenerator::StageClear)
        .Add("HideBossText", &LevelGenerator::HideBossText)
        .Add("RepositionSingleTerrainForBoss", &LevelGenerator::RepositionSingleTerrainForBoss)
        .Add("DestroyTerrains", &LevelGenerator::DestroyTerrains);
}

void LevelGenerator::Awake() {
    statics_.values.instance.Set(this);
    // A tutorial left half way (its boss talking) must not keep the stages'
    // bosses from being called in.
    DialogTovik::noTutorial = true;
}

void LevelGenerator::Start() {
    BuildInitialChain();
    SummoningBoss();
}

// ---------------------------------------------------------------- the strip

MoveBg* LevelGenerator::PieceAt(int childIndex) const {
    // Null for a child without a MoveBg; the collecting loops skip such children.
    return transform().GetChild(childIndex).gameObject().GetComponent<MoveBg>();
}

// Lists the children that may follow the last piece at this stage. With requireFree false, pieces
// already in the strip are listed too, which suits only a caller that copies the pick instead of
// moving it.
void LevelGenerator::CollectChainCandidates(bool requireFree) {
    availableTerrainIndexes.clear();
    const MoveBg* last = activeTerrainProperties.Get();
    if (last == nullptr) return;
    for (int i = 0; i < transform().childCount(); ++i) {
        MoveBg* piece = PieceAt(i);
        if (piece == nullptr) continue;
        newTerrainProperties = piece;
        if (currentStage < piece->minimumStage || piece->notAvailableUntilBoss) continue;
        if (requireFree && !piece->isAvailable) continue;
        if (last->Accepts(piece->TerrainType)) availableTerrainIndexes.push_back(i);
    }
}

// Unlike the opening chain, this lets in pieces marked notAvailableUntilBoss. Once the boss has
// named a terrain kind, that kind alone decides and the last piece's own list is not asked;
// otherwise the usual following rule holds, and without a last piece nothing fits.
void LevelGenerator::CollectBossCandidates() {
    availableTerrainIndexes.clear();
    const MoveBg* last = activeTerrainProperties.Get();
    for (int i = 0; i < transform().childCount(); ++i) {
        MoveBg* piece = PieceAt(i);
        if (piece == nullptr) continue;
        newTerrainProperties = piece;
        if (currentStage < piece->minimumStage || !piece->isAvailable) continue;
        const bool fits = currentBossAvailableTerrainType == kAnyTerrainType
                              ? last != nullptr && last->Accepts(piece->TerrainType)
                              : piece->TerrainType == currentBossAvailableTerrainType;
        if (fits) availableTerrainIndexes.push_back(i);
    }
}

// The list holds child indexes, not pieces, so it must be used before the children change. The
// draw relies on Range leaving out its upper bound: with 3 candidates it yields 0, 1 or 2.
MoveBg* LevelGenerator::PickCandidate() {
    if (availableTerrainIndexes.empty()) return nullptr;
    const int count = static_cast<int>(availableTerrainIndexes.size());
    return PieceAt(availableTerrainIndexes[static_cast<std::size_t>(platform::Random::Range(0, count))]);
}

// The piece moves to the old snap point before snapObject is replaced by its own; the other way
// round it would be placed relative to itself. Marking it taken keeps it from being picked again
// and lets MoveBg::Update count it when it leaves the view.
void LevelGenerator::Append(MoveBg& piece) {
    if (GameObject* end = snapObject.Get()) piece.transform().SetPosition(end->transform().position());
    snapObject = SnapObjectOf(piece);
    activeTerrain = piece.gameObject();
    activeTerrainProperties = piece;
    piece.isAvailable = false;
}

void LevelGenerator::BuildInitialChain() {
    Transform* first = transform().Find(kFirstPieceName);
    MoveBg* firstPiece = first != nullptr ? first->gameObject().GetComponent<MoveBg>() : nullptr;
    // Without a first piece there is nothing to chain to, so the strip is left unbuilt.
    if (firstPiece == nullptr) return;
    // The first piece stays where the scene put it, taken or free as stored.
    activeTerrain = first->gameObject();
    activeTerrainProperties = firstPiece;
    snapObject = SnapObjectOf(*firstPiece);

    // Starts at 1 because the first piece counts towards the total: with terenaUPocetku at 8,
    // seven more are appended.
    for (int placed = 1; placed < terenaUPocetku; ++placed) {
        CollectChainCandidates(true);
        if (MoveBg* next = PickCandidate()) {
            Append(*next);
            continue;
        }
        // Every fitting piece is in the strip already: a copy of one goes in.
        CollectChainCandidates(false);
        MoveBg* original = PickCandidate();
        if (original == nullptr) {
            // Nothing in the scene may follow the last piece; a shorter strip
            // beats a piece that does not fit.
            Log::Warning("initial chain: no terrain piece may follow \"" + activeTerrain->name +
                         "\"; the chain ends at " + std::to_string(placed) + " pieces");
            return;
        }
        // The original is in the strip and must stay there, so the copy is what Append moves and
        // marks as taken.
        GameObject& copy = platform::Instantiate(original->gameObject());
        if (MoveBg* copied = copy.GetComponent<MoveBg>()) Append(*copied);
    }
}

// MoveBg::Update frees the piece it has just counted before calling this, so that same piece can
// be picked and moved to the front. No copies are made here: if no free piece fits, the strip does
// not grow on this call.
void LevelGenerator::RepositionSingleTerrainForBoss() {
    CollectBossCandidates();
    MoveBg* next = PickCandidate();
    if (next == nullptr) {
        Log::Warning("boss time: no free terrain piece of kind " + std::to_string(currentBossAvailableTerrainType) +
                     " may follow; nothing appended");
        return;
    }
    Append(*next);
}

void LevelGenerator::RepositionTerrainForBoss(MoveBg::stage look) {
    const MoveBg* last = activeTerrainProperties.Get();
    if (last == nullptr) return;
    // The bridge depends on the look of the counted piece, the kind of the strip's last piece and
    // the kind the boss asked for. A null name means no bridge is called for; hasBridge then stays
    // as it was, which leaves the summons to the count rule.
    const char* bridgeName = BridgeFor(look, last->TerrainType, currentBossAvailableTerrainType);
    if (bridgeName == nullptr) return;
    Transform* bridgeObject = transform().Find(bridgeName);
    MoveBg* bridge = bridgeObject != nullptr ? bridgeObject->gameObject().GetComponent<MoveBg>() : nullptr;
    if (bridge == nullptr) return;
    if (!bridge->isAvailable) {
        // Already in the strip ahead: moving it would tear a hole in the strip.
        // It summons the boss where it lies.
        Log::Info(std::string("boss bridge \"") + bridgeName + "\" is already placed; left where it is");
        MoveBg::hasBridge = true;
        return;
    }
    Append(*bridge);
    MoveBg::hasBridge = true;
}

// ---------------------------------------------------------------- the boss

void LevelGenerator::SummoningBoss() {
    // Start calls this, but it is also registered by name; a second run would make another boss
    // and raise the level again.
    if (bossPrepared_) return;
    bossPrepared_ = true;
    const BossKindValues& kind = BossKindFor(currentStage);
    int& level = BossLevel(kind.kind);
    // The path is built before the level is raised, so this boss uses the current level and the
    // raised one waits for the kind's next appearance. `level` refers to the static field, so the
    // change outlives the scene.
    const std::string path = BossTemplatePath(kind, level);
    // The level counts the kind's appearances, met or not.
    level = NextBossLevel(level);

    const platform::Ref<GameObject> bossTemplate = platform::Resources::Load(path);
    if (!bossTemplate) {
        // The stage plays on without a boss: the summons gives the controls back.
        Log::Warning("summon: no boss template \"" + path + "\"; stage " + std::to_string(currentStage) +
                     " goes on without a boss");
        return;
    }
    GameObject& boss = platform::Instantiate(*bossTemplate, {kBossWaitX, kBossWaitY, kBossWaitZ},
                                             platform::Quaternion::identity());
    currentBoss = boss;
    // Answered at once, while the boss is still active.
    boss.SendMessage(kGetAvailableTerrainType);
    // The answer to the message above has by now set currentBossAvailableTerrainType, which the
    // bridge choice and the boss-time pieces read later, while the boss is still hidden.
    boss.SetActive(false);
    Log::Info("summon: the boss of stage " + std::to_string(currentStage) + " is prepared from \"" + path + "\"");
}

// Opens the dialog phase without touching the boss itself, so it runs the same way on a stage
// whose template was missing; CallBoss sorts that case out.
void LevelGenerator::SummonBoss() {
    if (bossSummoned_) {
        // A later piece named like a bridge, or the count after a bridge:
        // the banner and the dialog must not start twice.
        Log::Info("summon: the boss of this stage is already summoned; ignored");
        return;
    }
    bossSummoned_ = true;
    Log::Info("summon: the boss of stage " + std::to_string(currentStage) + " is called");
    SoundManager::Call(&SoundManager::Stop_GameplayMusic);
    PlayBossTimeBanner();
    // Any scale below 1 counts as slow time here, a full stop at 0 included.
    if (platform::Time::timeScale() < 1.0f) EndSlowTimeForTheSummons();
    if (PlaneManager* plane = PlaneManager::Instance()) plane->EnterBossDialog();
}

// The clip does more than decorate: its event leads to CallBoss, so a replacement clip must keep
// that event for boss time to move on.
void LevelGenerator::PlayBossTimeBanner() {
    GameObject* banner = GameObject::Find(kBossTimeBanner);
    if (banner == nullptr || banner->transform().childCount() == 0) {
        Log::Warning(std::string("summon: no boss-time banner \"") + kBossTimeBanner + "\" to play");
        return;
    }
    if (platform::Animation* clips = AnimationOf(&banner->transform().GetChild(0).gameObject())) clips->Play();
}

void LevelGenerator::EndSlowTimeForTheSummons() {
    // As if the finger were down: the wait below then ends slow time.
    PlaneManager::pressedAndHold = true;
    if (Interface* ui = Interface::Instance()) ui->normalTime = true;
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->ResumeGame();
    // On the plane, so the routine ends with the object it acts for.
    if (PlaneManager* plane = PlaneManager::Instance()) plane->BackToNormalTimeAfter(kNormalTimeDelay);
}

// Activation comes before the message, so the boss is awake when told to adjust the speed, just as
// it was when asked for its terrain kind.
void LevelGenerator::CallBoss() {
    if (bossCalled_) {
        Log::Info("summon: the boss of this stage is already called in; ignored");
        return;
    }
    bossCalled_ = true;
    GameObject* boss = currentBoss.Get();
    if (boss == nullptr) {
        // Nobody will take over from the dialog: hand the controls back here.
        Log::Warning("summon: stage " + std::to_string(currentStage) + " has no boss to call in");
        GiveControlBack();
        return;
    }
    boss->SetActive(true);
    boss->SendMessage(kAdjustSpeed);
}

// Static and built on the two singletons alone, so a boss can call it without a builder reference;
// whichever of the two is absent is skipped.
void LevelGenerator::GiveControlBack() {
    if (PlaneManager* plane = PlaneManager::Instance()) plane->LeaveBossDialog();
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->NormalDialog();
}

// Height is taken from the camera at this moment: a camera at y 100 with an offset of 12 puts the
// boss at 112. The offset is stored before the message goes out, so the boss can read it while
// handling the message.
void LevelGenerator::PositionBoss() {
    GameObject* boss = currentBoss.Get();
    platform::Camera* camera = platform::Camera::main();
    if (boss == nullptr || camera == nullptr) return;
    const BossKindValues& kind = BossKindFor(currentStage);
    currentBossCameraOffsetY = kind.offsetAboveCamera;
    const float y = camera->transform().position().y + static_cast<float>(currentBossCameraOffsetY);
    boss->transform().SetPosition({0.0f, y, kind.depth});
    boss->SendMessage(kSetCameraOffsetY);
}

// Only the renderer is switched off; the banner object stays active, so it can still be found by
// name.
void LevelGenerator::HideBossText() {
    GameObject* banner = GameObject::Find(kBossTimeBanner);
    if (auto* renderer = banner != nullptr ? banner->GetComponent<platform::Renderer>() : nullptr) {
        renderer->SetEnabled(false);
    }
}

// ---------------------------------------------------------------- stage clear

void LevelGenerator::StageClear() {
    if (stageCleared) {
        // A second call would pay the bonus twice.
        Log::Info("stage clear: stage " + std::to_string(currentStage) + " is already cleared; ignored");
        return;
    }
    stageCleared = true;
    SoundManager::Call(&SoundManager::Play_StageClear);

    platform::Preferences& prefs = platform::Engine::Current().preferences();
    // Must run before the banner is shown, since its result decides whether the checkpoint notice
    // stays up.
    const bool newHighestStage = RecordHighestStage(prefs, currentStage);

    const int bonus = StageClearBonus(currentStage);
    // The bonus goes into the score before the purse is read for its record, and Save comes last
    // so that one save covers the stage and purse records.
    TovikPlane::AddToScore(bonus);
    WritePurseRecord(prefs, TovikPlane::CurrentPurse());
    prefs.Save();

    ShowStageClearBanner(newHighestStage);
    Log::Info("stage clear: stage " + std::to_string(currentStage) + " cleared, " + std::to_string(bonus) +
              " added to the score");
}

// Only ever hides the checkpoint notice, so the scene has to supply it active. The label reads the
// stage just cleared, for example "STAGE 7", because StageChange has not raised the number yet.
void LevelGenerator::ShowStageClearBanner(bool newHighestStage) {
    if (!newHighestStage) {
        if (GameObject* notice = GameObject::Find(kCheckpointHolder)) notice->SetActive(false);
    }
    GameObject* label = GameObject::Find(kStageText);
    if (auto* text = label != nullptr ? label->GetComponent<platform::Text>() : nullptr) {
        text->text = kStageTextPrefix + std::to_string(currentStage);
    }
    if (platform::Animation* clips = AnimationOf(GameObject::Find(kStageClearAnimation))) clips->Play();
}

// ---------------------------------------------------------------- stage change

void LevelGenerator::DestroyTerrains() {
    // The flag is not cleared here; the next scene brings a new builder with a fresh one. A second
    // routine would raise the stage twice and skip one.
    if (stageChangeStarted_) {
        Log::Info("stage change already under way; ignored");
        return;
    }
    stageChangeStarted_ = true;
    StartRoutine(StageChange());
}

// Two waits of 2 game seconds frame the curtain and the ad request, so the load comes no sooner
// than 4 game seconds after the start, and later if game time is slowed.
platform::Routine LevelGenerator::StageChange() {
    co_await platform::Seconds{kCurtainWait};
    CloseCurtain();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
    co_await platform::Seconds{kCurtainWait};

    // Raised only after both waits, so code running during them still sees the cleared stage, yet
    // before the load, because the next builder picks its pieces and boss by this number.
    ++currentStage;
    const int next =
        levels.Draw(platform::SceneManager::GetActiveSceneBuildIndex(), platform::Engine::Current().random());
    // Both values are static and would carry over: the new strip would begin with the old count
    // and with its bridge already marked as present.
    terrainsPassed = 0;
    MoveBg::hasBridge = false;
    platform::SceneManager::LoadScene(next);
}

// A missing holder or curtain just means no animation; the stage change goes on regardless.
void LevelGenerator::CloseCurtain() {
    GameObject* holder = GameObject::Find(kLoadingHolderName);
    if (holder == nullptr || holder->transform().childCount() == 0) return;
    if (auto* curtain = holder->transform().GetChild(0).gameObject().GetComponent<platform::Animation>()) {
        curtain->Play(kCurtainClip);
    }
}

}  // namespace gw
