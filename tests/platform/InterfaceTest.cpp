/*
 * Checks the values interface components keep and the calls a Button makes when clicked. The first
 * tests set a range, a corner or a colour and read it back from the component. The ButtonTest
 * fixture builds a target object and a button under a canvas; a binding names a method on its
 * target by string, and Click finds and runs it. Receiver and Bystander write into the fixture's
 * one list of lines, so a test can read from it which calls arrived and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/ComponentType.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ScrollRect.h"
#include "platform/Scrollbar.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TextMesh.h"
#include "platform/World.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

// The receiving end of button bindings: writes every call it gets.
class Receiver : public Behaviour {
public:
    explicit Receiver(Lines& log) : log_(&log) {}

    // Bindings name a method by these strings. Shared is in Bystander's table too, which lets one
    // binding reach two components.
    static void Methods(MethodTable<Receiver>& table) {
        table.Add("Ping", &Receiver::Ping)
            .Add("TakeInt", &Receiver::TakeInt)
            .Add("TakeString", &Receiver::TakeString)
            .Add("Shared", &Receiver::Shared)
            .Add("Slow", &Receiver::Slow);
    }

    void Ping() { Write("Ping"); }
    void TakeInt(int v) { Write("int " + std::to_string(v)); }
    void TakeString(const std::string& v) { Write("string " + v); }
    void Shared() { Write("Receiver.Shared"); }
    // The part before co_await runs inside the click that starts it; the rest waits for the next
    // frame.
    Routine Slow() {
        Write("Slow begins");
        co_await NextFrame{};
        Write("Slow ends");
    }

private:
    void Write(const std::string& line) { log_->push_back(gameObject().name + ": " + line); }
    Lines* log_;
};

// A second class answering one of the same names.
class Bystander : public Behaviour {
public:
    explicit Bystander(Lines& log) : log_(&log) {}
    static void Methods(MethodTable<Bystander>& table) { table.Add("Shared", &Bystander::Shared); }
    void Shared() { log_->push_back(gameObject().name + ": Bystander.Shared"); }

private:
    Lines* log_;
};

TEST(InterfaceTest, RangesAreKeptWithinZeroAndOne) {
    Harness h;
    GameObject& ui = h.world().Create("UI");
    auto& image = ui.AddComponent<Image>();
    auto& bar = ui.AddComponent<Scrollbar>();
    auto& scroll = ui.AddComponent<ScrollRect>();

    struct Setting {
        const char* name;
        std::function<void(float)> set;
        std::function<float()> get;
    };
    const std::vector<Setting> settings = {
        {"fill amount", [&](float v) { image.SetFillAmount(v); }, [&] { return image.fillAmount(); }},
        {"scroll bar value", [&](float v) { bar.SetValue(v); }, [&] { return bar.value(); }},
        {"scroll bar size", [&](float v) { bar.SetSize(v); }, [&] { return bar.size(); }},
        {"horizontal position", [&](float v) { scroll.SetHorizontalNormalizedPosition(v); },
         [&] { return scroll.horizontalNormalizedPosition(); }},
        {"vertical position", [&](float v) { scroll.SetVerticalNormalizedPosition(v); },
         [&] { return scroll.verticalNormalizedPosition(); }},
    };
    // 1.0000001f is stored as the next float above 1, so it tests the upper limit right at its
    // edge. Values already in range must come back unchanged, as the comparison is exact.
    const std::vector<std::pair<float, float>> cases = {
        {-0.5f, 0.0f}, {0.0f, 0.0f}, {0.35f, 0.35f}, {1.0f, 1.0f}, {1.0000001f, 1.0f}, {1000.0f, 1.0f}};
    for (const Setting& setting : settings) {
        for (const auto& [given, kept] : cases) {
            // to_string prints six decimals, so the row just above 1 shows as 1.000000 in a
            // failure.
            SCOPED_TRACE(std::string(setting.name) + " set to " + std::to_string(given));
            setting.set(given);
            EXPECT_EQ(setting.get(), kept);
        }
    }
    // A step up from the top stays at the top; one step down is a step from it.
    bar.SetValue(1.0f);
    bar.SetValue(bar.value() + 0.05f);
    EXPECT_EQ(bar.value(), 1.0f);
    // Had 1.05 been kept, this step would land on 1.0; from the limited value it gives 0.95.
    bar.SetValue(bar.value() - 0.05f);
    EXPECT_FLOAT_EQ(bar.value(), 0.95f);
}

TEST(InterfaceTest, CornerOffsetsFollowPivotSizeAndPosition) {
    Harness h;
    auto& rect = h.world().Create("Panel").AddComponent<RectTransform>();
    rect.anchoredPosition = {10.0f, 20.0f};
    rect.sizeDelta = {100.0f, 50.0f};
    rect.pivot = {0.25f, 1.0f};
    // The lower corner is position minus size times pivot: 10 - 100 * 0.25 = -15 and 20 - 50 * 1 =
    // -30.
    EXPECT_EQ(rect.offsetMin(), Vector2(-15.0f, -30.0f));
    // The upper corner adds the part of the size beyond the pivot: 10 + 100 * 0.75 = 85 and 20 +
    // 50 * 0 = 20.
    EXPECT_EQ(rect.offsetMax(), Vector2(85.0f, 20.0f));

    // Moving one corner leaves the other where it was.
    rect.SetOffsetMin({-5.0f, -40.0f});
    EXPECT_EQ(rect.offsetMin(), Vector2(-5.0f, -40.0f));
    // For this corner to stay, the size has to become 90 by 60 and the position (17.5, 20), with
    // the pivot still at (0.25, 1).
    EXPECT_EQ(rect.offsetMax(), Vector2(85.0f, 20.0f));

    // Both corners on their anchors: the panel fills the anchors' span.
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    EXPECT_EQ(rect.sizeDelta, Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect.anchoredPosition, Vector2(0.0f, 0.0f));
}

TEST(InterfaceTest, TintAndFadeFieldsAreReachableByClips) {
    Harness h;
    GameObject& object = h.world().Create("Tinted");
    const std::vector<Behaviour*> tinted = {&object.AddComponent<Image>(), &object.AddComponent<Text>(),
                                            &object.AddComponent<SpriteRenderer>(), &object.AddComponent<TextMesh>()};
    for (Behaviour* component : tinted) {
        SCOPED_TRACE(component->type().name);
        ASSERT_NE(component->type().colorField, nullptr);
        // colorField gives a pointer into the component, so the write changes its own color; the
        // reads below go through the component and would show if only a copy had changed.
        component->type().colorField(*component)->a = 0.25f;
    }
    EXPECT_EQ(object.GetComponent<Image>()->color.a, 0.25f);
    EXPECT_EQ(object.GetComponent<TextMesh>()->color.a, 0.25f);

    auto& group = object.AddComponent<CanvasGroup>();
    ASSERT_NE(group.type().alphaField, nullptr);
    *group.type().alphaField(group) = 0.5f;
    EXPECT_EQ(group.alpha, 0.5f);
}

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        // Log is static, so entries from an earlier test could still be there and break the checks
        // for an empty log.
        Log::Clear();
        target_ = &h_.world().Create("Target");
        target_->AddComponent<Receiver>(log_);
        target_->AddComponent<Bystander>(log_);
        canvas_ = &h_.world().Create("Canvas");
        // A child of the canvas, so a CanvasGroup put on the canvas governs the button too.
        buttonObject_ = &h_.world().Create("Button", &canvas_->transform());
        button_ = &buttonObject_->AddComponent<Button>();
    }

    void Bind(Name method, MessageArg argument = {}, std::string component = "") {
        button_->bindings.push_back({*target_, std::move(component), method, std::move(argument)});
    }

    Harness h_;
    Lines log_;
    GameObject* target_;
    GameObject* canvas_;
    GameObject* buttonObject_;
    Button* button_;
};

TEST_F(ButtonTest, BindingsRunInOrderWithTheirArguments) {
    Bind("Ping");
    Bind("TakeInt", 7);
    Bind("TakeString", "shop");
    // Without a class, every component with the method answers; with one, only it.
    Bind("Shared");
    Bind("Shared", {}, "Bystander");
    button_->AddListener([this] { log_.push_back("listener"); });
    button_->Click();
    // Five bindings give six lines before the listener's, because the one for Shared without a
    // class is answered by both components.
    EXPECT_EQ(log_, (Lines{"Target: Ping", "Target: int 7", "Target: string shop", "Target: Receiver.Shared",
                           "Target: Bystander.Shared", "Target: Bystander.Shared", "listener"}));
    EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(ButtonTest, ClicksAreRefusedUnlessTheButtonCanTakeThem) {
    Bind("Ping");
    auto& group = canvas_->AddComponent<CanvasGroup>();
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool interactable;  // what the button itself reports
        // Differs from interactable for a switched-off button and an inactive object:
        // IsInteractable follows the flag and the groups, while Click also needs the button
        // enabled and its object active.
        bool answered;
    };
    const std::vector<Case> cases = {
        {"as made", [] {}, true, true},
        {"not interactable", [&] { button_->interactable = false; }, false, false},
        {"switched off", [&] { button_->SetEnabled(false); }, true, false},
        {"on an inactive object", [&] { buttonObject_->SetActive(false); }, true, false},
        {"under a locked group", [&] { group.interactable = false; }, false, false},
        {"under a locked group, ignoring it",
         [&] {
             group.interactable = false;
             // The added group stays on the button, as the loop resets only flags, so this row has
             // to come last; any earlier and the plain locked-group row would be answered.
             buttonObject_->AddComponent<CanvasGroup>().ignoreParentGroups = true;
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button_->interactable = true;
        button_->SetEnabled(true);
        buttonObject_->SetActive(true);
        group.interactable = true;
        c.setUp();
        log_.clear();
        button_->Click();
        EXPECT_EQ(button_->IsInteractable(), c.interactable);
        EXPECT_EQ(log_.size(), c.answered ? 1u : 0u);
    }
}

TEST_F(ButtonTest, ABoundCallReachesAnInactiveTargetButNotADestroyedOne) {
    Bind("Ping");
    target_->SetActive(false);
    button_->Click();
    EXPECT_EQ(log_, Lines{"Target: Ping"});

    Destroy(*target_);
    // The frame between Destroy and the click lets the target go first; the binding then does
    // nothing and, unlike one with an unknown method, logs no error.
    h_.RunFrames(1);
    log_.clear();
    button_->Click();
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(ButtonTest, ABoundRoutineStartsOnTheTarget) {
    Bind("Slow");
    button_->Click();
    EXPECT_EQ(log_, Lines{"Target: Slow begins"});
    h_.RunFrames(1);
    EXPECT_EQ(log_, (Lines{"Target: Slow begins", "Target: Slow ends"}));
}

TEST_F(ButtonTest, BrokenBindingsAreReportedAndTheRestStillRun) {
    Bind("TakeInt", "seven");
    Bind("Nowhere");
    // The target does answer Ping, but through Receiver; naming Bystander rules that out, and the
    // message carries the class.
    Bind("Ping", {}, "Bystander");
    // The one good binding comes last, so its line shows that the click went on past three
    // failures.
    Bind("Ping");
    button_->Click();
    EXPECT_EQ(log_, Lines{"Target: Ping"});
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "TakeInt takes another argument"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "answers Nowhere"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "answers Bystander.Ping"));
    Log::Clear();
}

TEST_F(ButtonTest, ACopyKeepsItsBindingsIntoTheCopyButNotTheListeners) {
    // A button that calls its own object, as a pop-up's close button does.
    buttonObject_->AddComponent<Receiver>(log_);
    // The target is the button's own object, so Instantiate has to point the copied binding at the
    // copy. Write puts the object's name first, so a binding still aimed at the original would log
    // Button: Ping instead of Button(Clone): Ping.
    button_->bindings.push_back({*buttonObject_, "", "Ping", {}});
    button_->AddListener([this] { log_.push_back("listener"); });

    GameObject& copy = Instantiate(*buttonObject_);
    Button* copied = copy.GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->listenerCount(), 0u);
    copied->Click();
    EXPECT_EQ(log_, Lines{"Button(Clone): Ping"});
}

}  // namespace
