#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/InterfaceSystem.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"

// Interface layout on the screen and touches that reach its buttons.

namespace {

using namespace platform;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

RectTransform& AddRect(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                       Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

GameObject& AddCanvas(World& world, const std::string& name, int sortingOrder = 0) {
    GameObject& canvas = world.Create(name);
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

// ---------------------------------------------------------------- layout

class InterfaceLayoutTest : public ::testing::Test {
protected:
    InterfaceLayoutTest() : canvas_(&AddCanvas(h_.world(), "Canvas")) {}

    GameObject& Add(const std::string& name, GameObject& parent) { return h_.world().Create(name, &parent.transform()); }

    void SetScreen(int width, int height) {
        h_.engine().screen().width = width;
        h_.engine().screen().height = height;
    }

    Harness h_;
    GameObject* canvas_;
};

TEST_F(InterfaceLayoutTest, AnchoredAndStretchedRectanglesFollowTheScreen) {
    // A corner button, a bar along the bottom edge, a centred panel and a
    // child inset within it, on a screen of the reference size and on a
    // taller one: there the reference area is scaled by 4/3 to fit the width
    // and the extra height (2280 units in all) goes between the anchors.
    GameObject& corner = Add("Corner", *canvas_);
    AddRect(corner, {1, 1}, {1, 1}, {1, 1}, {-30, -30}, {140, 140});
    GameObject& bar = Add("Bar", *canvas_);
    AddRect(bar, {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 200});
    GameObject& panel = Add("Panel", *canvas_);
    AddRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600});
    // Through an object without a rectangle of its own: it passes its parent's on.
    GameObject& holder = Add("Holder", panel);
    GameObject& inset = Add("Inset", holder);
    RectTransform& insetRect = AddRect(inset, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    insetRect.SetOffsetMin({10, 10});
    insetRect.SetOffsetMax({-10, -10});

    struct Case {
        int width, height;
        Rect canvas, corner, bar, panel, inset;
    };
    constexpr float k = 4.0f / 3.0f;
    const std::vector<Case> cases = {
        {1080, 1920, {0, 0, 1080, 1920}, {910, 1750, 140, 140}, {20, 20, 1040, 200}, {140, 660, 800, 600},
         {150, 670, 780, 580}},
        {1440, 3040, {0, 0, 1440, 3040}, {910 * k, 2110 * k, 140 * k, 140 * k}, {20 * k, 20 * k, 1040 * k, 200 * k},
         {140 * k, 840 * k, 800 * k, 600 * k}, {150 * k, 850 * k, 780 * k, 580 * k}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        SetScreen(c.width, c.height);
        ExpectRect(canvas_->GetComponent<RectTransform>()->screenRect(), c.canvas);
        ExpectRect(corner.GetComponent<RectTransform>()->screenRect(), c.corner);
        ExpectRect(bar.GetComponent<RectTransform>()->screenRect(), c.bar);
        ExpectRect(panel.GetComponent<RectTransform>()->screenRect(), c.panel);
        ExpectRect(insetRect.screenRect(), c.inset);
    }
    // The own rectangle is in reference units around the pivot.
    ExpectRect(insetRect.rect(), {-390, -290, 780, 580});
    ExpectRect(canvas_->GetComponent<RectTransform>()->rect(), {-540, -1140, 1080, 2280});
}

TEST_F(InterfaceLayoutTest, ChangesAreLaidOutAtTheNextQuery) {
    GameObject& panel = Add("Panel", *canvas_);
    RectTransform& panelRect = AddRect(panel, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400});
    GameObject& button = Add("Button", panel);
    RectTransform& buttonRect = AddRect(button, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
    ExpectRect(buttonRect.screenRect(), {450, 450, 50, 50});

    panelRect.sizeDelta = {200, 300};  // the parent's size
    ExpectRect(buttonRect.screenRect(), {250, 350, 50, 50});
    buttonRect.pivot = {0, 0};  // its own values
    ExpectRect(buttonRect.screenRect(), {300, 400, 50, 50});
    h_.engine().screen().width = 540;  // the screen: half as wide, so half the scale
    h_.engine().screen().height = 1920;
    ExpectRect(buttonRect.screenRect(), {150, 200, 25, 25});
    h_.engine().screen().width = 1080;

    // What a clip moves and scales: the Transform shifts and scales the
    // rectangle about its pivot, children with it.
    panel.transform().SetLocalPosition({-100, 50, 0});
    panel.transform().SetLocalScale({2, 2, 1});
    ExpectRect(panelRect.screenRect(), {0, 150, 400, 600});
    ExpectRect(buttonRect.screenRect(), {400, 750, 100, 100});

    // Reparented: laid out in the new parent.
    button.transform().SetParent(&canvas_->transform(), false);
    ExpectRect(buttonRect.screenRect(), {1080, 1920, 50, 50});

    std::array<Vector3, 4> corners;
    panelRect.GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(0, 150, 0));
    EXPECT_EQ(corners[1], Vector3(0, 750, 0));
    EXPECT_EQ(corners[2], Vector3(400, 750, 0));
    EXPECT_EQ(corners[3], Vector3(400, 150, 0));
}

TEST(CanvasTest, TheReferenceAreaAlwaysFitsTheScreen) {
    struct Case {
        Vector2 screen;
        float scale;
    };
    const std::vector<Case> cases = {
        {{1080, 1920}, 1.0f}, {{720, 1280}, 2.0f / 3.0f}, {{1440, 3040}, 4.0f / 3.0f},  // tall: the width decides
        {{1536, 2048}, 2048.0f / 1920.0f},                                             // wide: the height decides
        {{0, 1920}, 1.0f},                                                              // no screen at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y));
        EXPECT_FLOAT_EQ(Canvas::ScaleFactor(Canvas::kReferenceResolution, c.screen), c.scale);
    }
}

// ---------------------------------------------------------------- touch

class InterfaceTouchTest : public ::testing::Test {
protected:
    InterfaceTouchTest() : canvas_(&AddCanvas(h_.world(), "Canvas")) {}

    // An image with a button, centred at (x, y) in screen pixels.
    Button& AddButton(const std::string& name, GameObject& parent, float x, float y, float size = 200.0f) {
        GameObject& object = AddImage(name, parent, x, y, size);
        Button& button = object.AddComponent<Button>();
        button.AddListener([this, name] { clicked_.push_back(name); });
        return button;
    }

    GameObject& AddImage(const std::string& name, GameObject& parent, float x, float y, float size = 200.0f) {
        GameObject& object = h_.world().Create(name, &parent.transform());
        // Positions given on the screen: the parent's rectangle is taken from its lower-left corner.
        const Rect at = parent.GetComponent<RectTransform>()->screenRect();
        AddRect(object, {0, 0}, {0, 0}, {0.5f, 0.5f}, {x - at.x, y - at.y}, {size, size});
        object.AddComponent<Image>();
        return object;
    }

    GameObject& AddGroup(const std::string& name) {
        GameObject& object = h_.world().Create(name, &canvas_->transform());
        AddRect(object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        object.AddComponent<CanvasGroup>();
        return object;
    }

    Harness h_;
    GameObject* canvas_;
    std::vector<std::string> clicked_;
};

TEST_F(InterfaceTouchTest, ATouchAtTheCentreClicksTheButtonWhenTheFingerLifts) {
    AddButton("Play", *canvas_, 540, 960);
    h_.Press(540, 960);
    EXPECT_TRUE(clicked_.empty()) << "a press alone clicks nothing";
    ASSERT_NE(h_.engine().interfaceSystem().pressedButton(), nullptr);
    EXPECT_EQ(h_.engine().interfaceSystem().pressedButton()->gameObject().name, "Play");
    h_.Release();
    EXPECT_EQ(clicked_, std::vector<std::string>{"Play"});
    EXPECT_EQ(h_.engine().interfaceSystem().pressedButton(), nullptr);

    const std::vector<ButtonClick>& clicks = h_.engine().interfaceSystem().clicks();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].name, "Play");
    EXPECT_EQ(clicks[0].path, "Canvas/Play");
    EXPECT_DOUBLE_EQ(clicks[0].time, 2.0 * h_.frameTime());

    // A press and lift within one frame click as well; a touch beside the button does not.
    h_.engine().input().QueuePress({600, 1000});
    h_.engine().input().QueueRelease();
    h_.RunFrames(1);
    h_.Tap(100, 100);
    EXPECT_EQ(clicked_, (std::vector<std::string>{"Play", "Play"}));
}

TEST_F(InterfaceTouchTest, TheClickNeedsTheSameButtonUnderTheFingerAtTheLift) {
    AddButton("Left", *canvas_, 300, 960);
    AddButton("Right", *canvas_, 780, 960);
    struct Case {
        const char* name;
        std::vector<Vector2> path;  // pressed at the first point, moved through the rest, lifted at the last
        std::vector<std::string> clicked;
    };
    const std::vector<Case> cases = {
        {"slides off and lifts outside", {{300, 960}, {300, 700}}, {}},
        {"slides onto another button", {{300, 960}, {780, 960}}, {}},
        {"slides off and back on", {{300, 960}, {300, 600}, {320, 940}}, {"Left"}},
        {"pressed outside, lifted over a button", {{540, 960}, {780, 960}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicked_.clear();
        h_.Press(c.path.front().x, c.path.front().y);
        for (std::size_t i = 1; i < c.path.size(); ++i) h_.Move(c.path[i].x, c.path[i].y);
        h_.Release();
        EXPECT_EQ(clicked_, c.clicked);
    }
}

TEST_F(InterfaceTouchTest, TheTopmostTargetTakesTheTouch) {
    // Drawn in order: a later sibling over an earlier one, a child over its parent.
    AddButton("Under", *canvas_, 300, 960);
    AddButton("Over", *canvas_, 400, 960);
    Button& parent = AddButton("Parent", *canvas_, 540, 400, 400);
    AddButton("Child", parent.gameObject(), 540, 400, 100);
    // A picture with no button still takes the touch from what lies behind it.
    AddButton("Covered", *canvas_, 780, 1500);
    AddImage("Cover", *canvas_, 780, 1500);
    // Not a target: a picture marked so, a switched-off one, one on an inactive object.
    AddButton("BehindGlass", *canvas_, 780, 960);
    AddImage("Glass", *canvas_, 780, 960).GetComponent<Image>()->raycastTarget = false;
    AddButton("BehindOff", *canvas_, 300, 1500);
    AddImage("Off", *canvas_, 300, 1500).GetComponent<Image>()->SetEnabled(false);
    AddButton("BehindInactive", *canvas_, 540, 1700, 100);
    AddImage("Inactive", *canvas_, 540, 1700, 100).SetActive(false);
    // A label on a button presses the button.
    Button& labelled = AddButton("Labelled", *canvas_, 150, 150, 100);
    GameObject& label = h_.world().Create("Label", &labelled.transform());
    AddRect(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label.AddComponent<Text>().text = "Go";

    struct Case {
        Vector2 at;
        std::vector<std::string> clicked;
    };
    const std::vector<Case> cases = {
        {{350, 960}, {"Over"}},      {{250, 960}, {"Under"}},      {{540, 400}, {"Child"}},
        {{400, 300}, {"Parent"}},    {{780, 1500}, {}},            {{780, 960}, {"BehindGlass"}},
        {{300, 1500}, {"BehindOff"}}, {{540, 1700}, {"BehindInactive"}}, {{150, 150}, {"Labelled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        clicked_.clear();
        h_.Tap(c.at.x, c.at.y);
        EXPECT_EQ(clicked_, c.clicked);
    }
}

TEST_F(InterfaceTouchTest, ACanvasGroupThatDoesNotBlockRaycastsHidesItsBranchFromTouch) {
    GameObject& locked = AddGroup("Locked");
    AddButton("Hidden", locked, 300, 960);
    // An overlay in such a group no longer covers what lies behind it.
    AddButton("Behind", *canvas_, 780, 960);
    GameObject& overlay = AddGroup("Overlay");
    AddImage("Veil", overlay, 780, 960, 400);
    // A group that ignores its parents takes touches again below a blocking one.
    GameObject& own = h_.world().Create("Own", &locked.transform());
    AddRect(own, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    own.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    AddButton("Reopened", own, 540, 300);

    locked.GetComponent<CanvasGroup>()->blocksRaycasts = false;
    overlay.GetComponent<CanvasGroup>()->blocksRaycasts = false;
    for (Vector2 at : {Vector2{300, 960}, Vector2{780, 960}, Vector2{540, 300}}) h_.Tap(at.x, at.y);
    EXPECT_EQ(clicked_, (std::vector<std::string>{"Behind", "Reopened"}));

    // Blocking again, the veil covers the button behind it.
    clicked_.clear();
    locked.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    overlay.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    for (Vector2 at : {Vector2{300, 960}, Vector2{780, 960}}) h_.Tap(at.x, at.y);
    EXPECT_EQ(clicked_, (std::vector<std::string>{"Hidden"}));
}

TEST_F(InterfaceTouchTest, AButtonThatCannotTakeTheClickDoesNothing) {
    Button& outer = AddButton("Outer", *canvas_, 540, 960, 600);
    Button& button = AddButton("Button", outer.gameObject(), 540, 960);
    GameObject& group = AddGroup("Group");
    Button& grouped = AddButton("Grouped", group, 540, 300);
    struct Case {
        const char* name;
        std::function<void()> before;  // before the press
        std::function<void()> held;    // while the finger is down
        std::vector<std::string> clicked;
    };
    const auto none = [] {};
    const std::vector<Case> cases = {
        {"not interactable", [&] { button.interactable = false; }, none, {}},
        {"made not interactable while held", none, [&] { button.interactable = false; }, {}},
        {"made interactable while held", [&] { button.interactable = false; }, [&] { button.interactable = true; },
         {"Button"}},
        {"switched off while held", none, [&] { button.SetEnabled(false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button.interactable = true;
        button.SetEnabled(true);
        clicked_.clear();
        c.before();
        h_.Press(540, 960);
        c.held();
        h_.Release();
        // The parent's button is not pressed in its place.
        EXPECT_EQ(clicked_, c.clicked);
    }
    clicked_.clear();
    group.GetComponent<CanvasGroup>()->interactable = false;
    h_.Tap(540, 300);
    EXPECT_TRUE(clicked_.empty());
    EXPECT_FALSE(grouped.IsInteractable());
    EXPECT_TRUE(h_.engine().interfaceSystem().clicks().size() == 1u) << "only the one real click is recorded";
}

// A component that reads the finger as the game's own code does.
class FingerProbe : public Behaviour {
public:
    explicit FingerProbe(std::vector<std::string>& log) : log_(&log) {}
    void Update() override {
        if (Input::GetMouseButtonDown(0)) log_->push_back("down");
        if (Input::GetMouseButtonUp(0)) log_->push_back("up");
    }

private:
    std::vector<std::string>* log_;
};

TEST_F(InterfaceTouchTest, TheTouchStillReachesInputAndTheClickComesBeforeUpdate) {
    std::vector<std::string> log;
    AddButton("Button", *canvas_, 540, 960).AddListener([&log] { log.push_back("click"); });
    h_.world().Create("Game").AddComponent<FingerProbe>(log);
    h_.Press(540, 960);
    h_.Release();
    // The game sees the lift after the click, in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "click", "up"}));
}

TEST_F(InterfaceTouchTest, CanvasesAreTouchedInTheirSortingOrder) {
    GameObject& top = AddCanvas(h_.world(), "Top", 1);
    AddButton("OnTop", top, 540, 960);
    // Made later, but sorted under the other.
    GameObject& low = AddCanvas(h_.world(), "Low", 0);
    AddButton("Below", low, 540, 960);
    h_.Tap(540, 960);
    EXPECT_EQ(clicked_, std::vector<std::string>{"OnTop"});
    EXPECT_EQ(h_.engine().interfaceSystem().ButtonAt({540, 960})->gameObject().name, "OnTop");
    top.SetActive(false);
    EXPECT_EQ(h_.engine().interfaceSystem().ButtonAt({540, 960})->gameObject().name, "Below");
    EXPECT_EQ(h_.engine().interfaceSystem().TargetAt({10, 10}), nullptr);
}

}  // namespace

namespace {

TEST_F(InterfaceTouchTest, ClipsSwitchWhetherAGroupTakesTouchesAndClicks) {
    GameObject& panel = AddGroup("Panel");
    AddButton("Inside", panel, 540, 960);
    auto& group = *panel.GetComponent<CanvasGroup>();
    // A closing clip, as a panel's animator plays it: locked and see-through from its first frame.
    auto close = std::make_shared<AnimationClip>("Close", 0.25f);
    close->Animate("", AnimatedProperty::Interactable, AnimationCurve::Line(0.0f, 0.0f, 0.25f, 0.0f))
        .Animate("", AnimatedProperty::BlocksRaycasts, AnimationCurve::Line(0.0f, 0.0f, 0.25f, 0.0f));
    auto open = std::make_shared<AnimationClip>("Open", 0.25f);
    open->Animate("", AnimatedProperty::Interactable, AnimationCurve::Line(0.0f, 1.0f, 0.25f, 1.0f))
        .Animate("", AnimatedProperty::BlocksRaycasts, AnimationCurve::Line(0.0f, 1.0f, 0.25f, 1.0f));
    auto& animation = panel.AddComponent<Animation>();
    animation.playAutomatically = false;
    animation.AddClip(close);
    animation.AddClip(open);

    animation.Play("Close");
    h_.RunFrames(1);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_EQ(h_.engine().interfaceSystem().ButtonAt({540, 960}), nullptr);
    h_.Tap(540, 960);
    EXPECT_TRUE(clicked_.empty());

    animation.Play("Open");
    h_.RunFrames(1);
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.blocksRaycasts);
    h_.Tap(540, 960);
    EXPECT_EQ(clicked_, std::vector<std::string>{"Inside"});
}

}  // namespace
