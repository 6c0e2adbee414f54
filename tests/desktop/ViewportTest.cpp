#include <gtest/gtest.h>

#include "platform/desktop/Viewport.h"

namespace {

using platform::Vector2;
using platform::desktop::Viewport;

// The game's 1080 x 1920 screen in windows of several shapes: the view keeps
// 9:16, centred, with bars on the sides that are left over.
TEST(ViewportTest, TheViewKeepsThePortraitShapeInAnyWindow) {
    struct Case {
        int width, height;
        float x, y, w, h;
    };
    const Case cases[] = {
        {540, 960, 0.0f, 0.0f, 540.0f, 960.0f},     // the default window: no bars
        {1080, 1920, 0.0f, 0.0f, 1080.0f, 1920.0f},
        {1000, 960, 230.0f, 0.0f, 540.0f, 960.0f},  // too wide: bars left and right
        {540, 1200, 0.0f, 120.0f, 540.0f, 960.0f},  // too tall: bars above and below
        {270, 270, 59.0625f, 0.0f, 151.875f, 270.0f},
    };
    for (const Case& c : cases) {
        const Viewport v = Viewport::Fit(c.width, c.height, 1080, 1920);
        EXPECT_FLOAT_EQ(v.x, c.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v.y, c.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v.width, c.w) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v.height, c.h) << c.width << "x" << c.height;
    }
    const Viewport none = Viewport::Fit(0, 960, 1080, 1920);
    EXPECT_EQ(none.width, 0.0f);
    EXPECT_EQ(none.ToScreen(10.0f, 10.0f).x, 0.0f) << "an empty window maps nothing";
}

// Window pixels count from the top-left, the game's screen from the
// bottom-left; a finger in the bars stays at the screen's edge.
TEST(ViewportTest, WindowPixelsMapToTheGamesScreenAndBack) {
    const Viewport v = Viewport::Fit(1000, 960, 1080, 1920);  // bars of 230 at each side
    struct Case {
        float targetX, targetY, screenX, screenY;
    };
    const Case cases[] = {
        {230.0f, 960.0f, 0.0f, 0.0f},       // bottom-left corner of the view
        {770.0f, 0.0f, 1080.0f, 1920.0f},   // top-right
        {500.0f, 480.0f, 540.0f, 960.0f},   // the middle
        {0.0f, 480.0f, 0.0f, 960.0f},       // in the left bar: at the left edge
        {999.0f, -50.0f, 1080.0f, 1920.0f}, // beyond the top-right: at the corner
    };
    for (const Case& c : cases) {
        const Vector2 screen = v.ToScreen(c.targetX, c.targetY);
        EXPECT_FLOAT_EQ(screen.x, c.screenX) << c.targetX << ", " << c.targetY;
        EXPECT_FLOAT_EQ(screen.y, c.screenY) << c.targetX << ", " << c.targetY;
    }
    const Vector2 back = v.ToTarget({270.0f, 1440.0f});
    EXPECT_FLOAT_EQ(back.x, 365.0f);
    EXPECT_FLOAT_EQ(back.y, 240.0f);
    EXPECT_FLOAT_EQ(v.scale(), 0.5f);
}

}  // namespace
