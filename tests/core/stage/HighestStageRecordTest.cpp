#include <gtest/gtest.h>

#include "core/stage/StageRules.h"
#include "platform/Preferences.h"

namespace {

// The record as stored, under the names and with the shadow values that
// every store written so far holds: renaming a key or changing an addend
// would make every player's record read as stage 1 again.
TEST(HighestStageRecord, IsStoredUnderItsOwnKeysWithItsShadows) {
    platform::Preferences prefs;
    ASSERT_TRUE(gw::RecordHighestStage(prefs, 4));
    EXPECT_EQ(prefs.GetInt("MaxStage", -1), 4);
    EXPECT_EQ(prefs.GetInt("ghE67+=as23", -1), 7);
    EXPECT_EQ(prefs.GetInt("Fsdfs+=as23", -1), 11);

    platform::Preferences stored;
    stored.SetInt("MaxStage", 6);
    stored.SetInt("ghE67+=as23", 9);
    stored.SetInt("Fsdfs+=as23", 13);
    EXPECT_EQ(gw::RecordedHighestStage(stored), 6);
}

}  // namespace
