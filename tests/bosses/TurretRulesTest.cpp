/*
 * Checks the turret rules as plain functions and a table of grades, with no scene and no frames to
 * run. Literal inputs are compared with literal results, so a change of balance has to be repeated
 * here. The cases share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "bosses/weapons/TurretRules.h"
#include "tests/TableCheck.h"

namespace {

using gw::TurretGrade;
using platform::Vector3;

TEST(TurretRulesTest, TheGradesSetFireRateBulletSpeedPauseAndBurst) {
    std::vector<float> fireRate, bulletSpeed, burstDelay;
    std::vector<int> burstLimit;
    // Turns the rows into columns, so that each field is compared as one list in grade order.
    for (const TurretGrade& grade : gw::kTurretGrades) {
        fireRate.push_back(grade.fireRate);
        bulletSpeed.push_back(grade.bulletSpeed);
        burstDelay.push_back(grade.burstDelay);
        burstLimit.push_back(grade.burstLimit);
    }
    gwtest::ExpectTable("fireRate", fireRate, std::array{0.4f, 0.2f, 0.2f});
    gwtest::ExpectTable("bulletSpeed", bulletSpeed, std::array{5.0f, 10.0f, 10.0f});
    gwtest::ExpectTable("burstDelay", burstDelay, std::array{3.5f, 2.5f, 2.5f});
    gwtest::ExpectTable("burstLimit", burstLimit, std::array{5, 5, 10});
    // A grade outside 1..3 is the nearest one.
    EXPECT_EQ(&gw::TurretGradeFor(0), &gw::kTurretGrades[0]);
    // Comparing addresses shows that the function returns the table's own row and not a copy.
    EXPECT_EQ(&gw::TurretGradeFor(7), &gw::kTurretGrades[2]);
}

TEST(TurretRulesTest, DamageGrowsTenAStageOnTopOfTheMembersAddend) {
    // Ten times the stage plus the addend: 4 * 10 + 20 is 60 on the second line.
    EXPECT_EQ(gw::TurretDamage(1, 10), 20);
    EXPECT_EQ(gw::TurretDamage(4, 20), 60);
    EXPECT_EQ(gw::TurretDamage(9, 30), 120);
}

TEST(TurretRulesTest, ABulletAimedUpwardIsFasterAndFasterStillOnTheTanksStages) {
    // Aiming up adds 3, or 6 on stages 3 and 6, whatever the base: 5 becomes 11 at stage 3, and 10
    // becomes 13 at stage 4. Aiming down keeps the base speed even at stage 3.
    struct SpeedCase {
        float base;
        bool above;
        int stage;
        float speed;
    };
    // Grade 1 bullets start at 5, grades 2 and 3 at 10.
    for (const SpeedCase& c : {SpeedCase{5, false, 1, 5}, SpeedCase{5, true, 1, 8}, SpeedCase{5, true, 3, 11},
                               SpeedCase{10, false, 3, 10}, SpeedCase{10, true, 4, 13}, SpeedCase{10, true, 6, 16}}) {
        EXPECT_FLOAT_EQ(gw::TurretBulletSpeed(c.base, c.above, c.stage), c.speed)
            << c.base << (c.above ? " up" : " down") << " at stage " << c.stage;
    }
}

TEST(TurretRulesTest, TheCannonFollowsWithinSixtyDegreesAndAPlaneAboveTurnsItToItsOwnSide) {
    struct AngleCase {
        Vector3 way;
        float angle;
    };
    // The angle is counted from straight down, negative to the right. A way of 10, -1 lies about
    // 84 degrees off and is held at -60; one of -5, 5 lies 135 degrees off to the left and is held
    // at 60.
    for (const AngleCase& c : {
             AngleCase{{0, -5, 0}, 0},      // straight below
             AngleCase{{5, -5, 0}, -45},    // below on the right
             AngleCase{{-5, -5, 0}, 45},    // below on the left
             AngleCase{{10, -1, 0}, -60},   // far right: held at the reach
             AngleCase{{-10, -1, 0}, 60},   // far left
             AngleCase{{-5, 5, 0}, 60},     // above on the left: the left side, not the right
             AngleCase{{5, 5, 0}, -60},     // above on the right
         }) {
        EXPECT_NEAR(gw::CannonAngle(c.way), c.angle, 1e-3f) << c.way.x << ", " << c.way.y;
    }
}

}  // namespace
