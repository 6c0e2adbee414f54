/*
 * Checks the wave tables, flight paths and ground groups against the rules that draw them, then
 * against a running stage scene. The set of level and number pairs that the draw rules can give is
 * worked out first and is the yardstick for the template table and for loading each wave. The path
 * tests then sample flight clips in the wave's own frame, with no scene loaded by the test itself.
 * The stage tests load the scene before looking up its objects, and the last one runs it frame by
 * frame, recording waves as they appear and comparing the end state with the rig's position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/enemies/EnemyTable.h"
#include "content/stage/StageScene.h"
#include "content/stage/StageTable.h"
#include "content/waves/WaveTable.h"
#include "content/waves/Waves.h"
#include "core/ProcessState.h"
#include "core/plane/TovikPlane.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawn.h"
#include "enemies/GroundEnemiesActivation.h"
#include "enemies/SetEnemyWave.h"
#include "enemies/SetEnemyWaveRules.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "tests/content/StageSceneFixture.h"

namespace {

using content::kWaveTemplates;
using content::kWaveTriggers;
using content::WaveTemplate;
using gw::Enemy;
using gw::EnemySpawn;
using gw::GroundEnemiesActivation;
using gw::SetEnemyWave;
using platform::GameObject;
using platform::Log;
using platform::Ref;
using platform::Transform;

using WaveId = std::pair<int, int>;  // level, number

// Walks stages 1 to 20 with each terrain count up to the last drawing one, and collects all the
// levels and numbers the rules allow there. The set folds together waves that several stages can
// draw. Each combination must yield a draw, since the result is dereferenced unchecked.
std::set<WaveId> DrawableWaves() {
    std::set<WaveId> drawable;
    for (int stage = 1; stage <= 20; ++stage) {
        for (int terrains = 0; terrains <= gw::kLastDrawingTerrainCount; ++terrains) {
            const gw::WaveDraw draw = *gw::WaveDrawFor(stage, terrains);
            for (int level = draw.level.first; level <= draw.level.last; ++level) {
                // The range of numbers depends on the level, so it is asked for again at each
                // level. Both ends are inclusive: levels 2 to 3 with numbers 1 to 4 in each would
                // add eight pairs.
                const gw::NumberRange numbers = draw.NumbersOf(level);
                for (int n = numbers.first; n <= numbers.last; ++n) drawable.insert({level, n});
            }
        }
    }
    return drawable;
}

class WaveContentTest : public stage_scene::StageSceneFixture {};

// ---------------------------------------------------------------- the templates

TEST_F(WaveContentTest, EveryDrawableWaveHasATemplateAndNoTemplateIsNeverDrawn) {
    std::set<WaveId> built;
    for (const WaveTemplate& wave : kWaveTemplates) {
        // The insert reports false for a pair already present, so two table rows with the same
        // level and number fail here instead of vanishing into the set.
        EXPECT_TRUE(built.insert({wave.level, wave.number}).second) << wave.level << "/" << wave.number;
    }
    // Set equality works both ways: a drawable wave with no row fails, and so does a row that no
    // stage can draw.
    EXPECT_EQ(built, DrawableWaves());
}

// Loads each wave by the path the game builds for it and walks down from root to member to holder
// to enemy, comparing what it finds with the table row. The fatal checks guard the pointers and
// child indexes used right after them.
TEST_F(WaveContentTest, EveryDrawableWaveBuildsWithFlyingMembers) {
    for (const auto& [level, number] : DrawableWaves()) {
        const std::string path = gw::WaveTemplatePath(level, number);
        SCOPED_TRACE(path);
        const Ref<GameObject> loaded = platform::Resources::Load(path);
        ASSERT_TRUE(loaded);
        const GameObject& root = *loaded.Get();
        ASSERT_NE(root.GetComponent<EnemySpawn>(), nullptr);
        const WaveTemplate& row = *content::FindWaveTemplate(level, number);
        ASSERT_EQ(root.transform().childCount(), row.first.count + row.second.count);
        // The comparison with the row would also hold for a row whose two counts are both zero, so
        // an empty wave needs its own check.
        ASSERT_GT(root.transform().childCount(), 0);

        // Negative means no member has been measured yet. Member 0 sets the value, and the later
        // members are compared with it.
        float firstLength = -1.0f;
        for (const Transform* member : root.transform().children()) {
            ASSERT_GT(member->childCount(), 0);
            const GameObject& holder = member->GetChild(0).gameObject();
            const auto* flight = holder.GetComponent<platform::Animation>();
            ASSERT_NE(flight, nullptr);
            // The flight must not start by itself when the wave is created; something else has to
            // play it.
            EXPECT_FALSE(flight->playAutomatically);
            ASSERT_NE(flight->clip(), nullptr);
            // Member 0's path ends the wave: none is longer, so none is cut off mid-view.
            if (firstLength < 0.0f) firstLength = flight->clip()->length();
            EXPECT_FLOAT_EQ(flight->clip()->length(), firstLength);

            // The enemy sits right under the holder, or deeper where its special
            // layout puts it; whoever holds it plays its death.
            const content::EnemyTemplate* entry = content::FindEnemyTemplate(row.type, row.subKind);
            ASSERT_NE(entry, nullptr);
            // The search takes in inactive children, so an enemy that is switched off in the
            // template is still found.
            const auto* enemy = holder.GetComponentInChildren<Enemy>(true);
            ASSERT_NE(enemy, nullptr);
            EXPECT_EQ(enemy->TypeOfEnemy, row.type);
            EXPECT_EQ(enemy->SubKind(), row.subKind);
            // Looks on the enemy's direct parent. In the plain layout that parent is the holder,
            // so one Animation must carry both the flight clip and the death state.
            const auto* death = enemy->transform().parent()->gameObject().GetComponent<platform::Animation>();
            ASSERT_NE(death, nullptr);
            EXPECT_NE(death->GetState(Enemy::kDeathClip), nullptr);
            ASSERT_NE(enemy->GetComponent<platform::SpriteRenderer>(), nullptr);
            // The fixed child order checked below holds for plain enemies. Other layouts may nest
            // the enemy deeper, so their members end here.
            if (entry->layout != content::EnemyLayout::Plain) continue;

            ASSERT_GT(holder.transform().childCount(), 0);
            const GameObject& goblin = holder.transform().GetChild(0).gameObject();
            EXPECT_EQ(goblin.GetComponent<Enemy>(), enemy);
            ASSERT_GE(goblin.transform().childCount(), 2);
            EXPECT_NE(goblin.transform().GetChild(1).gameObject().GetComponent<platform::SpriteRenderer>(), nullptr);
        }
    }
}

TEST_F(WaveContentTest, OnlyPlainGoblinPlanesAreRecoloured) {
    for (const WaveTemplate& wave : kWaveTemplates) {
        // Waves that keep their colours may use any enemy. The rest must start from the first blue
        // sprite, whichever enemy the row names.
        if (!gw::WaveIsRecoloured(wave.level, wave.number)) continue;
        const content::EnemyTemplate* enemy = content::FindEnemyTemplate(wave.type, wave.subKind);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->sprite, gw::kBlueSprites[0]) << wave.level << "/" << wave.number << " " << enemy->name;
    }
}

// In the wave's own frame the view spans these (the wave rides with it).
struct ViewInWave {
    // The wave's origin lies spawnAboveCamera above the camera, so the view is at negative
    // heights. With a spawn height of 8 and an orthographic size of 5, it would run from -3 down
    // to -13, and 5 * 9 / 16 = 2.8125 to each side.
    float top = -(kWaveTriggers.spawnAboveCamera - content::kStageFamily.orthographicSize);
    float bottom = -(kWaveTriggers.spawnAboveCamera + content::kStageFamily.orthographicSize);
    float halfWidth = content::kStageFamily.orthographicSize * 9.0f / 16.0f;

    // The comparisons are strict, so a point exactly on the edge counts as outside.
    bool Inside(float x, float y) const { return y < top && y > bottom && std::abs(x) < halfWidth; }
};

TEST_F(WaveContentTest, EveryPathComesFromOutsideTheViewCrossesItAndLeaves) {
    const ViewInWave view;
    for (const content::PathShapeData& shape : content::kPathShapes) {
        SCOPED_TRACE(shape.name);
        const auto keys = shape.keys();
        ASSERT_GE(keys.size(), 2u);
        // Shares are fractions of the flight time, so the first key must sit at the start and the
        // last at the end.
        EXPECT_FLOAT_EQ(keys.front().share, 0.0f);
        EXPECT_FLOAT_EQ(keys.back().share, 1.0f);
        // Member offsets (up to 6 units across, 4.5 down) must not bring the ends into view.
        EXPECT_FALSE(view.Inside(keys.front().x, keys.front().y));
        EXPECT_FALSE(view.Inside(keys.back().x, keys.back().y));
        // The clip, sampled: some of the way lies in the view.
        const auto clip = content::FlightClip(shape.shape, false, 1.0f);
        // The clip is one second long, so t is also the share of the flight. Of the 101 samples,
        // at least 31 must fall in the view, which rules out a path that merely clips a corner.
        int inside = 0;
        for (int i = 0; i <= 100; ++i) {
            const float t = static_cast<float>(i) / 100.0f;
            inside += view.Inside(clip->curves()[0].curve.Evaluate(t), clip->curves()[1].curve.Evaluate(t)) ? 1 : 0;
        }
        EXPECT_GT(inside, 30);
        // Strictly rising shares mean that no two keys fall at the same moment and none runs
        // backwards.
        for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_GT(keys[i].share, keys[i - 1].share);
    }
}

// Curve 0 is the sideways position and changes sign in the mirror; curve 1 is the height and
// stays. The samples include both ends of the six seconds.
TEST_F(WaveContentTest, AMirroredPathIsTheSamePathLeftForRight) {
    for (const content::PathShapeData& shape : content::kPathShapes) {
        const auto plain = content::FlightClip(shape.shape, false, 6.0f);
        const auto mirrored = content::FlightClip(shape.shape, true, 6.0f);
        ASSERT_EQ(plain->curves().size(), mirrored->curves().size());
        for (float t : {0.0f, 1.5f, 3.0f, 6.0f}) {
            EXPECT_FLOAT_EQ(plain->curves()[0].curve.Evaluate(t), -mirrored->curves()[0].curve.Evaluate(t));
            EXPECT_FLOAT_EQ(plain->curves()[1].curve.Evaluate(t), mirrored->curves()[1].curve.Evaluate(t));
        }
        EXPECT_EQ(content::FlightClip(shape.shape, true, 6.0f), mirrored) << "one clip per combination";
    }
}

// ---------------------------------------------------------------- the stage scene

class WaveStageTest : public WaveContentTest {
protected:
    // Loads the scene with build index 1 and runs one frame. Tests that look up scene objects by
    // name or tag call this first.
    void LoadStage() {
        ASSERT_TRUE(h.LoadScene(1));
        h.RunFrames(1);
    }
};

TEST_F(WaveStageTest, TheRigCarriesSpawnAboveTheViewAndEnemyKillBelowIt) {
    LoadStage();
    const GameObject* rig = GameObject::Find(content::kCameraRigObject);
    ASSERT_NE(rig, nullptr);
    const GameObject* spawn = GameObject::FindWithTag(gw::kTagSpawn);
    const GameObject* kill = GameObject::FindWithTag(gw::kTagEnemyKill);
    ASSERT_NE(spawn, nullptr);
    ASSERT_NE(kill, nullptr);
    for (const GameObject* bar : {spawn, kill}) {
        // The bars must hang under the rig to travel with it.
        EXPECT_TRUE(bar->transform().IsChildOf(rig->transform()));
        EXPECT_NE(bar->GetComponent<platform::BoxCollider2D>(), nullptr);
        EXPECT_EQ(bar->layer, content::LayerIndex(content::kLayerWaveTrigger));
    }
    const float view = content::kStageFamily.orthographicSize;
    EXPECT_GT(spawn->transform().localPosition().y, view);
    // A ground group is wholly below the view when its bottom meets the bar.
    const float groupHeight =
        content::kGroundFirstRowAboveActivator + 2.0f * content::kGroundRowGap + 1.5f;  // and a sprite's half
    // If the bar were higher, a group could be switched off while its upper rows still showed.
    // With a view half-height of 5 and a group 6 high, the bar would have to lie below -11.
    EXPECT_LT(kill->transform().localPosition().y, -view - groupHeight);
}

TEST_F(WaveStageTest, WaveTriggersMeetOnlyEachOtherAndThePlaneSide) {
    // They share the layer that rays pass through with the pick-ups, which the plane takes.
    const platform::LayerTable& layers = h.engine().layers();
    const int wave = content::LayerIndex(content::kLayerWaveTrigger);
    EXPECT_EQ(wave, platform::kIgnoreRaycastLayer);
    EXPECT_EQ(content::LayerIndex(content::kLayerPickUp), wave);
    EXPECT_TRUE(layers.Touch(wave, wave));
    EXPECT_TRUE(layers.Touch(wave, content::LayerIndex(content::kLayerPlayer)));
    // Shots, enemy planes and enemy bullets must not touch this layer, so they can't set off a
    // wave point or a ground group.
    for (const char* other : {content::kLayerPlayerShot, content::kLayerEnemyPlane, content::kLayerEnemyBullet}) {
        EXPECT_FALSE(layers.Touch(wave, content::LayerIndex(other))) << other;
    }
}

TEST_F(WaveStageTest, EveryPieceButTheBridgesHasWavePointsAndItsGroupsAreFull) {
    LoadStage();
    const GameObject* builder = GameObject::Find(content::kLevelGeneratorObject);
    ASSERT_NE(builder, nullptr);
    int groups = 0;
    for (const Transform* piece : builder->transform().children()) {
        const std::string& name = piece->gameObject().name;
        SCOPED_TRACE(name);
        std::vector<SetEnemyWave*> points;
        piece->gameObject().GetComponentsInChildren(points, true);
        const bool bridge = name == gw::kBossBridge || name == gw::kBossBridge2;
        // Checks both directions: a bridge with a wave point fails, and so does any other piece
        // without one.
        EXPECT_EQ(points.empty(), bridge);
        for (const SetEnemyWave* point : points) {
            EXPECT_EQ(point->gameObject().layer, content::LayerIndex(content::kLayerWaveTrigger));
            EXPECT_NE(point->GetComponent<platform::BoxCollider2D>(), nullptr);
        }

        std::vector<GroundEnemiesActivation*> activators;
        piece->gameObject().GetComponentsInChildren(activators, true);
        for (const GroundEnemiesActivation* activator : activators) {
            ++groups;
            const Transform& group = *activator->transform().parent();
            // Enough children for every count range: 8 or more (the activator included).
            ASSERT_GE(group.childCount(), 8);
            // The activator must be the last child, because the loop below treats the children
            // before it as members.
            EXPECT_EQ(&group.GetChild(group.childCount() - 1), &activator->transform());
            EXPECT_TRUE(activator->gameObject().activeSelf());
            // Stops one short of the activator: a group of 8 children has members 0 to 6. They
            // start inactive while the activator itself is active.
            for (int i = 0; i + 1 < group.childCount(); ++i) {
                const GameObject& member = group.GetChild(i).gameObject();
                EXPECT_FALSE(member.activeSelf()) << member.name;
                const Enemy* enemy = member.GetComponentInChildren<Enemy>(true);
                ASSERT_NE(enemy, nullptr) << member.name;
                EXPECT_TRUE(enemy->TypeOfEnemy == Enemy::EnemyType::GroundAndWaterStatic ||
                            enemy->TypeOfEnemy == Enemy::EnemyType::GroundAndWaterMobile);
            }
        }
    }
    // Without this, a strip with no ground groups would pass, as the checks above would never run.
    EXPECT_GT(groups, 0);
}

// The strip scrolls under the rig: waves load as the "Spawn" bar passes the
// wave points and go after their run; ground groups wake at "Spawn" and are
// switched off once "EnemyKill" has passed them.
TEST_F(WaveStageTest, WavesAndGroundGroupsComeAndGoAsTheRigPasses) {
    LoadStage();
    gw::GameManager& rig = *gw::GameManager::Instance();
    gw::GameManager::canMove = true;
    gw::TovikPlane::health = 1'000'000;  // the plane is not what this run is about

    struct Seen {
        // Turns empty once the wave object is destroyed, which is how the test sees that a wave
        // has gone.
        Ref<GameObject> wave;
        double born;
        double lifetime;
    };
    std::vector<Seen> waves;
    // Keys of the waves already recorded. A wave stays a root for many frames but must be listed
    // once.
    std::set<std::uint64_t> known;
    std::vector<Ref<GroundEnemiesActivation>> woken;
    int loadedAtPoints = 0;

    const double frame = h.frameTime();
    for (int f = 0; f < 64 * 30; ++f) {
        h.RunFrames(1);
        const double now = static_cast<double>(f) * frame;
        for (GameObject* root : h.world().roots()) {
            const auto* spawn = root->GetComponent<EnemySpawn>();
            // The order matters: roots without an EnemySpawn are passed over before the insert, so
            // the set holds waves alone.
            if (spawn == nullptr || !known.insert(root->id().key()).second) continue;
            const platform::Animation* first = nullptr;
            if (root->transform().childCount() > 0) {
                first = root->transform().GetChild(0).GetChild(0).gameObject().GetComponent<platform::Animation>();
            }
            const double length = first != nullptr && first->clip() != nullptr ? first->clip()->length() : 0.0;
            // Time for all members to start, plus one flight, plus the linger. Five members 0.5 s
            // apart with a 6 s clip and a linger of 1 s would give 2.5 + 6 + 1 = 9.5 s.
            waves.push_back({root, now, root->transform().childCount() * spawn->timeBetweenSpawn + length +
                                            EnemySpawn::kLinger});
        }
        for (Seen& seen : waves) {
            // Two frames of slack absorb the whole-frame steps in which births and removals are
            // seen.
            if (seen.wave && now - seen.born > seen.lifetime + 2 * frame) {
                ADD_FAILURE() << seen.wave->name << " outlived its run";
                // Dropping the reference reports a late wave once instead of on each remaining
                // frame.
                seen.wave.Reset();
            }
        }
    }
    std::vector<SetEnemyWave*> points;
    GameObject::Find(content::kLevelGeneratorObject)->GetComponentsInChildren(points, true);
    // A point whose level is no longer the "none" value has drawn its wave. The count must match
    // the waves seen, so a point that loads twice or loads nothing shows up.
    for (const SetEnemyWave* point : points) loadedAtPoints += point->randomLevelOfEnemy != gw::kWaveLevelNone ? 1 : 0;

    // 30 s at 4 units a second pass about ten wave points.
    EXPECT_GE(waves.size(), 6u);
    EXPECT_EQ(static_cast<int>(waves.size()), loadedAtPoints);
    const std::size_t gone =
        static_cast<std::size_t>(std::count_if(waves.begin(), waves.end(), [](const Seen& s) { return !s.wave; }));
    // Up to four waves may still be in flight when the run ends.
    EXPECT_GE(gone, waves.size() - 4);

    // Groups of the strip that the rig has wholly passed are off; those between
    // the bars show their members.
    std::vector<GroundEnemiesActivation*> activators;
    // Inactive objects are included because groups that were switched off are the very ones to be
    // checked.
    GameObject::Find(content::kLevelGeneratorObject)->GetComponentsInChildren(activators, true);
    int switchedOff = 0;
    const platform::Vector3 rigAt = rig.transform().position();
    for (const GroundEnemiesActivation* activator : activators) {
        const platform::Vector3 at = activator->transform().position();
        if (std::abs(at.x - rigAt.x) > kWaveTriggers.barWidth / 2.0f) continue;  // a piece parked aside
        const GameObject& group = activator->transform().parent()->gameObject();
        // With the rig at height 100, the kill bar 15 below and the spawn bar 10 above, an
        // activator below 84 must have its group off, and one from 84 to just under 109 must have
        // it on. Higher ones are not judged.
        if (at.y < rigAt.y - kWaveTriggers.enemyKillBelowCamera - 1.0f) {
            EXPECT_FALSE(group.activeSelf()) << group.name << " at " << at.y;
            ++switchedOff;
        } else if (at.y < rigAt.y + kWaveTriggers.spawnAboveCamera - 1.0f) {
            EXPECT_TRUE(group.activeSelf());
            EXPECT_GE(activator->randomNumber, 2) << group.name << " at " << at.y;
            EXPECT_TRUE(group.transform().GetChild(0).gameObject().activeSelf());
        }
    }
    // Makes sure the run was long enough to pass at least one whole group; otherwise the
    // switched-off check would prove nothing.
    EXPECT_GT(switchedOff, 0);
}

}  // namespace
