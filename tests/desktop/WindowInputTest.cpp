#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "core/plane/PlaneManager.h"
#include "core/screens/PopUpHandler.h"
#include "core/ProcessState.h"
#include "core/profile/SaveStrings.h"
#include "platform/Behaviour.h"
#include "platform/Input.h"
#include "tests/desktop/WindowFixture.h"

// The window turns what a person does into what the phone reports: the mouse
// as the finger, the keys as the back key, focus and minimising as the
// application going to the background, closing as quitting.

namespace {

using gw::PlaneManager;
using platform::Vector2;
using platform::Vector3;

// What the application heard of the background and of quitting.
class DeviceProbe : public platform::Behaviour {
public:
    std::vector<bool> pauses;
    int quits = 0;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { ++quits; }
};

// A pixel of the 540 x 960 window and the screen point it stands for: pixel
// centres, twice as fine, the screen's y counted from the bottom.
struct Pixel {
    int x;
    int y;
    Vector2 screen() const {
        return {(static_cast<float>(x) + 0.5f) * 2.0f, 1920.0f - (static_cast<float>(y) + 0.5f) * 2.0f};
    }
};

void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event Button(Uint32 type, Pixel at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = at.x;
    event.button.y = at.y;
    return event;
}

SDL_Event Motion(Pixel at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = at.x;
    event.motion.y = at.y;
    return event;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    return event;
}

// One press, drag and lift, as window pixels: on the start circle first, then
// low in the view and across.
enum class Step { Press, Move, Release };
struct Touch {
    Step step;
    Pixel at;
    int frames;  // run after it
};
const std::vector<Touch> kFlight{
    {Step::Press, {269, 629}, 1}, {Step::Release, {269, 629}, 40},  // the start circle
    {Step::Press, {269, 809}, 10}, {Step::Move, {349, 799}, 30},    {Step::Move, {189, 779}, 30},
    {Step::Move, {229, 700}, 20},  {Step::Release, {229, 700}, 5},
};

class WindowInputTest : public window_test::WindowStageTest {
protected:
    void LoadStage(platform::Harness& harness) {
        gw::WriteUpgradeRecord(harness.prefs(), {});
        gw::WritePurseRecord(harness.prefs(), {});
        harness.prefs().SetInt(PlaneManager::kControlTypeKey, static_cast<int>(gw::ControlType::Finger));
        gw::LevelGenerator::currentStage = 1;
        gw::LevelGenerator::checkpoint = true;
        ASSERT_TRUE(harness.LoadScene(1));
        harness.RunFrames(1);
    }

    DeviceProbe& AddProbe() { return h.world().Create("DeviceProbe").AddComponent<DeviceProbe>(); }

    void Pump() { window().PumpEvents(h.engine()); }
};

TEST_F(WindowInputTest, AMouseDragMovesThePlaneAsAFingerWould) {
    // The same flight twice: first with touches at the screen points, as the
    // phone reports a finger, then with the mouse on the window's pixels.
    std::vector<Vector3> byFinger;
    {
        gw::ResetProcessState();
        platform::Harness finger;
        finger.SetFrameTime(stage_scene::kFrame);
        content::RegisterAll(finger.engine());
        LoadStage(finger);
        for (const Touch& touch : kFlight) {
            platform::InputState& input = finger.engine().input();
            if (touch.step == Step::Press) input.QueuePress(touch.at.screen());
            input.QueueMove(touch.at.screen());
            if (touch.step == Step::Release) input.QueueRelease();
            finger.RunFrames(touch.frames);
            byFinger.push_back(PlaneManager::Instance()->transform().position());
        }
    }

    gw::ResetProcessState();
    LoadStage(h);
    const Vector3 start = plane().transform().position();
    std::vector<Vector3> byMouse;
    for (const Touch& touch : kFlight) {
        switch (touch.step) {
            case Step::Press: Push(Button(SDL_MOUSEBUTTONDOWN, touch.at)); break;
            case Step::Move: Push(Motion(touch.at)); break;
            case Step::Release: Push(Button(SDL_MOUSEBUTTONUP, touch.at)); break;
        }
        Pump();
        h.RunFrames(touch.frames);
        byMouse.push_back(plane().transform().position());
    }

    EXPECT_TRUE(plane().playStarted()) << "the click on the start circle started play";
    ASSERT_EQ(byMouse.size(), byFinger.size());
    for (std::size_t i = 0; i < byMouse.size(); ++i) {
        EXPECT_EQ(byMouse[i].x, byFinger[i].x) << "after step " << i;
        EXPECT_EQ(byMouse[i].y, byFinger[i].y) << "after step " << i;
    }
    EXPECT_NE(byMouse.back().x, start.x) << "the drag moved the plane sideways";
}

TEST_F(WindowInputTest, LosingTheFocusPausesTheRunAndGettingItBackResumesTheApplication) {
    Load();
    StartPlay();
    DeviceProbe& probe = AddProbe();
    h.Press(540.0f, 300.0f);
    Push(Button(SDL_MOUSEBUTTONDOWN, {269, 809}));
    Pump();
    h.RunFrames(2);
    ASSERT_TRUE(platform::Input::GetMouseButton(0));

    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Pump();
    EXPECT_TRUE(window().paused());
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true}));
    h.RunFrames(1);
    EXPECT_TRUE(platform::Input::GetMouseButtonUp(0)) << "the finger is lifted when the window goes";
    h.Run(0.5f);
    EXPECT_EQ(gw::PopUpHandler::popupType, gw::PopupType::Pause) << "the game shows its pause screen";
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);

    // Minimised as well, and back: still in the background until the focus returns.
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Pump();
    EXPECT_TRUE(window().minimised());
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Pump();
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true}));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Pump();
    EXPECT_FALSE(window().paused());
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
    h.Run(0.5f);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f) << "the run waits on its pause screen for the player";

    // Minimising alone goes to the background too.
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Pump();
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Pump();
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(WindowInputTest, EscapeAndBackspaceAreTheBackKey) {
    Load();
    struct Case {
        SDL_Keycode key;
        bool repeat;
        bool back;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, false, true},
        {SDLK_BACKSPACE, false, true},
        {SDLK_ESCAPE, true, false},  // a held key repeats: one back only
        {SDLK_SPACE, false, false},
    };
    for (const Case& c : cases) {
        Push(Key(c.key, c.repeat));
        Pump();
        h.RunFrames(1);
        EXPECT_EQ(platform::Input::GetKeyDown(platform::KeyCode::Escape), c.back) << SDL_GetKeyName(c.key);
        h.RunFrames(1);
    }
}

TEST_F(WindowInputTest, ClosingTheWindowQuitsOnce) {
    Load();
    DeviceProbe& probe = AddProbe();
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Pump();
    EXPECT_TRUE(window().closed());
    EXPECT_TRUE(h.engine().quitRequested());
    EXPECT_EQ(probe.quits, 1);
}

}  // namespace
