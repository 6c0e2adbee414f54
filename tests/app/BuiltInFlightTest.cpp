#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "app/BuiltInFlight.h"
#include "app/InputScript.h"

namespace {

TEST(BuiltInFlight, IsAWellFormedScriptThatStartsPlayAndEndsWithTheFingerDown) {
    const auto parsed = app::ParseInputScript(app::BuiltInFlightScript());
    const auto* error = std::get_if<app::InputScriptError>(&parsed);
    ASSERT_EQ(error, nullptr) << "line " << error->line << ": " << error->message;
    const std::vector<app::InputEvent>& events = std::get<std::vector<app::InputEvent>>(parsed);
    EXPECT_EQ(app::BuiltInFlight(), events);
    ASSERT_GE(events.size(), 4u);
    // The start circle's centre first; the finger stays down to the end, so
    // time never slows once the plane is back in its place.
    EXPECT_EQ(events.front().kind, app::InputKind::Press);
    EXPECT_EQ(events.front().x, 540.0f);
    EXPECT_EQ(events.front().y, 660.0f);
    EXPECT_EQ(events.back().kind, app::InputKind::Move);
    EXPECT_LT(events.back().time, app::kBuiltInFlightSeconds);
}

}  // namespace
