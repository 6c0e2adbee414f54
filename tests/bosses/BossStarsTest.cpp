/*
 * Runs star bursts in a loaded arena and checks them by counting the star objects at the root of
 * the world. A burst takes its spot from a shared spawn position and its size from a range, then
 * drops its stars one at a time as game time passes. The burst for a destroyed boss works
 * differently: it appears within one call, around the component's own position. Each test loads
 * its scene before asking for the instance, as the instance depends on the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "bosses/BossStars.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/bosses/BossArena.h"

namespace {

using boss_arena::BossArenaTest;
using gw::BossStars;
using platform::GameObject;

// Matches the exact name among root objects, so a star placed under a parent would not be counted.
// The fixture has a method of the same name, which is why the tests call this one with a leading
// ::.
std::vector<GameObject*> Stars(platform::World& world) {
    std::vector<GameObject*> stars;
    for (GameObject* root : world.roots()) {
        if (root->name == "StarHolder(Clone)") stars.push_back(root);
    }
    return stars;
}

// A turn about z, as a whole angle in (-180, 180].
float TurnOf(const GameObject& star) {
    // Angles may be read back as 0 to 360; 350 becomes -10 here, while 180 stays as it is.
    float z = star.transform().eulerAngles().z;
    while (z > 180.0f) z -= 360.0f;
    while (z <= -180.0f) z += 360.0f;
    return z;
}

class BossStarsTest : public BossArenaTest {
protected:
    // Reloads the arena on each call, so a reference from an earlier call must not be used
    // afterwards.
    BossStars& Stars() {
        Load();
        // The view stands still, so no star leaves it and is culled.
        gw::GameManager::canMove = false;
        BossStars* stars = BossStars::Instance();
        EXPECT_NE(stars, nullptr);
        return *stars;
    }
};

TEST_F(BossStarsTest, APartsBurstDropsTenToTwentyStarsOneEveryTenthOfASecondAroundItsSpot) {
    std::set<int> counts;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        h.SetSeed(seed);
        BossStars& burst = Stars();
        BossStars::BurstAt({3.0f, 40.0f, -19.5f}, BossStars::kPartMinCoins, BossStars::kPartMaxCoins);
        // Long enough for the largest burst: with 7 frames between stars, the twentieth falls
        // after 19 × 7 / 64 = 2.08 s.
        h.Run(2.5f);
        const std::vector<GameObject*> stars = ::Stars(h.world());
        counts.insert(static_cast<int>(stars.size()));
        for (const GameObject* star : stars) {
            const platform::Vector3 at = star->transform().position();
            EXPECT_LE(std::fabs(at.x - 3.0f), 6.0f);
            EXPECT_LE(std::fabs(at.y - 40.0f), 6.0f);
            // Stars lie at a fixed depth; the z of the spot, -19.5, is not used for them.
            EXPECT_FLOAT_EQ(at.z, -45.0f);
            const float turn = TurnOf(*star);
            EXPECT_NEAR(turn, std::round(turn), 1e-3f);
            EXPECT_GE(std::round(turn), -179.0f);
            EXPECT_LE(std::round(turn), 178.0f);
        }
        // The spot itself is stored unchanged, z included.
        EXPECT_EQ(burst.spawnPosition, (platform::Vector3{3.0f, 40.0f, -19.5f}));
    }
    EXPECT_GE(*counts.begin(), 10);
    EXPECT_LE(*counts.rbegin(), 20) << "never 21";
}

TEST_F(BossStarsTest, StarsComeOneByOneInGameTimeAndALaterSpotTakesOverTheRest) {
    BossStars& burst = Stars();
    burst.spawnPosition = {0.0f, 0.0f, 0.0f};
    burst.GenerateCoins(12, 13);  // exactly 12
    EXPECT_EQ(::Stars(h.world()).size(), 1u) << "the first at once";
    // A wait of 0.1 s ends on the first frame that reaches it: 7 frames of 1/64 s.
    h.RunFrames(6);
    EXPECT_EQ(::Stars(h.world()).size(), 1u);
    h.RunFrames(1);
    EXPECT_EQ(::Stars(h.world()).size(), 2u);
    // In slow time the burst spreads out ten times slower.
    platform::Time::SetTimeScale(0.1f);
    // 60 frames of 1/640 s make 0.094 s, just short of the 0.1 s wait.
    h.RunFrames(60);
    EXPECT_EQ(::Stars(h.world()).size(), 2u);
    platform::Time::SetTimeScale(1.0f);
    // The slow frames count towards the wait, so the third star falls on the first of these frames
    // and the fourth on the eighth. The fifth would need a fifteenth.
    h.RunFrames(14);

    // Another part falls: the rest of this burst drops around its spot.
    burst.spawnPosition = {100.0f, 0.0f, 0.0f};
    h.Run(2.0f);
    const std::vector<GameObject*> stars = ::Stars(h.world());
    ASSERT_EQ(stars.size(), 12u);
    int far = 0;
    // Stars land within 6 of their spot, so 90 divides those around 100 from those around 0.
    for (const GameObject* star : stars) far += star->transform().position().x > 90.0f ? 1 : 0;
    EXPECT_EQ(far, 12 - 4);
}

TEST_F(BossStarsTest, AnEmptyRangeGivesItsLowerEndAndTheClipsBurstsComeAllAtOnce) {
    BossStars& burst = Stars();
    burst.GenerateCoins(5, 5);
    h.Run(1.0f);
    EXPECT_EQ(::Stars(h.world()).size(), 5u);
    burst.GenerateCoins(8, 3);
    // Eight stars need 7 × 7 / 64 = 0.77 s, so this burst has ended before the next one is
    // counted.
    h.Run(1.0f);
    EXPECT_EQ(::Stars(h.world()).size(), 13u);

    burst.transform().SetPosition({-10.0f, 20.0f, 0.0f});
    burst.GenerateCoinsOnBossDestroyed();
    // Counted before a frame runs, which proves that the whole burst exists when the call returns.
    const std::vector<GameObject*> stars = ::Stars(h.world());
    const int made = static_cast<int>(stars.size()) - 13;
    EXPECT_GE(made, 25);
    EXPECT_LE(made, 29);
    for (const GameObject* star : stars) {
        const platform::Vector3 at = star->transform().position();
        if (at.x > -6.5f) continue;  // an earlier burst's, within 6 of the origin
        EXPECT_LE(std::fabs(at.x + 10.0f), 3.0f);
        EXPECT_LE(std::fabs(at.y - 20.0f), 3.0f);
    }
}

TEST_F(BossStarsTest, WithoutBossStarsInTheSceneAPartsBurstIsSkipped) {
    h.engine().scenes().Add("NoStars", 41, [](platform::World& w) { w.Create("Nothing"); });
    ASSERT_TRUE(h.LoadScene("NoStars"));
    h.RunFrames(1);
    EXPECT_EQ(BossStars::Instance(), nullptr);
    // With no instance to serve it, the static call must return quietly and leave nothing to run
    // later.
    BossStars::BurstAt({0.0f, 0.0f, 0.0f}, 10, 21);
    h.Run(1.0f);
    EXPECT_TRUE(::Stars(h.world()).empty());
}

}  // namespace
