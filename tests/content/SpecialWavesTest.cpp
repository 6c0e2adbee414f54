/*
 * Runs special enemy waves in a real stage scene and judges them by what their objects were seen
 * doing. A SpecialWatch looks over the whole scene every few frames and puts the ids of objects
 * caught in an act into sets, which keep growing until the run ends. The parameterised test loads
 * one wave at a time and hands the watch to that wave's own expectations. The late-stage test lets
 * the stage draw its waves and asks the watch whether each special layout that came also acted.
 * The intro test stands apart and looks at the cloud sound alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/enemies/EnemyTable.h"
#include "content/stage/StageScene.h"
#include "content/waves/WaveTable.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/AirLavirint.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyInstance.h"
#include "enemies/EnemySpawn.h"
#include "enemies/EnemyTriggerEvent.h"
#include "enemies/FireBallPosition.h"
#include "enemies/Homming.h"
#include "enemies/LongBullets.h"
#include "enemies/SetEnemyWaveRules.h"
#include "enemies/TargetPlane.h"
#include "enemies/TeslaEnemy.h"
#include "enemies/TeslaEnemy1.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/EdgeCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/content/StageSceneFixture.h"

namespace {

using content::EnemyLayout;
using gw::Enemy;
using gw::TovikPlane;
using platform::GameObject;
using platform::Log;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

constexpr int kToughPlane = 1'000'000'000;
// Long enough for the longest special wave to run its course; sampled every
// few frames, which no act of a special enemy is shorter than.
constexpr int kWaveSeconds = 12;
constexpr int kSampleEvery = 4;

// An id can be kept in a set after its object is destroyed, and seeing the same object in many
// samples still counts it once.
std::uint64_t Key(const GameObject& object) { return object.id().key(); }

float Distance(const GameObject& a, const GameObject& b) {
    return Vector3::Distance(a.transform().position(), b.transform().position());
}

// What the special enemies of the scene were seen doing, gathered once a
// frame from the whole scene; each count is of different objects.
class SpecialWatch {
public:
    // The component lists must be filled from all the roots before any of them is read, and
    // emptied again at the end. What is noted is never taken back, so an act needs to be seen in
    // just one sample.
    void Sample(platform::World& world) {
        const GameObject* plane = GameObject::Find("TovikPlaneGameplayHOLDER");
        for (GameObject* root : world.roots()) {
            if (root->GetComponent<gw::EnemySpawn>() != nullptr) NoteWave(*root);
            Collect(*root);
        }
        for (gw::Homming* homing : homings_) NoteHoming(*homing, plane);
        NoteRocketsGone();
        for (gw::TeslaEnemy* goblin : teslaGoblins_) {
            // Both heads must be present in the same sample for the goblin to count.
            if (goblin->LeftPlane && goblin->RightPlane) goblins.insert(Key(goblin->gameObject()));
            if (goblin->animPlayed) goblinsLostHead.insert(Key(goblin->gameObject()));
        }
        for (gw::TeslaEnemy1* pair : teslaPairs_) NoteTeslaPair(*pair);
        for (gw::AirLavirint* maze : mazes_) NoteMaze(*maze);
        for (gw::FireBallPosition* row : fireballRows_) NoteFireballs(*row);
        for (gw::EnemyTriggerEvent* part : shieldParts_) {
            const Transform* shield = part->transform().parent();
            // A part is broken when it is switched off itself while its shield is still active.
            // Without the check on the parent, a shield switched off as a whole would count as
            // broken.
            if (!part->gameObject().activeSelf() && shield != nullptr && shield->gameObject().activeInHierarchy()) {
                shieldPartsBroken.insert(Key(part->gameObject()));
            }
        }
        for (gw::EnemyInstance* mine : mines_) NoteMine(*mine);
        for (gw::LongBullets* row : longBulletRows_) {
            // A row starts out as a child of its enemy, so having no parent means it was let go.
            if (row->transform().parent() == nullptr) longBulletRowsReleased.insert(Key(row->gameObject()));
        }
        for (gw::TargetPlane* gun : guns_) NoteGun(*gun, plane);
        // Arcs and maces are found by object name, as there is no component to collect them by.
        for (GameObject* arc : FindAll(world, "Arc")) {
            if (arc->activeInHierarchy()) arcsFlashed.insert(Key(*arc));
        }
        for (GameObject* mace : FindAll(world, "MaceHolder")) {
            // This z is a quaternion component, the sine of half the angle for a turn about z, so
            // 0.1 means a swing of about 11.5 degrees to either side.
            if (mace->activeInHierarchy() && std::abs(mace->transform().localRotation().z) > 0.1f) {
                macesSwinging.insert(Key(*mace));
            }
        }
        // The lists hold plain pointers, and the frames before the next sample may destroy what
        // they point to.
        ClearCollected();
    }

    // What shows that a layout's special enemy did its act.
    const std::set<std::uint64_t>* ActOf(EnemyLayout layout) const {
        // Gives the set to look in for a layout. Null means there is no act to expect, so callers
        // must test for it before reading the set.
        switch (layout) {
            case EnemyLayout::RocketCarrier:
            case EnemyLayout::Helicopter: return &rocketsAimed;
            case EnemyLayout::Kamikaze: return &kamikazesSteering;
            case EnemyLayout::TeslaGoblin: return &goblins;
            case EnemyLayout::TeslaPair: return &teslaLinesJoined;
            case EnemyLayout::Maze: return &mazesLaid;
            case EnemyLayout::Fireballs: return &fireballsFallen;
            case EnemyLayout::Shielded: return &shieldPartsBroken;
            case EnemyLayout::CountdownMine: return &minesCounting;
            case EnemyLayout::JetPack: return &longBulletRowsReleased;
            case EnemyLayout::MaceGoblin: return &macesSwinging;
            case EnemyLayout::Turret: return &gunsAimed;
            case EnemyLayout::Plain: return nullptr;
        }
        return nullptr;
    }

    std::set<EnemyLayout> layouts;  // of the waves that came
    // A rocket has to be noted as released before it can be noted as turned, aimed or gone, so
    // those three sets are always subsets of rocketsReleased.
    std::set<std::uint64_t> rocketsReleased, rocketsTurned, rocketsAimed, rocketsGone, kamikazesSteering;
    std::set<std::uint64_t> goblins, goblinsLostHead;
    // Both of these hold the id of the pair, not of its planes or wrecks, so two complete pairs
    // give a size of 2.
    std::set<std::uint64_t> teslaLinesJoined, teslaWrecksPulled;
    std::set<std::uint64_t> mazesLaid, fireballRowsLaid, fireballsFallen, shieldPartsBroken;
    std::set<std::uint64_t> minesCounting, minesBlown, longBulletRowsReleased, arcsFlashed, gunsAimed, macesSwinging;

private:
    void NoteWave(const GameObject& wave) {
        // A wave is looked at once, when first seen, because its enemies may be gone by a later
        // sample. Its layout is taken from the first enemy found; one without an enemy at that
        // moment stays marked and is not tried again.
        if (!waves_.insert(Key(wave)).second) return;
        const auto* enemy = wave.GetComponentInChildren<Enemy>(true);
        if (enemy == nullptr) return;
        if (const content::EnemyTemplate* entry = content::FindEnemyTemplate(enemy->TypeOfEnemy, enemy->SubKind())) {
            layouts.insert(entry->layout);
        }
    }

    // The true asks for inactive objects too. A broken shield part is inactive, so it would
    // otherwise drop out of the list just when it should be noted.
    void Collect(GameObject& root) {
        root.GetComponentsInChildren(homings_, true);
        root.GetComponentsInChildren(teslaGoblins_, true);
        root.GetComponentsInChildren(teslaPairs_, true);
        root.GetComponentsInChildren(mazes_, true);
        root.GetComponentsInChildren(fireballRows_, true);
        root.GetComponentsInChildren(shieldParts_, true);
        root.GetComponentsInChildren(mines_, true);
        root.GetComponentsInChildren(longBulletRows_, true);
        root.GetComponentsInChildren(guns_, true);
    }

    void ClearCollected() {
        homings_.clear();
        teslaGoblins_.clear();
        teslaPairs_.clear();
        mazes_.clear();
        fireballRows_.clear();
        shieldParts_.clear();
        mines_.clear();
        longBulletRows_.clear();
        guns_.clear();
    }

    // Visits whole trees, inactive objects included, so callers that want visible ones test
    // activeInHierarchy themselves.
    static std::vector<GameObject*> FindAll(platform::World& world, const std::string& name) {
        std::vector<GameObject*> found;
        const std::function<void(Transform&)> visit = [&](Transform& t) {
            if (t.gameObject().name == name) found.push_back(&t.gameObject());
            for (Transform* child : t.children()) visit(*child);
        };
        for (GameObject* root : world.roots()) visit(root->transform());
        return found;
    }

    void NoteHoming(gw::Homming& homing, const GameObject* plane) {
        GameObject& object = homing.gameObject();
        // Kamikazes use the same homing component as rockets but are not released from a carrier,
        // so for them it is enough that the component is enabled on an active object.
        if (object.name == "Kamikaze") {
            if (homing.enabled() && object.activeInHierarchy()) kamikazesSteering.insert(Key(object));
            return;
        }
        // A rocket flies free at the root, or in its holder at the root.
        const Transform* parent = object.transform().parent();
        // A rocket still on its carrier sits deeper: its parent has a parent of its own.
        const bool released = parent == nullptr || parent->parent() == nullptr;
        if (!released || !object.activeInHierarchy()) return;
        // The id is stored beside the Ref because it can no longer be read from the object once
        // that is destroyed. The insert succeeds just once per rocket, so released_ has no
        // doubles.
        if (rocketsReleased.insert(Key(object)).second) released_.emplace_back(&object, Key(object));
        // The sprite's nose points down when unrotated, so turning the down vector by the rotation
        // gives the heading. A y above -0.99 means more than about 8 degrees away from straight
        // down.
        const Vector3 nose = object.transform().rotation() * Vector3::down();
        // Turned away from straight down, toward where the plane is.
        if (nose.y > -0.99f) rocketsTurned.insert(Key(object));
        if (plane != nullptr) {
            // The way to the plane is flattened to z 0, since a difference in depth would widen
            // the angle although the rocket points at the plane on screen.
            const Vector3 way = plane->transform().position() - object.transform().position();
            if (Vector3::Angle(nose, Vector3{way.x, way.y, 0.0f}) < 5.0f) rocketsAimed.insert(Key(object));
        }
    }

    // The predicate does two jobs: a Ref that has become empty puts its id into rocketsGone and
    // has its entry removed. A rocket destroyed between samples is noticed at the next one, so one
    // lost after the last sample would not be counted.
    void NoteRocketsGone() {
        std::erase_if(released_, [this](const std::pair<Ref<GameObject>, std::uint64_t>& rocket) {
            if (rocket.first) return false;
            rocketsGone.insert(rocket.second);
            return true;
        });
    }

    void NoteTeslaPair(gw::TeslaEnemy1& pair) {
        GameObject* first = pair.FirstPlane.Get();
        GameObject* second = pair.SecondPlane.Get();
        if (first == nullptr || second == nullptr || !pair.gameObject().activeInHierarchy()) return;
        const bool firstAlive = first->GetComponent<Enemy>()->health > 0;
        const bool secondAlive = second->GetComponent<Enemy>()->health > 0;
        const auto* line = first->GetComponent<platform::LineRenderer>();
        // The line counts as joined when it has two points and each lies within a thousandth of
        // its plane, which shows that it follows them. A pair whose first plane is at x 500 or
        // beyond is left out.
        if (firstAlive && secondAlive && line->positionCount() == 2 &&
            Vector3::Distance(line->GetPosition(0), first->transform().position()) < 1e-3f &&
            Vector3::Distance(line->GetPosition(1), second->transform().position()) < 1e-3f &&
            first->transform().position().x < 500.0f) {
            teslaLinesJoined.insert(Key(pair.gameObject()));
        }
        if (firstAlive != secondAlive) {
            const float apart = Distance(*first, *second);
            // The distance is stored the first time exactly one plane of the pair is seen down and
            // is not updated afterwards, so last is really that first distance. If it was 6.0, a
            // later 5.4 counts as pulled and 5.6 does not; fresh keeps the storing sample from
            // being compared with itself.
            auto [last, fresh] = apart_.try_emplace(Key(pair.gameObject()), apart);
            if (!fresh && apart < last->second - 0.5f) teslaWrecksPulled.insert(Key(pair.gameObject()));
        }
    }

    void NoteMaze(gw::AirLavirint& maze) {
        for (const Transform* holder : maze.transform().children()) {
            const auto* edge = holder->gameObject().GetComponent<platform::EdgeCollider2D>();
            // A laid edge has one point for each child of its holder; a holder where the two
            // numbers differ is passed over.
            if (edge == nullptr || edge->points().size() != static_cast<std::size_t>(holder->childCount())) continue;
            const auto* line = holder->GetChild(0).gameObject().GetComponent<platform::LineRenderer>();
            // The second edge point must have exactly the x of the second child, which shows that
            // the collider follows the pieces. The childCount test comes first because index 1 is
            // read after it. One such holder is enough for the maze to count.
            if (holder->childCount() >= 2 && line != nullptr && line->positionCount() == 2 &&
                edge->points()[1].x == holder->GetChild(1).localPosition().x) {
                mazesLaid.insert(Key(maze.gameObject()));
            }
        }
    }

    void NoteFireballs(gw::FireBallPosition& row) {
        GameObject& object = row.gameObject();
        if (!object.activeInHierarchy()) return;
        const std::set<float> lanes{-10.0f, -5.0f, 0.0f, 5.0f, 10.0f};
        // 99 is not a lane, so the first ball always differs from it.
        float previous = 99.0f;
        bool laid = row.transform().childCount() > 0;
        for (const Transform* ball : row.transform().children()) {
            // Each ball must stand exactly on a lane and not on that of the ball before it: -5, 5,
            // -5 passes, while -5, 5, 5 does not. Once laid is false it stays false for this
            // sample.
            laid = laid && lanes.count(ball->localPosition().x) == 1 && ball->localPosition().x != previous;
            previous = ball->localPosition().x;
            // Falling is noted ball by ball and does not depend on whether the row counts as laid.
            if (ball->localPosition().y < -5.0f) fireballsFallen.insert(Key(ball->gameObject()));
        }
        // Before the row starts its children still stand together.
        if (laid && row.transform().childCount() > 1) fireballRowsLaid.insert(Key(object));
    }

    void NoteMine(gw::EnemyInstance& mine) {
        const Transform& t = mine.transform();
        if (t.childCount() == 0) return;
        // The countdown is the mine's first child, and its id stands for the mine in both sets.
        const GameObject& countdown = t.GetChild(0).gameObject();
        const auto* clip = countdown.GetComponent<platform::Animation>();
        // Other enemies carry an EnemyInstance too; those whose first child is not playing this
        // clip are not counted here.
        if (clip != nullptr && clip->IsPlaying(platform::Name("MineCountdown"))) minesCounting.insert(Key(countdown));
        const Transform* blast = countdown.transform().Find("Explosion");
        if (blast != nullptr && blast->gameObject().activeInHierarchy()) minesBlown.insert(Key(countdown));
    }

    void NoteGun(gw::TargetPlane& gun, const GameObject* plane) {
        if (plane == nullptr || !gun.gameObject().activeInHierarchy()) return;
        const Vector3 nose = gun.transform().rotation() * Vector3::down();
        const Vector3 way = (plane->transform().position() - gun.transform().position()).normalized();
        // The cosine of the angle between barrel and plane as seen on screen, once divided by the
        // flat length of way. That division is needed because way was normalized with its depth
        // included.
        const float along = nose.x * way.x + nose.y * way.y;
        const float wayLength = std::sqrt(way.x * way.x + way.y * way.y);
        // Within 10 degrees means a cosine above about 0.985, so a gun 8 degrees off (0.990)
        // counts and one 12 degrees off (0.978) does not. The limit on nose.y leaves out a gun
        // within about 2.6 degrees of straight down, which could face the plane without having
        // turned. A wayLength of zero is tested first, as it is the divisor.
        if (wayLength > 0.0f && along / wayLength > std::cos(10.0f * 3.14159265f / 180.0f) && nose.y > -0.999f) {
            gunsAimed.insert(Key(gun.gameObject()));
        }
    }

    std::set<std::uint64_t> waves_;
    std::vector<std::pair<Ref<GameObject>, std::uint64_t>> released_;
    // Keyed by pair: how far apart the planes were when one of them was first seen down.
    std::map<std::uint64_t, float> apart_;
    // From here on the lists are scratch space for a single Sample and are empty between calls.
    std::vector<gw::Homming*> homings_;
    std::vector<gw::TeslaEnemy*> teslaGoblins_;
    std::vector<gw::TeslaEnemy1*> teslaPairs_;
    std::vector<gw::AirLavirint*> mazes_;
    std::vector<gw::FireBallPosition*> fireballRows_;
    std::vector<gw::EnemyTriggerEvent*> shieldParts_;
    std::vector<gw::EnemyInstance*> mines_;
    std::vector<gw::LongBullets*> longBulletRows_;
    std::vector<gw::TargetPlane*> guns_;
};

class SpecialWavesTest : public stage_scene::StageSceneFixture {
protected:
    void SetUp() override {
        StageSceneFixture::SetUp();
        // The exact counts expected further down rest on repeatable random draws, so a new seed
        // may call for new numbers.
        h.SetSeed(3);
    }

    // Stage 1 from the map: the start circle tapped, the plane firing and
    // too tough for any wave to bring down.
    void StartPlay() {
        gw::LevelGenerator::checkpoint = true;
        ASSERT_TRUE(h.LoadScene(1));
        h.RunFrames(1);
        GameObject* circle = GameObject::Find(gw::PlaneManager::kStartCircle);
        ASSERT_NE(circle, nullptr);
        const auto* gui = GameObject::Find(content::kGuiCameraObject)->GetComponent<platform::Camera>();
        // Tap takes a screen position, so the circle's place in the world goes through the
        // interface camera that shows it.
        const Vector3 tap = gui->WorldToScreenPoint(circle->transform().position());
        h.Tap(tap.x, tap.y);
        ASSERT_TRUE(gw::PlaneManager::Instance()->playStarted());
        // Start and current health are raised together, so the plane still stands at full health.
        TovikPlane::health = TovikPlane::healthStart = kToughPlane;
    }
};

// ---------------------------------------------------------------- each special wave, on its own

struct SpecialWave {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Level and number together pick the wave's template through WaveTemplatePath.
    int level;
    int number;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they know
    // comes from the watch.
    void (*behaved)(const SpecialWatch&);
    // Held fire lets a lone goblin in the line of the guns live to show its act.
    bool planeFires = false;
};

// Without this, GoogleTest would print the parameter as raw bytes; it is found because it stands
// in the same namespace as SpecialWave.
void PrintTo(const SpecialWave& wave, std::ostream* out) { *out << wave.name; }

bool Some(const std::set<std::uint64_t>& seen) { return !seen.empty(); }

// Exact sizes stand where the number of actors in the wave is fixed, and lower bounds or Some
// where timing or hits decide how many are seen. The closing true lets the plane fire, which the
// rows about a lost head, a wreck and a broken shield need, since shots bring those about.
const SpecialWave kSpecialWaves[] = {
    {"RocketCarriers", 1, 19,
     [](const SpecialWatch& w) {
         EXPECT_GE(w.rocketsReleased.size(), 2u) << "the carriers let go of their rockets";
         EXPECT_TRUE(Some(w.rocketsTurned)) << "which turn toward the plane off to their side";
         EXPECT_TRUE(Some(w.rocketsAimed)) << "until their noses are on it";
         // Comparing the sets, not their sizes, ties each released rocket to its own end: one
         // still flying at the last sample fails the row.
         EXPECT_EQ(w.rocketsGone, w.rocketsReleased) << "and are gone in the end";
     }},
    {"JetPackRockets", 1, 23, [](const SpecialWatch& w) { EXPECT_TRUE(Some(w.rocketsReleased)); }},
    {"RocketCarriersIntermediate", 2, 11, [](const SpecialWatch& w) { EXPECT_TRUE(Some(w.rocketsAimed)); }},
    {"JetPackRocketsIntermediate", 2, 21, [](const SpecialWatch& w) { EXPECT_TRUE(Some(w.rocketsReleased)); }},
    {"Helicopter", 2, 13,
     [](const SpecialWatch& w) {
         EXPECT_GE(w.rocketsReleased.size(), 2u) << "the helicopter lets go of its missiles";
         EXPECT_TRUE(Some(w.rocketsAimed));
         EXPECT_EQ(w.rocketsGone, w.rocketsReleased);
     }},
    {"Kamikazes", 2, 17, [](const SpecialWatch& w) { EXPECT_EQ(w.kamikazesSteering.size(), 3u); }},
    {"KamikazesAdvanced", 3, 10, [](const SpecialWatch& w) { EXPECT_EQ(w.kamikazesSteering.size(), 4u); }},
    {"TeslaGoblins", 3, 1,
     [](const SpecialWatch& w) {
         EXPECT_EQ(w.goblins.size(), 2u) << "each goblin found both heads";
         EXPECT_TRUE(Some(w.goblinsLostHead)) << "the guns take a head off one";
     },
     true},
    {"TeslaPairs", 1, 22,
     [](const SpecialWatch& w) {
         EXPECT_EQ(w.teslaLinesJoined.size(), 2u) << "both pairs show their line";
         EXPECT_TRUE(Some(w.teslaWrecksPulled)) << "a shot-down plane is pulled to its mate";
     },
     true},
    {"TeslaPairsIntermediate", 2, 19, [](const SpecialWatch& w) { EXPECT_EQ(w.teslaLinesJoined.size(), 2u); }},
    {"Mazes", 2, 3, [](const SpecialWatch& w) { EXPECT_EQ(w.mazesLaid.size(), 3u); }},
    {"Fireballs", 1, 17,
     [](const SpecialWatch& w) {
         EXPECT_EQ(w.fireballRowsLaid.size(), 3u);
         EXPECT_GE(w.fireballsFallen.size(), 5u);
     }},
    {"FireballsIntermediate", 2, 1, [](const SpecialWatch& w) { EXPECT_EQ(w.fireballRowsLaid.size(), 2u); }},
    {"Shielded", 3, 3,
     [](const SpecialWatch& w) { EXPECT_TRUE(Some(w.shieldPartsBroken)) << "the main gun breaks the shield"; }, true},
    {"CountdownMines", 2, 18,
     [](const SpecialWatch& w) {
         EXPECT_EQ(w.minesCounting.size(), 3u) << "in view, each mine counts down";
         EXPECT_TRUE(Some(w.minesBlown));
     }},
    {"JetPackOne", 1, 20,
     [](const SpecialWatch& w) {
         EXPECT_EQ(w.longBulletRowsReleased.size(), 1u) << "the jetpack goblin's row goes out";
         EXPECT_TRUE(Some(w.arcsFlashed));
     }},
    {"JetPackTwo", 1, 21, [](const SpecialWatch& w) { EXPECT_EQ(w.longBulletRowsReleased.size(), 2u); }},
    {"JetPackOneIntermediate", 2, 15, [](const SpecialWatch& w) { EXPECT_TRUE(Some(w.arcsFlashed)); }},
    {"JetPackTwoIntermediate", 2, 16, [](const SpecialWatch& w) { EXPECT_TRUE(Some(w.longBulletRowsReleased)); }},
    {"MaceGoblin", 2, 20, [](const SpecialWatch& w) { EXPECT_TRUE(Some(w.macesSwinging)); }},
    {"MaceGoblinAdvanced", 3, 8, [](const SpecialWatch& w) { EXPECT_TRUE(Some(w.macesSwinging)); }},
};

class SpecialWaveTest : public SpecialWavesTest, public ::testing::WithParamInterface<SpecialWave> {};

// The strip stands still (no wave point is reached) and one special wave is
// loaded where the "Spawn" bar stands, as a wave point would load it; the
// plane sits at its start and fires or holds fire; the wave runs its course.
TEST_P(SpecialWaveTest, ActsInAStageScene) {
    const SpecialWave& wave = GetParam();
    StartPlay();
    gw::GameManager::canMove = false;
    const GameObject* spawn = GameObject::Find("Spawn");
    ASSERT_NE(spawn, nullptr);
    const Ref<GameObject> original = platform::Resources::Load(gw::WaveTemplatePath(wave.level, wave.number));
    ASSERT_TRUE(original);
    // The template is only the pattern; what acts in the scene is this copy.
    platform::Instantiate(*original, spawn->transform().position(), platform::Quaternion::identity());

    gw::PlaneManager& plane = *gw::PlaneManager::Instance();
    SpecialWatch watch;
    // Turns the wave's seconds into whole frames of the fixture's step, so the run has the same
    // length however fast the machine is.
    const int frames = static_cast<int>(static_cast<float>(kWaveSeconds) / stage_scene::kFrame);
    for (int frame = 0; frame < frames; ++frame) {
        // Set again before each frame, so firing that was switched back on during the last one
        // does not go on.
        if (!wave.planeFires) plane.isShooting = false;
        h.RunFrames(1);
        // Sampled after the frame has run, starting with the first, so the watch sees the wave as
        // soon as it is loaded.
        if (frame % kSampleEvery == 0) watch.Sample(h.world());
    }
    wave.behaved(watch);
    EXPECT_EQ(Log::Count(platform::LogLevel::Error), 0u);
}

// ---------------------------------------------------------------- the run's intro

TEST_F(SpecialWavesTest, TheRunIntroSoundsTheCloudsForARunJustStartedOrAFirstFlight) {
    struct Case {
        bool checkpoint;
        bool tutorialDone;
        bool sounds;
    };
    // Either condition is enough for the sound: a set checkpoint, or a tutorial not yet completed.
    // The middle case, with neither, must stay silent.
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "checkpoint " << c.checkpoint << " tutorial done " << c.tutorialDone);
        // The reset comes before the case's own settings, and those before the scene load, so that
        // the scene starts with them in place.
        gw::ResetProcessState();
        if (c.tutorialDone) {
            h.prefs().SetInt("TutorialCompleted", 2);
        } else {
            // The three cases share one store, so the key has to be removed, not just left unset.
            h.prefs().DeleteKey("TutorialCompleted");
        }
        gw::LevelGenerator::checkpoint = c.checkpoint;
        ASSERT_TRUE(h.LoadScene(1));
        h.RunFrames(2);
        const gw::SoundManager* sound = gw::SoundManager::Instance();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->cloudsPassing->isPlaying(), c.sounds);
        // Stopped so that a sound from this case cannot be taken for the next one's.
        sound->cloudsPassing->Stop();
    }
}

// ---------------------------------------------------------------- a stage run

// Late in a run every level of wave can come. The wave points draw them as
// the strip scrolls; the special ones among them act as they do on their own,
// and the turrets of the ground groups keep their guns on the plane.
TEST_F(SpecialWavesTest, ALateStageRunMeetsSpecialWavesThatAct) {
    h.SetSeed(3);
    // Sets how far the run has come, not which scene is shown: stage 13 is played on the scene
    // with build index 1.
    gw::LevelGenerator::currentStage = 13;
    ASSERT_TRUE(h.LoadScene(1));
    h.RunFrames(1);
    TovikPlane::health = TovikPlane::healthStart = kToughPlane;
    gw::LevelGenerator& builder = *gw::LevelGenerator::Instance();
    SpecialWatch watch;
    int frame = 0;
    const bool summoned = h.RunUntil(
        [&] {
            // The condition doubles as the sampler. It looks at the scene on every fourth call and
            // asks for the boss on each one, so the run ends as soon as the boss is summoned.
            if (frame++ % kSampleEvery == 0) watch.Sample(h.world());
            return builder.bossSummoned();
        },
        120.0f);
    ASSERT_TRUE(summoned);

    // This seed brings six kinds of special wave among its plain waves.
    EXPECT_GE(watch.layouts.size(), 5u);
    // Plain waves have no act and are skipped by the null test; any other layout that came must
    // have put at least one object into its set.
    for (const EnemyLayout layout : watch.layouts) {
        SCOPED_TRACE(static_cast<int>(layout));
        if (const std::set<std::uint64_t>* acted = watch.ActOf(layout)) {
            EXPECT_FALSE(acted->empty());
        }
    }
    EXPECT_GE(watch.rocketsAimed.size(), 3u) << "rockets steered at the plane";
    EXPECT_GE(watch.gunsAimed.size(), 3u) << "turrets kept their guns on the plane";
    EXPECT_EQ(Log::Count(platform::LogLevel::Error), 0u);
}

// Names each case after its row, as in Waves/SpecialWaveTest.ActsInAStageScene/RocketCarriers, so
// a failure tells the wave and a filter can pick it.
INSTANTIATE_TEST_SUITE_P(Waves, SpecialWaveTest, ::testing::ValuesIn(kSpecialWaves),
                         [](const ::testing::TestParamInfo<SpecialWave>& param) { return param.param.name; });

}  // namespace
