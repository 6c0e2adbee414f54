/*
 * Checks that gw::ResetProcessState restores process-wide statics, in two ways. One test walks the
 * registry and compares reset counts from before and after the call; the other overwrites a
 * handful of statics and reads their start values back. Both work on the real process state, so
 * the reset under test also undoes what they wrote.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/LevelGenerator.h"
#include "core/weapons/Bullet.h"

namespace {

// Every class that keeps statics holds them in a ProcessStatics, which makes
// itself known at start-up; one that ResetProcessState does not reach keeps
// its count where it was.
TEST(ProcessStateTest, ResetsEveryClassThatKeepsStatics) {
    std::vector<int> before;
    // Counts are matched by position, so the registry must give its entries in the same order in
    // both walks.
    for (const gw::ProcessStaticsEntry& entry : gw::ProcessStaticsRegistry()) before.push_back(entry.resets);
    ASSERT_FALSE(before.empty());

    gw::ResetProcessState();

    std::size_t i = 0;
    for (const gw::ProcessStaticsEntry& entry : gw::ProcessStaticsRegistry()) {
        EXPECT_EQ(entry.resets, before[i] + 1) << entry.owner << " keeps statics that ResetProcessState does not reset";
        ++i;
    }
}

TEST(ProcessStateTest, PutsTheStartValuesBack) {
    gw::TovikPlane::stars = 77;
    gw::TovikPlane::laserDuration = 1.0f;
    gw::TovikPlane::collectables = {1, 2, 3};
    gw::LevelGenerator::currentStage = 5;
    gw::LevelGenerator::levels.Draw(2, [](int) { return 0; });
    gw::PopUpHandler::popupType = gw::PopupType::Play;
    gw::PlaneManager::controlType = gw::ControlType::Parallel;
    gw::Bullet::speed = 1;

    gw::ResetProcessState();

    EXPECT_EQ(gw::TovikPlane::stars, 0);
    EXPECT_FLOAT_EQ(gw::TovikPlane::laserDuration, 5.0f);
    EXPECT_TRUE(gw::TovikPlane::collectables.empty());
    // Not altered above; only its start value is checked.
    EXPECT_EQ(gw::TovikPlane::allowedKeepPlayingNumber, 1);
    EXPECT_EQ(gw::LevelGenerator::currentStage, 1);
    EXPECT_FALSE(gw::LevelGenerator::levels.filled());
    EXPECT_EQ(gw::PopUpHandler::popupType, gw::PopupType::QuitConfirmation);
    EXPECT_EQ(gw::PlaneManager::controlType, gw::ControlType::Finger);
    EXPECT_EQ(gw::Bullet::speed, 70);
}

}  // namespace
