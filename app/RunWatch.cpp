/*
 * Polls the game's state after each frame and turns changes in it into timed messages and counts.
 * AfterFrame first handles new scene loads, which clear the remembered flags, so WatchPlay then
 * compares the new scene's objects with a fresh state. WatchPlay notes a moment where a value
 * differs from the one the last frame left in its member, then stores the new value. WatchEnemies
 * walks the object tree and collects the ids of dead enemies.
 */
#include "app/RunWatch.h"

#include <cctype>
#include <string_view>

#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/Enemy.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace app {

namespace {

using gw::PopUpHandler;

// "BombWeapon" and "WeaponBomb" both read "the bomb".
std::string WeaponWords(std::string_view name) {
    constexpr std::string_view kWeapon = "Weapon";
    if (name.ends_with(kWeapon)) name.remove_suffix(kWeapon.size());
    if (name.starts_with(kWeapon)) name.remove_prefix(kWeapon.size());
    // A name that is just "Weapon", or empty, has nothing left here, so it gets words that still
    // fit the sentences built around it.
    if (name.empty()) return "a weapon";
    std::string words = "the ";
    // The cast to unsigned char is needed because tolower is undefined for a negative char, which
    // a byte above 127 can be.
    for (const char c : name) words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return words;
}

// Goes depth first, the object before its children. The visitor is passed by reference, so one
// named callable serves the whole walk; a temporary would not bind.
template <class Visit>
void VisitTree(platform::GameObject& object, Visit& visit) {
    visit(object);
    const platform::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) VisitTree(transform.GetChild(i).gameObject(), visit);
}

}  // namespace

RunWatch::RunWatch(platform::Engine& engine) : engine_(engine) {}

// Dated when the change is seen, at the end of a frame, which can be up to one frame after it
// happened.
void RunWatch::Note(std::string what) { moments_.push_back({engine_.time().unscaledTime, std::move(what)}); }

void RunWatch::AfterFrame() {
    WatchScenes();
    WatchPlay();
    WatchEnemies();
}

void RunWatch::WatchScenes() {
    const auto& loads = engine_.sceneLoads();
    // scenesSeen_ is a position in the engine's list of loads, so two loads within one frame are
    // both told, and none is told twice.
    for (; scenesSeen_ < loads.size(); ++scenesSeen_) {
        const platform::SceneLoadRecord& load = loads[scenesSeen_];
        std::string what = load.name + " came up";
        // A PlaneManager in the world as it stands now is what marks a stage scene.
        if (engine_.world().FindObjectOfType<gw::PlaneManager>() != nullptr) {
            what += " (stage " + std::to_string(gw::LevelGenerator::currentStage) + ")";
        }
        // Scenes loaded before the first frame count from 0.
        moments_.push_back({load.time, std::move(what)});
        // A new scene starts its own count of shots and its own state.
        shotsBefore_ += shotsHere_;
        // Zeroed because the count has just moved to shotsBefore_: 12 shots in one stage and 5 in
        // the next give 12 + 5 = 17. A scene without a plane would otherwise keep the old 12, as
        // WatchPlay returns before it sets the count.
        shotsHere_ = 0;
        // With the flags down, something already true in the new scene counts as a change, so a
        // second cleared stage gets its own message.
        playStarted_ = slowTime_ = paused_ = planeDown_ = bossTime_ = bossSummoned_ = bossBeaten_ = stageCleared_ = false;
        weapon_ = {};
    }
}

void RunWatch::WatchPlay() {
    platform::World& world = engine_.world();
    const gw::PlaneManager* plane = world.FindObjectOfType<gw::PlaneManager>();
    if (plane == nullptr) return;
    // The plane keeps its own running count, so this assigns rather than adds. It stands before
    // the start check below, so the count is taken even when the play messages are held back.
    shotsHere_ = plane->shotsFired();

    if (plane->playStarted() && !playStarted_) Note("the start circle was tapped: play started");
    playStarted_ = plane->playStarted();
    if (!playStarted_) return;

    const float scale = engine_.time().timeScale;
    // A scale of 0 is a full stop, not slow time. Going 0.5, 0, 1 therefore gives no "back to full
    // speed", since slowTime_ is already false at 0; going 0.5, 1 does.
    const bool slow = scale > 0.0f && scale < 1.0f;
    if (slow && !slowTime_) Note("the finger lifted: time slowed and the weapon screen opened");
    if (!slow && slowTime_ && scale == 1.0f) Note("back to full speed");
    slowTime_ = slow;

    // Compared by id, so a weapon active over many frames is told once, while a direct change to
    // another object is told again. With none active the id is reset.
    const platform::GameObject* weapon = plane->activeWeapon.Get();
    if (weapon != nullptr && weapon->id() != weapon_) Note(WeaponWords(weapon->name) + " went off");
    weapon_ = weapon != nullptr ? weapon->id() : platform::ObjectId{};

    if (const gw::SoundManager* sound = world.FindObjectOfType<gw::SoundManager>()) {
        // The playing sound stands for the tap; another tap while it still plays adds no message.
        const platform::AudioSource* none = sound->noMoreWeapons.Get();
        const bool playing = none != nullptr && none->isPlaying();
        if (playing && !noChargeSound_) {
            Note(WeaponWords(plane->clickedItem) + " was tapped, but there is no charge to use (buy one on the "
                 "weapon screen)");
        }
        noChargeSound_ = playing;
    }

    const bool down = gw::TovikPlane::health <= 0;
    // Uses the shared constant because the summary counts plane losses by comparing this exact
    // text.
    if (down && !planeDown_) Note(kPlaneShotDown);
    if (!down && planeDown_) Note("the plane flew back in with full health");
    planeDown_ = down;

    const gw::PopupType popup = PopUpHandler::popupType;
    // popupType_ starts empty, so the first type read always counts as a change. Types without a
    // message are stored too, which lets a second pause be told after the type has changed in
    // between.
    if (popup != popupType_) {
        switch (popup) {
            case gw::PopupType::Pause: Note("paused"); break;
            case gw::PopupType::KeepPlaying: Note("the keep-playing offer came up"); break;
            case gw::PopupType::GameOver: Note("game over"); break;
            case gw::PopupType::NoVideo: Note("no video to watch"); break;
            default: break;
        }
        popupType_ = popup;
    }

    if (const gw::GameManager* rig = world.FindObjectOfType<gw::GameManager>()) {
        if (rig->bossTime && !bossTime_) Note("boss time: the strip called for the boss");
        bossTime_ = rig->bossTime;
    }
    if (const gw::LevelGenerator* builder = world.FindObjectOfType<gw::LevelGenerator>()) {
        if (builder->bossSummoned() && !bossSummoned_) Note("the boss was summoned");
        bossSummoned_ = builder->bossSummoned();
        // Told when the stage says so, not when the next stage's scene is up.
        if (builder->stageCleared && !stageCleared_) {
            Note("stage " + std::to_string(gw::LevelGenerator::currentStage) + " cleared");
        }
        stageCleared_ = builder->stageCleared;
    }
    if (const PopUpHandler* popups = PopUpHandler::Instance()) {
        if (popups->bossDestroyed && !bossBeaten_) Note("the boss was beaten");
        bossBeaten_ = popups->bossDestroyed;
    }
}

void RunWatch::WatchEnemies() {
    auto visit = [this](platform::GameObject& object) {
        const gw::Enemy* enemy = object.GetComponent<gw::Enemy>();
        // A set of ids, so an enemy that stays dead in the world for several frames counts once.
        if (enemy != nullptr && enemy->isDead()) downed_.insert(enemy->id());
    };
    for (platform::GameObject* root : engine_.world().roots()) VisitTree(*root, visit);
}

}  // namespace app
