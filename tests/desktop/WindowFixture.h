/*
 * Opens an offscreen window on top of the plane stage fixture and gives tests the means to read
 * its picture. A test takes a Shot, turns a screen or world point into a pixel with At or AtWorld,
 * and compares that pixel with a look's colour through Shows. The window draws the engine of the
 * stage fixture, so it is opened after the stage is set up and closed before it is torn down.
 */
#pragma once

// The real stage scene behind an offscreen window: what the engine reports
// about an object is checked against what the picture shows at that place.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/art/SpriteLooks.h"
#include "platform/Camera.h"
#include "platform/Color.h"
#include "platform/SpriteLook.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PixelBuffer.h"
#include "platform/desktop/PngFile.h"
#include <cstdlib>
#include "tests/core/PlaneStage.h"

namespace window_test {

using platform::desktop::PixelBuffer;

// Clamped before scaling, so 1.2 gives 255 and not 306; 0.5 is 127.5 and rounds up to 128.
inline int Byte(float component) { return static_cast<int>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f)); }

// Whether a pixel shows `expected` (an opaque colour), within a few steps.
inline ::testing::AssertionResult Shows(PixelBuffer::Rgba pixel, platform::Color expected, int tolerance = 4) {
    // Red, green and blue must each be within the tolerance; alpha is not compared.
    const int dr = std::abs(pixel.r - Byte(expected.r));
    const int dg = std::abs(pixel.g - Byte(expected.g));
    const int db = std::abs(pixel.b - Byte(expected.b));
    if (dr <= tolerance && dg <= tolerance && db <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pixel is (" << int{pixel.r} << ", " << int{pixel.g} << ", "
                                         << int{pixel.b} << "), not (" << Byte(expected.r) << ", " << Byte(expected.g)
                                         << ", " << Byte(expected.b) << ")";
}

inline int Brightness(PixelBuffer::Rgba p) { return p.r + p.g + p.b; }

class WindowStageTest : public plane_stage::PlaneStageTest {
protected:
    void SetUp() override {
        PlaneStageTest::SetUp();
        platform::desktop::WindowOptions options;
        options.offscreen = true;
        std::string error;
        window_ = platform::desktop::DesktopWindow::Open(options, content::GameSpriteLooks(), error);
        // A fatal failure here keeps the test body from running, so the helpers below can use
        // window_ without checking it.
        ASSERT_NE(window_, nullptr) << error;
    }
    void TearDown() override {
        window_.reset();
        PlaneStageTest::TearDown();
    }

    platform::desktop::DesktopWindow& window() { return *window_; }
    PixelBuffer Shot() {
        PixelBuffer p = window_->Screenshot(h.engine());
        if (const char* dir = std::getenv("GW_SHOT_DIR")) {
            // The name comes from the running test alone, so several shots in one test share one
            // path.
            std::string e;
            platform::desktop::WritePng(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png", p, e);
        }
        return p;
    }

    // The picture's pixel at a point of the game's screen.
    PixelBuffer::Rgba At(const PixelBuffer& picture, platform::Vector2 screen) const {
        const platform::Vector2 p = window_->viewport().ToTarget(screen);
        // Floor picks the pixel that contains the point; a plain cast would move -0.5 into pixel
        // 0.
        return picture.At(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }
    PixelBuffer::Rgba AtWorld(const PixelBuffer& picture, platform::Vector3 world) {
        return At(picture, ScreenOfWorld(world));
    }

    static const platform::SpriteLook& Look(const std::string& sprite) {
        const platform::SpriteLook* look = content::GameSpriteLooks().Find(sprite);
        EXPECT_NE(look, nullptr) << sprite;
        // EXPECT does not stop the test, so a missing look needs something to refer to, and a
        // static outlives the call.
        static const platform::SpriteLook none;
        return look != nullptr ? *look : none;
    }

    // Screen pixels per world unit through the main camera.
    static float ScreenPixelsPerUnit() {
        // orthographicSize is half the view's height: with 12.8, 1920 pixels cover 25.6 units,
        // which is 75 pixels per unit.
        return 1920.0f / (2.0f * platform::Camera::main()->orthographicSize);
    }

private:
    std::unique_ptr<platform::desktop::DesktopWindow> window_;
};

}  // namespace window_test
