#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/enemies/Enemies.h"
#include "content/stage/StageScene.h"
#include "content/waves/Waves.h"
#include "core/ProcessState.h"
#include "core/plane/TovikPlane.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/EnemySpawn.h"
#include "enemies/GroundEnemiesActivation.h"
#include "enemies/SetEnemyWave.h"
#include "enemies/SetEnemyWaveRules.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/BoxCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/ParamNames.h"

namespace {

using gw::EnemySpawn;
using gw::GroundEnemiesActivation;
using gw::LevelGenerator;
using gw::SetEnemyWave;
using platform::GameObject;
using platform::Harness;
using platform::Log;
using platform::Ref;
using platform::Transform;
using platform::Vector3;
using platform::World;

// A quarter second is exactly 16 frames and a run of 2.25 s exactly 144, which lets the run tests
// check a wave two frames before its end and again at its end.
constexpr float kFrame = 1.0f / 64.0f;  // exact binary sums of game time
// Neither sprite name occurs among the tier sprites, so a goblin that still shows one was not
// recoloured.
constexpr const char* kTemplateBody = "TemplateBody";
constexpr const char* kTemplateHit = "TemplateHit";
constexpr const char* kFlightClip = "Fly";

// A template's copy is named after the path's last part.
std::string CopyName(const std::string& path) { return path.substr(path.rfind('/') + 1) + "(Clone)"; }

// A stand-in wave: `members` members, each with a flight holder whose clip
// lasts `clipLengths[i]` (the last length for the rest), a goblin sprite and
// the goblin's hit sprite as its second child.
struct StandInWave {
    // Zero is allowed and gives a wave with nothing but its `EnemySpawn`.
    int members = 3;
    // Needs at least one entry when there are members, because the builder uses the size minus one
    // as its last index.
    std::vector<float> clipLengths{1.0f};
    // Seconds of game time from one member's take-off to the next.
    float timeBetweenSpawn = 0.25f;
};

// Nests each member as member, flight holder, goblin, with the hit sprite below. `Flight`,
// `BodySprites` and `HitSprites` reach the objects by child index, so a change of order here has
// to be made there as well.
void BuildStandInWave(GameObject& root, const StandInWave& wave) {
    World& world = root.world();
    root.AddComponent<EnemySpawn>().timeBetweenSpawn = wave.timeBetweenSpawn;
    for (int i = 0; i < wave.members; ++i) {
        // Holds the index at the last length: with the single length {1.0}, member 2 gets min(2,
        // 0) = 0. With {1, 1, 3} each of three members has its own.
        const std::size_t lengthIndex = std::min<std::size_t>(static_cast<std::size_t>(i), wave.clipLengths.size() - 1);
        const float length = wave.clipLengths[lengthIndex];
        GameObject& member = world.Create("Member" + std::to_string(i + 1), &root.transform());
        GameObject& holder = world.Create("Flight", &member.transform());
        auto clip = std::make_shared<platform::AnimationClip>(kFlightClip, length);
        // Flies the holder from 0 down to -10 over its own length, so the clip's length alone sets
        // how long the member is under way.
        clip->Animate("", platform::AnimatedProperty::PositionY, platform::AnimationCurve::Line(0, 0, length, -10));
        auto& flight = holder.AddComponent<platform::Animation>();
        // With automatic play off, a flying member proves that the wave started it.
        flight.playAutomatically = false;
        flight.SetClip(clip);
        GameObject& goblin = world.Create("Goblin", &holder.transform());
        goblin.AddComponent<platform::SpriteRenderer>().sprite = kTemplateBody;
        // Fills child place 0 so that the hit sprite lands in place 1, where the lookups expect
        // it.
        world.Create("BulletPool", &goblin.transform());
        world.Create("EnemyHIT", &goblin.transform()).AddComponent<platform::SpriteRenderer>().sprite = kTemplateHit;
    }
}

// Holds the harness, the loaded points and the two bars, with helpers to touch a point and look at
// what was loaded. The colour, run and ground tests all build on it.
class WaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stage, terrain count and the last wave number are static and would otherwise leak from
        // one test into the next.
        gw::ResetProcessState();
        Log::SetEcho(false);
        Log::Clear();
        h.SetFrameTime(kFrame);
        // Has to come before a scene is built, since the builders ask for layers by name through
        // `LayerIndex`.
        content::RegisterLayers(h.engine());
    }
    // Echo is a process-wide setting, so it goes back on for tests outside this fixture.
    void TearDown() override { Log::SetEcho(true); }

    // Every path the tables can draw, as stand-in waves.
    void RegisterStandInWaves(const StandInWave& wave = {}) {
        for (auto [level, count] : {std::pair{gw::kWaveLevelBasic, gw::kBasicWaveCount},
                                    std::pair{gw::kWaveLevelIntermediate, gw::kIntermediateWaveCount},
                                    std::pair{gw::kWaveLevelAdvanced, gw::kAdvancedWaveCount}}) {
            for (int number = 1; number <= count; ++number) {
                // The wave is captured by value because the engine keeps the builder and runs it
                // after this function has returned.
                h.engine().resources().Add(gw::WaveTemplatePath(level, number),
                                           [wave](GameObject& root) { BuildStandInWave(root, wave); });
            }
        }
    }

    // A scene with the sprite carriers, a piece holding the given wave
    // points, and a "Spawn" bar parked far away.
    void LoadPointScene(std::vector<Vector3> points) {
        // The points are captured by value for the same reason, while `this` is fine: the harness
        // is a member and goes away with the fixture.
        h.engine().scenes().Add("WavePoints", 90, [this, points](World& world) {
            content::BuildEnemySpriteCarriers(world);
            GameObject& piece = world.Create("Piece");
            // The offset carries over to the points, so one given as {3, 5} stands at {3, 15, 2}
            // in the world.
            piece.transform().SetLocalPosition({0.0f, 10.0f, 2.0f});
            for (const Vector3& p : points) {
                wavePoints.emplace_back(&content::BuildWavePoint(world, piece.transform(), p.x, p.y));
            }
            spawnBar = &MakeBar(world, gw::kTagSpawn);
            otherBar = &MakeBar(world, gw::kTagEnemyKill);
        });
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(h.LoadScene("WavePoints"));
        h.RunFrames(1);
    }

    // A bar differs from the other only by its tag, which also serves as its name. At x 500 it
    // touches nothing until a test moves it.
    static GameObject& MakeBar(World& world, const char* tag) {
        GameObject& bar = world.Create(tag);
        bar.tag = tag;
        bar.layer = content::LayerIndex(content::kLayerWaveTrigger);
        bar.transform().SetLocalPosition({500.0f, 0.0f, 0.0f});
        bar.AddComponent<platform::BoxCollider2D>().SetSize({1.0f, 1.0f});
        return bar;
    }

    // Puts `bar` on the point for one frame and takes it away again, so the
    // next touch is a new contact.
    void Touch(GameObject& bar, const SetEnemyWave& point) { Touch(bar, point.transform().position()); }
    // Needs both frames. The first lets the contact begin, the second lets it end; without it a
    // second touch of the same point would be a lasting contact and load nothing.
    void Touch(GameObject& bar, Vector3 at) {
        bar.transform().SetPosition(at);
        h.RunFrames(1);
        bar.transform().SetPosition({500.0f, 0.0f, 0.0f});
        h.RunFrames(1);
    }

    SetEnemyWave& Point(std::size_t i) { return *wavePoints.at(i).Get(); }

    // Looks at root objects only, so a wave counts when it was loaded free of the piece that holds
    // its point. Asks the engine's current world, not a stored one.
    static std::vector<EnemySpawn*> Waves() {
        std::vector<EnemySpawn*> waves;
        for (GameObject* root : platform::Engine::Current().world().roots()) {
            if (auto* wave = root->GetComponent<EnemySpawn>()) waves.push_back(wave);
        }
        return waves;
    }

    // Expects the layout of `BuildStandInWave`: child 0 of the member is the flight holder, and
    // child 0 of that is the goblin.
    static std::vector<std::string> BodySprites(const GameObject& wave) {
        std::vector<std::string> sprites;
        for (Transform* member : wave.transform().children()) {
            const Transform& goblin = member->GetChild(0).GetChild(0);
            sprites.push_back(goblin.gameObject().GetComponent<platform::SpriteRenderer>()->sprite);
        }
        return sprites;
    }
    static std::vector<std::string> HitSprites(const GameObject& wave) {
        std::vector<std::string> sprites;
        for (Transform* member : wave.transform().children()) {
            // The last index is 1 because the bullet pool comes first among the goblin's children.
            const Transform& hit = member->GetChild(0).GetChild(0).GetChild(1);
            sprites.push_back(hit.gameObject().GetComponent<platform::SpriteRenderer>()->sprite);
        }
        return sprites;
    }

    // Declared first so that it is destroyed last, after the references to objects in its world.
    Harness h;
    std::vector<Ref<SetEnemyWave>> wavePoints;
    // Plain pointers, set by the scene builders and valid only while that scene is loaded.
    GameObject* spawnBar = nullptr;
    GameObject* otherBar = nullptr;
};

// ---------------------------------------------------------------- the wave point

TEST_F(WaveTest, SpawnLoadsTheDrawnWaveWhereThePointStands) {
    RegisterStandInWaves();
    LoadPointScene({{3.0f, 5.0f, 0.0f}});
    LevelGenerator::currentStage = 1;
    LevelGenerator::terrainsPassed = 0;

    Touch(*spawnBar, Point(0));

    SetEnemyWave& point = Point(0);
    GameObject* wave = point.EnemyWave.Get();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(point.randomLevelOfEnemy, gw::kWaveLevelBasic);
    EXPECT_GE(SetEnemyWave::randomNumber, 1);
    EXPECT_LE(SetEnemyWave::randomNumber, 5);
    // A finished draw records its number as the old one, which is what the next draw must avoid.
    EXPECT_EQ(SetEnemyWave::randomNumberOld, SetEnemyWave::randomNumber);
    EXPECT_EQ(wave->name, CopyName(gw::WaveTemplatePath(gw::kWaveLevelBasic, SetEnemyWave::randomNumber)));
    const Vector3 at = wave->transform().position();
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    // The piece's 10 plus the point's 5; z 2 comes from the piece alone.
    EXPECT_FLOAT_EQ(at.y, 15.0f);
    EXPECT_FLOAT_EQ(at.z, 2.0f);
    EXPECT_EQ(point.currentStage, 1);
    EXPECT_EQ(point.currentTerrainInStage, 0);
    EXPECT_EQ(Waves().size(), 1u);
}

TEST_F(WaveTest, OnlySpawnLoads) {
    RegisterStandInWaves();
    LoadPointScene({{0.0f, 0.0f, 0.0f}});
    Touch(*otherBar, Point(0));
    EXPECT_FALSE(Point(0).EnemyWave);
    EXPECT_TRUE(Waves().empty());
    // Still 0 after the reset, so the wrong bar didn't even cause a draw.
    EXPECT_EQ(SetEnemyWave::randomNumberOld, 0);
}

TEST_F(WaveTest, EveryContactLoadsAgainAndNoPointRepeatsTheNumberBefore) {
    RegisterStandInWaves();
    LoadPointScene({{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}});
    // From here a point draws either basic 12 to 17 or intermediate up to 5, two ranges that can't
    // be confused by number.
    LevelGenerator::currentStage = 4;
    LevelGenerator::terrainsPassed = 6;
    int previous = 0;
    std::set<std::string> loaded;
    for (int i = 0; i < 40; ++i) {
        // Takes turns between two points. The previous number is shared by both, so the point next
        // door must avoid it too.
        SetEnemyWave& point = Point(static_cast<std::size_t>(i % 2));
        Touch(*spawnBar, point);
        ASSERT_TRUE(point.EnemyWave);
        EXPECT_NE(SetEnemyWave::randomNumber, previous);
        previous = SetEnemyWave::randomNumber;
        loaded.insert(point.EnemyWave->name);
        if (point.randomLevelOfEnemy == gw::kWaveLevelBasic) {
            EXPECT_GE(previous, 12);
            EXPECT_LE(previous, 17);
        } else {
            EXPECT_EQ(point.randomLevelOfEnemy, gw::kWaveLevelIntermediate);
            EXPECT_LE(previous, 5);
        }
    }
    // Basic 12 to 17 offers just six names, so more than six different ones means both levels have
    // been drawn.
    EXPECT_GT(loaded.size(), 6u);
}

TEST_F(WaveTest, InBossTimeThePointRepeatsItsLevelWithTheNumberAnyPointDrewLast) {
    RegisterStandInWaves();
    LoadPointScene({{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}});
    // Stage 4 keeps every pair within the templates: basic or intermediate, then basic 1..8.
    LevelGenerator::currentStage = 4;
    LevelGenerator::terrainsPassed = 3;
    // The first point settles its own level here. The second point then draws at terrain 0 and
    // replaces the shared number, so level and number come from different points.
    Touch(*spawnBar, Point(0));
    const int levelOfFirst = Point(0).randomLevelOfEnemy;
    LevelGenerator::terrainsPassed = 0;
    Touch(*spawnBar, Point(1));
    const int lastNumber = SetEnemyWave::randomNumber;

    // At 9 terrains passed the point no longer draws. It pairs its own stored level with the
    // shared number, and both must come through the touch unchanged.
    LevelGenerator::terrainsPassed = 9;
    Touch(*spawnBar, Point(0));
    ASSERT_TRUE(Point(0).EnemyWave);
    EXPECT_EQ(Point(0).randomLevelOfEnemy, levelOfFirst);
    EXPECT_EQ(SetEnemyWave::randomNumber, lastNumber);
    EXPECT_EQ(SetEnemyWave::randomNumberOld, lastNumber);
    EXPECT_EQ(Point(0).EnemyWave->name, CopyName(gw::WaveTemplatePath(levelOfFirst, lastNumber)));
    EXPECT_EQ(Point(0).currentTerrainInStage, 9);
}

TEST_F(WaveTest, AMissingTemplateLoadsNothingAndGoesOn) {
    RegisterStandInWaves();
    LoadPointScene({{0.0f, 0.0f, 0.0f}});
    // A point that never drew reads as advanced; there is no advanced 17.
    SetEnemyWave::randomNumber = 17;
    // The numbers are set by hand because no draw would leave such a pair. Terrain 9 then keeps
    // the touch from drawing a new one.
    SetEnemyWave::randomNumberOld = 17;
    LevelGenerator::terrainsPassed = 9;

    Touch(*spawnBar, Point(0));
    EXPECT_FALSE(Point(0).EnemyWave);
    EXPECT_TRUE(Waves().empty());
    // The failed load leaves the shared number as it was; only the info line checked next tells
    // that a template was asked for.
    EXPECT_EQ(SetEnemyWave::randomNumberOld, 17);
    EXPECT_TRUE(Log::Contains(platform::LogLevel::Info, "EnemyWaves/Advanced/EnemyWaveAdvanced17"));

    // The point still works once the count is back in range.
    LevelGenerator::terrainsPassed = 0;
    // A normal draw at terrain 0 must succeed on the same point, so the miss leaves it in working
    // order.
    Touch(*spawnBar, Point(0));
    EXPECT_TRUE(Point(0).EnemyWave);
}

TEST_F(WaveTest, NoTemplatesAtAllLoadsNothing) {
    // Templates are left out on purpose: here the point draws a regular path, and it's the lookup
    // that finds nothing.
    LoadPointScene({{0.0f, 0.0f, 0.0f}});
    Touch(*spawnBar, Point(0));
    EXPECT_FALSE(Point(0).EnemyWave);
    EXPECT_TRUE(Waves().empty());
}

// ---------------------------------------------------------------- colours

struct ColourCase {
    int stage;
    // Goes into `TovikPlane::enemyLevelIndex` before the first touch.
    int index;
    // All body sprites that must turn up over many loads; a single wave shows just one of them.
    std::set<std::string> bodies;
    std::string hit;
};

// GoogleTest calls this to print a case. Stage and index together tell the cases apart.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << "stage " << c.stage << " index " << c.index; }

class WaveColourTest : public WaveTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(WaveColourTest, GoblinsWearTheTierOfTheStageAndUpgrades) {
    const ColourCase& c = GetParam();
    RegisterStandInWaves();
    LoadPointScene({{0.0f, 0.0f, 0.0f}});
    LevelGenerator::currentStage = c.stage;
    LevelGenerator::terrainsPassed = 0;  // basic numbers 1..5 or 1..8: all recoloured
    gw::TovikPlane::enemyLevelIndex = c.index;

    std::set<std::string> bodies;
    // Where two colours are possible, one load shows only one, so 40 loads are made to see both. A
    // colour outside the expected set fails the final comparison as well.
    for (int i = 0; i < 40; ++i) {
        Touch(*spawnBar, Point(0));
        const GameObject& wave = *Point(0).EnemyWave.Get();
        const std::vector<std::string> waveBodies = BodySprites(wave);
        // One tier for the whole wave.
        EXPECT_EQ(std::set<std::string>(waveBodies.begin(), waveBodies.end()).size(), 1u);
        // Gathers the colours over all loads, while the hit sprite is checked wave by wave, as it
        // doesn't vary within a case.
        bodies.insert(waveBodies.begin(), waveBodies.end());
        for (const std::string& hit : HitSprites(wave)) EXPECT_EQ(hit, c.hit);
    }
    EXPECT_EQ(bodies, c.bodies);
}

// The first two cases change only the index and get another colour; the second and third change
// only the stage and get another number. The hit sprite follows the number, not the colour.
INSTANTIATE_TEST_SUITE_P(
    Tiers, WaveColourTest,
    ::testing::Values(ColourCase{1, 12, {"EnemyBlue1", "EnemyYelow1"}, "Enemy1Hit"},
                      ColourCase{1, 36, {"EnemyOrange1"}, "Enemy1Hit"},
                      ColourCase{3, 36, {"EnemyOrange2"}, "Enemy2Hit"},
                      ColourCase{7, 0, {"EnemyBlue3"}, "Enemy3Hit"}),
                         test_names::FromPrinted{});

TEST_F(WaveTest, AWaveOutsideTheColouredListKeepsItsTemplateLooks) {
    RegisterStandInWaves();
    LoadPointScene({{0.0f, 0.0f, 0.0f}});
    gw::TovikPlane::enemyLevelIndex = 36;
    // Boss time: intermediate 9, as the point's last level and any point's last number.
    Point(0).randomLevelOfEnemy = gw::kWaveLevelIntermediate;
    // Set directly so that the touch at terrain 9 repeats intermediate 9. Index 36 gives orange
    // goblins in the colour cases, so an unchanged sprite here means the wave was skipped.
    SetEnemyWave::randomNumber = 9;
    LevelGenerator::terrainsPassed = 9;

    Touch(*spawnBar, Point(0));
    ASSERT_TRUE(Point(0).EnemyWave);
    for (const std::string& body : BodySprites(*Point(0).EnemyWave.Get())) EXPECT_EQ(body, kTemplateBody);
    for (const std::string& hit : HitSprites(*Point(0).EnemyWave.Get())) EXPECT_EQ(hit, kTemplateHit);
}

// ---------------------------------------------------------------- the wave's run

class WaveRunTest : public WaveTest {
protected:
    // A scene with a camera rig (its scroll stopped) and the wave copied into it.
    GameObject& LoadWave(const StandInWave& wave) {
        // Registered under a path of its own, so the test picks the exact wave and no draw or
        // recolouring comes into it.
        h.engine().resources().Add("Test/Wave", [wave](GameObject& root) { BuildStandInWave(root, wave); });
        h.engine().scenes().Add("WaveRun", 91, [](World& world) { content::BuildCameraRig(world); });
        // An EXPECT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(h.LoadScene("WaveRun"));
        GameObject& copy = platform::Instantiate(*platform::Resources::Load("Test/Wave"));
        copy.transform().SetPosition({0.0f, 14.0f, 0.0f});
        h.RunFrames(1);  // the wave starts: member 0 takes off
        return copy;
    }

    // Goes by the current child index, which shifts when a member is destroyed. Tests that remove
    // one therefore take their references beforehand.
    static platform::Animation& Flight(const GameObject& wave, int member) {
        return *wave.transform().GetChild(member).GetChild(0).gameObject().GetComponent<platform::Animation>();
    }
};

TEST_F(WaveRunTest, MembersTakeOffOneAfterAnotherAndTheWaveGoesAfterItsRun) {
    const Ref<GameObject> wave = &LoadWave({.members = 3, .clipLengths = {1.0f}, .timeBetweenSpawn = 0.25f});
    EXPECT_TRUE(Flight(*wave, 0).IsPlaying(kFlightClip));
    EXPECT_FALSE(Flight(*wave, 1).IsPlaying(kFlightClip));

    // 16 frames bring the second take-off exactly, and the third member must still be waiting.
    h.Run(0.25f);
    EXPECT_TRUE(Flight(*wave, 1).IsPlaying(kFlightClip));
    EXPECT_FALSE(Flight(*wave, 2).IsPlaying(kFlightClip));
    h.Run(0.25f);
    EXPECT_TRUE(Flight(*wave, 2).IsPlaying(kFlightClip));

    // 3 x 0.25 + 1 + 0.5 = 2.25 s from the take-off of member 0.
    h.Run(2.25f - 0.5f - 2 * kFrame);
    // Two frames short of 2.25 s the wave must be there, and after those two frames it must be
    // gone, so the end is pinned down from both sides.
    EXPECT_TRUE(wave);
    h.RunFrames(2);
    EXPECT_FALSE(wave);
}

TEST_F(WaveRunTest, LaterMembersAreCutShortByMemberZerosPath) {
    // Member 2 would fly 3 s but the wave ends 1.5 s after its take-off.
    const Ref<GameObject> wave = &LoadWave({.members = 3, .clipLengths = {1.0f, 1.0f, 3.0f}});
    // Held as a reference so it can be asked again after the wave is gone, when it must read
    // false.
    const Ref<platform::Animation> last = &Flight(*wave, 2);
    h.Run(2.25f - 2 * kFrame);
    ASSERT_TRUE(wave);
    EXPECT_TRUE(last->IsPlaying(kFlightClip));
    // Confirms that the clip was cut and didn't finish: member 2 leaves at 0.5 s and the wave ends
    // at 2.25 s, which is too short for its 3 s.
    EXPECT_LT((*last)[kFlightClip].time, 3.0f);
    h.RunFrames(2);
    EXPECT_FALSE(wave);
    EXPECT_FALSE(last);
}

TEST_F(WaveRunTest, AnEmptyWaveLingersAndGoes) {
    const Ref<GameObject> wave = &LoadWave({.members = 0});
    // With no members the take-offs and the flight add nothing to the sum, and `kLinger` is all
    // that remains.
    h.Run(EnemySpawn::kLinger - 2 * kFrame);
    EXPECT_TRUE(wave);
    h.RunFrames(2);
    EXPECT_FALSE(wave);
}

TEST_F(WaveRunTest, AMemberRemovedEarlyCostsNoOtherMemberItsTurn) {
    const Ref<GameObject> wave = &LoadWave({.members = 4, .clipLengths = {2.0f}});
    // Taken before the removal, while the indices still match the members' turns.
    const Ref<platform::Animation> second = &Flight(*wave, 1);
    const Ref<platform::Animation> third = &Flight(*wave, 2);
    const Ref<platform::Animation> fourth = &Flight(*wave, 3);
    platform::Destroy(wave->transform().GetChild(0).gameObject());  // shot down and gone at once
    h.Run(0.25f);
    // The second member must go at its own time, 0.25 s. If the removal moved the others up by
    // one, this turn would fall to the third member and the second would be passed over.
    EXPECT_TRUE(second->IsPlaying(kFlightClip));
    h.Run(0.25f);
    EXPECT_TRUE(third->IsPlaying(kFlightClip));
    h.Run(0.25f);
    EXPECT_TRUE(fourth->IsPlaying(kFlightClip));
    // Member 0's path still sets the end: 4 x 0.25 + 2 + 0.5.
    h.Run(3.5f - 0.75f - 2 * kFrame);
    EXPECT_TRUE(wave);
    h.RunFrames(2);
    EXPECT_FALSE(wave);
}

TEST_F(WaveRunTest, TheWaveRidesUpWithTheScrollingView) {
    const Ref<GameObject> wave = &LoadWave({.members = 1, .clipLengths = {5.0f}});
    // The camera rig built by the scene provides this instance, so it exists once `LoadWave` has
    // returned.
    gw::GameManager& rig = *gw::GameManager::Instance();
    rig.speed = 4.0f;
    gw::GameManager::canMove = true;
    const float startOffset = wave->transform().position().y - rig.transform().position().y;
    const float startY = wave->transform().position().y;
    h.Run(2.0f);
    // Speed 4 over 2 s is 8 units. The wave lasts 0.25 + 5 + 0.5 = 5.75 s, so it is still there to
    // be measured.
    EXPECT_NEAR(wave->transform().position().y - startY, 8.0f, 1e-3f);
    // The distance to the rig must not change either, which shows that wave and view move
    // together.
    EXPECT_NEAR(wave->transform().position().y - rig.transform().position().y, startOffset, 1e-3f);
}

TEST_F(WaveRunTest, AWaveLoadedWhileTheScrollIsStoppedStaysWhereItWasLoaded) {
    const Ref<GameObject> wave = &LoadWave({.members = 1, .clipLengths = {5.0f}});
    // Makes sure the scroll really is stopped; otherwise the check below would test the wrong
    // thing.
    ASSERT_FALSE(gw::GameManager::canMove);
    h.Run(1.0f);
    EXPECT_FLOAT_EQ(wave->transform().position().y, 14.0f);
}

TEST_F(WaveRunTest, TheRunStretchesInSlowTime) {
    const Ref<GameObject> wave = &LoadWave({.members = 1, .clipLengths = {1.0f}});
    platform::Time::SetTimeScale(0.1f);
    // 0.25 + 1 + 0.5 game seconds: 17.5 device seconds at a tenth.
    h.Run(10.0f);
    // 10 device seconds are 1 game second, short of the 1.75 needed. The 8 that follow bring it to
    // 1.8 and past the end.
    EXPECT_TRUE(wave);
    h.Run(8.0f);
    EXPECT_FALSE(wave);
}

// ---------------------------------------------------------------- ground groups

class GroundGroupTest : public WaveTest {
protected:
    // Groups of `size` children: members switched off, the activator last.
    void LoadGroups(int groups, int size) {
        h.engine().scenes().Add("Ground", 92, [this, groups, size](World& world) {
            for (int g = 0; g < groups; ++g) {
                GameObject& group = world.Create("Group" + std::to_string(g));
                // Groups stand 10 apart and the boxes are 1 wide, so a bar touches one group at a
                // time.
                group.transform().SetLocalPosition({static_cast<float>(g) * 10.0f, 0.0f, 0.0f});
                // Leaves the last place to the activator: a size of 10 gives nine members.
                for (int i = 0; i + 1 < size; ++i) {
                    world.Create("Member" + std::to_string(i), &group.transform()).SetActive(false);
                }
                GameObject& activator = world.Create("Activator", &group.transform());
                activator.layer = content::LayerIndex(content::kLayerWaveTrigger);
                activator.AddComponent<platform::BoxCollider2D>().SetSize({1.0f, 1.0f});
                activators.emplace_back(&activator.AddComponent<GroundEnemiesActivation>());
            }
            spawnBar = &MakeBar(world, gw::kTagSpawn);
            otherBar = &MakeBar(world, gw::kTagEnemyKill);
        });
        ASSERT_TRUE(h.LoadScene("Ground"));
        h.RunFrames(1);
    }

    GroundEnemiesActivation& Activator(std::size_t g) { return *activators.at(g).Get(); }

    // The members switched on, as a count; checks they are the first ones.
    static int ActiveLeading(const GroundEnemiesActivation& activator) {
        // Counts over the activator's siblings and leaves out the last child, so the activator has
        // to be the last one in its group.
        const Transform& group = *activator.transform().parent();
        int active = 0;
        bool gap = false;
        for (int i = 0; i + 1 < group.childCount(); ++i) {
            const bool on = group.GetChild(i).gameObject().activeSelf();
            if (on && gap) ADD_FAILURE() << "member " << i << " is on after one that is off";
            // Once set, it stays set. A pattern of on, off, on is thus reported, while the count
            // still goes on to the end.
            gap = gap || !on;
            active += on ? 1 : 0;
        }
        return active;
    }

    std::vector<Ref<GroundEnemiesActivation>> activators;
};

struct GroundCase {
    int terrains;
    // Counts the activator too, so a group of 3 has two members.
    int size;
    // Each of these counts has to turn up, and no other may.
    std::set<int> counts;
};

void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.terrains << " passed, group of " << c.size; }

class GroundCountTest : public GroundGroupTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundCountTest, SpawnSwitchesOnTheFirstMembersByTerrainCount) {
    const GroundCase& c = GetParam();
    // Each group draws once, so 24 groups give 24 draws, enough to expect each count of a range
    // that has at most three.
    constexpr int kGroups = 24;
    LoadGroups(kGroups, c.size);
    LevelGenerator::terrainsPassed = c.terrains;
    std::set<int> counts;
    for (std::size_t g = 0; g < kGroups; ++g) {
        Touch(*spawnBar, Activator(g).transform().position());
        const int active = ActiveLeading(Activator(g));
        // The drawn number may be larger than the group. The activator keeps the number as drawn
        // and switches on only as many members as there are.
        EXPECT_EQ(active, std::min(Activator(g).randomNumber, c.size - 1));
        EXPECT_EQ(Activator(g).currentTerrainInStage, c.terrains);
        // The activator must not switch itself off, as it still has to answer the bar that ends
        // the group.
        EXPECT_TRUE(Activator(g).gameObject().activeInHierarchy());
        counts.insert(active);
    }
    EXPECT_EQ(counts, c.counts);
}

// The first two cases differ only in the terrain count and show the range changing with it. Size 4
// has three members, so the count there can't go past 3.
INSTANTIATE_TEST_SUITE_P(ByTerrainCount, GroundCountTest,
                         ::testing::Values(GroundCase{4, 10, {3, 4}}, GroundCase{1, 10, {2, 3, 4}},
                                           GroundCase{8, 4, {2, 3}},
                                           // Too short for their ranges: the lower bound, within the group.
                                           GroundCase{0, 3, {2}}, GroundCase{5, 3, {2}}),
                         test_names::FromPrinted{});

TEST_F(GroundGroupTest, InBossTimeTheGroupRepeatsItsPreviousCount) {
    LoadGroups(2, 10);
    // Boss time comes before this group has drawn at all, so its stored number is still 0 and
    // nothing is switched on.
    LevelGenerator::terrainsPassed = 9;
    Touch(*spawnBar, Activator(0).transform().position());
    EXPECT_EQ(ActiveLeading(Activator(0)), 0);  // nothing drawn yet

    LevelGenerator::terrainsPassed = 7;
    Touch(*spawnBar, Activator(1).transform().position());
    const int drawn = Activator(1).randomNumber;
    // Switches off all nine members by hand, so that those found on afterwards must come from the
    // second touch.
    for (int i = 0; i < 9; ++i) Activator(1).transform().parent()->GetChild(i).gameObject().SetActive(false);
    LevelGenerator::terrainsPassed = 10;
    Touch(*spawnBar, Activator(1).transform().position());
    // Number and count are checked separately: the first shows that nothing new was drawn, the
    // second that the old number was applied again.
    EXPECT_EQ(Activator(1).randomNumber, drawn);
    EXPECT_EQ(ActiveLeading(Activator(1)), drawn);
}

TEST_F(GroundGroupTest, EnemyKillSwitchesTheWholeGroupOffForGood) {
    LoadGroups(1, 10);
    LevelGenerator::terrainsPassed = 4;
    const Ref<GroundEnemiesActivation> activator = &Activator(0);
    Touch(*spawnBar, activator->transform().position());
    // A plain reference is enough, because the group is switched off and not destroyed.
    GameObject& group = activator->transform().parent()->gameObject();
    // Without some members on, the switch-off that follows would prove nothing.
    ASSERT_GT(ActiveLeading(*activator), 0);

    Touch(*otherBar, activator->transform().position());
    EXPECT_FALSE(group.activeSelf());
    // The activator goes off together with its parent, which is why the later touch can't bring
    // the group back.
    EXPECT_FALSE(activator->gameObject().activeInHierarchy());

    // The piece comes round again: the group stays off.
    Touch(*spawnBar, activator->transform().position());
    EXPECT_FALSE(group.activeSelf());
}

}  // namespace
