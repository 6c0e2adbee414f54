/*
 * Tests how a message sent to a game object by name finds and calls methods on its components.
 * Each test builds objects in a fresh engine, puts components on them that append what they hear
 * to one shared list, sends messages, and compares the list with the exact lines and order
 * expected. The engine's own log is the second thing watched: a refused argument or a required but
 * missing receiver must show up there as an error, and a plain unanswered message must not. Frames
 * are run only where deferred destruction or routines need them, since a message is otherwise
 * answered inside the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Time.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

// Answers a message of every argument type and writes what it got.
class Receiver : public Behaviour {
public:
    // Keeps the address of the list, not a copy, so the list must outlive the component. The label
    // tells several receivers in one list apart.
    Receiver(Lines& log, std::string label) : log_(&log), label_(std::move(label)) {}

    // Pairs each name with a member function. Parameter types differ from entry to entry, and the
    // last two return a Routine, which a message must start and not merely call.
    static void Methods(MethodTable<Receiver>& table) {
        table.Add("Ping", &Receiver::Ping)
            .Add("TakeInt", &Receiver::TakeInt)
            .Add("TakeFloat", &Receiver::TakeFloat)
            .Add("TakeString", &Receiver::TakeString)
            .Add("TakeBool", &Receiver::TakeBool)
            .Add("TakeObject", &Receiver::TakeObject)
            .Add("Relay", &Receiver::Relay)
            .Add("Countdown", &Receiver::Countdown)
            .Add("Ticker", &Receiver::Ticker)
            .Add("TickFrom", &Receiver::TickFrom);
    }

    void Ping() { Write("Ping"); }
    void TakeInt(int v) { Write("int " + std::to_string(v)); }
    // std::to_string writes a float with six decimals, so 2.5 is heard as "float 2.500000".
    void TakeFloat(float v) { Write("float " + std::to_string(v)); }
    void TakeString(const std::string& v) { Write("string " + v); }
    void TakeBool(bool v) { Write(v ? "bool true" : "bool false"); }
    void TakeObject(GameObject& v) { Write("object " + v.name); }

    // Sends on while it is still answering the first message.
    void Relay(GameObject& other) {
        // The begin and end lines bracket the two nested sends, so the list shows whether those
        // were answered before SendMessage returned.
        Write("Relay begin");
        gameObject().SendMessage("Ping");
        other.SendMessage("Ping");
        Write("Relay end");
    }
    // Sends to itself through the object, one level deeper each time, until n reaches 0. The
    // "back" lines are written as the nested calls return, so they come in the opposite order to
    // the "count" lines.
    void Countdown(int n) {
        Write("count " + std::to_string(n));
        if (n > 0) gameObject().SendMessage("Countdown", n - 1);
        Write("back " + std::to_string(n));
    }

    // Never finishes by itself: it writes one line per frame until it is torn down with its owner.
    // The frame count in the line shows in which frame each segment ran.
    Routine Ticker() {
        for (int i = 0;; ++i) {
            Write("tick " + std::to_string(i) + " @" + std::to_string(Time::frameCount()));
            co_await NextFrame{};
        }
    }
    // Takes its start by value, so the routine holds its own copy and does not depend on the
    // sender's argument after the first suspension.
    Routine TickFrom(int start) {
        for (int i = start;; ++i) {
            Write("tick " + std::to_string(i));
            co_await NextFrame{};
        }
    }

private:
    void Write(const std::string& line) { log_->push_back(label_ + ": " + line); }

    Lines* log_;
    std::string label_;
};

// Has no named methods at all.
class Mute : public Behaviour {};

// Switches its own object off when pinged, before the later components hear it.
class Switcher : public Behaviour {
public:
    explicit Switcher(Lines& log) : log_(&log) {}
    static void Methods(MethodTable<Switcher>& table) { table.Add("Ping", &Switcher::Ping); }
    void Ping() {
        log_->push_back("Switcher: Ping");
        gameObject().SetActive(false);
    }

private:
    Lines* log_;
};

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests provoke errors on purpose, so echoing is off while they run. The log is
        // static and shared between tests, hence it is also emptied, or entries of an earlier test
        // would be counted in this one.
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }

    GameObject& Make(const std::string& name, Transform* parent = nullptr) { return h.world().Create(name, parent); }

    Lines log;  // outlives the engine: routines write to it as they are torn down
    Harness h;
};

struct ArgCase {
    const char* what;
    const char* method;
    // A function and not a ready value, because the object rows need a GameObject that exists only
    // once the test has created it.
    std::function<MessageArg(GameObject& other)> arg;
    const char* heard;  // nullptr: refused with an error
};

// Runs one table of method and argument pairs against a single receiver. An int widens to a float,
// but a float is not cut down to an int, and bool and int do not stand in for each other. A method
// without a parameter is called whatever the argument is. A refusal must leave the method uncalled
// and name both the method and the object in the error.
TEST_F(MessageTest, EachArgumentTypeReachesItsMethodAndAWrongOneIsAnError) {
    const std::vector<ArgCase> cases = {
        {"int", "TakeInt", [](GameObject&) { return MessageArg(7); }, "int 7"},
        {"float", "TakeFloat", [](GameObject&) { return MessageArg(2.5f); }, "float 2.500000"},
        {"int to a float method", "TakeFloat", [](GameObject&) { return MessageArg(3); }, "float 3.000000"},
        {"string", "TakeString", [](GameObject&) { return MessageArg("hello"); }, "string hello"},
        {"std::string", "TakeString", [](GameObject&) { return MessageArg(std::string("there")); }, "string there"},
        {"bool", "TakeBool", [](GameObject&) { return MessageArg(true); }, "bool true"},
        {"game object", "TakeObject", [](GameObject& o) { return MessageArg(o); }, "object Other"},
        {"no argument", "Ping", [](GameObject&) { return MessageArg(); }, "Ping"},
        {"int to a method without one", "Ping", [](GameObject&) { return MessageArg(5); }, "Ping"},
        {"object to a method without one", "Ping", [](GameObject& o) { return MessageArg(o); }, "Ping"},
        {"float to an int method", "TakeInt", [](GameObject&) { return MessageArg(2.5f); }, nullptr},
        {"nothing to an int method", "TakeInt", [](GameObject&) { return MessageArg(); }, nullptr},
        {"int to a bool method", "TakeBool", [](GameObject&) { return MessageArg(1); }, nullptr},
        {"bool to a float method", "TakeFloat", [](GameObject&) { return MessageArg(true); }, nullptr},
        {"int to a string method", "TakeString", [](GameObject&) { return MessageArg(4); }, nullptr},
        {"string to an object method", "TakeObject", [](GameObject&) { return MessageArg("Other"); }, nullptr},
        {"nothing to an object method", "TakeObject", [](GameObject&) { return MessageArg(); }, nullptr},
    };
    GameObject& target = Make("Target");
    target.AddComponent<Receiver>(log, "R");
    GameObject& other = Make("Other");
    for (const ArgCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are emptied for every row, so a row is judged only by what it caused itself.
        log.clear();
        Log::Clear();
        target.SendMessage(c.method, c.arg(other));
        if (c.heard != nullptr) {
            EXPECT_EQ(log, Lines{std::string("R: ") + c.heard});
            EXPECT_TRUE(Log::Entries().empty());
        } else {
            EXPECT_TRUE(log.empty());
            EXPECT_TRUE(Log::Contains(LogLevel::Error, c.method));
            EXPECT_TRUE(Log::Contains(LogLevel::Error, "\"Target\""));
        }
    }
}

// Components answer in the order they were added, and one without the method is passed over
// without stopping the delivery.
TEST_F(MessageTest, ReachesEveryComponentWithTheMethodEnabledOrNot) {
    GameObject& target = Make("Target");
    target.AddComponent<Receiver>(log, "first");
    target.AddComponent<Mute>();
    // This disables the component alone; its object stays active, and that is what counts for
    // messages.
    target.AddComponent<Receiver>(log, "second").SetEnabled(false);
    target.AddComponent<Receiver>(log, "third");
    target.SendMessage("Ping");
    EXPECT_EQ(log, (Lines{"first: Ping", "second: Ping", "third: Ping"}));
}

TEST_F(MessageTest, IsSynchronousAndReentrant) {
    GameObject& target = Make("Target");
    target.AddComponent<Receiver>(log, "A");
    GameObject& other = Make("Other");
    other.AddComponent<Receiver>(log, "B");

    // A's own Ping lands between its begin and end lines, so the second delivery to the same
    // object runs while the first is still open.
    target.SendMessage("Relay", other);
    EXPECT_EQ(log, (Lines{"A: Relay begin", "A: Ping", "B: Ping", "A: Relay end"}));

    log.clear();
    target.SendMessage("Countdown", 2);
    EXPECT_EQ(log, (Lines{"A: count 2", "A: count 1", "A: count 0", "A: back 0", "A: back 1", "A: back 2"}));
}

TEST_F(MessageTest, InactiveObjectsHearNothing) {
    GameObject& off = Make("Off");
    off.AddComponent<Receiver>(log, "off");
    off.SetActive(false);
    GameObject& parent = Make("Parent");
    GameObject& child = Make("Child", &parent.transform());
    child.AddComponent<Receiver>(log, "child");
    // The child is never switched off itself; it is inactive only through its parent, and must be
    // just as deaf as the object switched off directly.
    parent.SetActive(false);

    off.SendMessage("Ping");
    child.SendMessage("TakeInt", 1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Log::Contains(LogLevel::Error, "TakeInt"));  // not even checked against the argument

    parent.SetActive(true);
    child.SendMessage("Ping");
    EXPECT_EQ(log, Lines{"child: Ping"});
}

// Being active is looked at again between components, not just once at the start. "before" has
// already answered when Switcher turns the object off, and "after" comes later in the order, so it
// gets nothing.
TEST_F(MessageTest, AReceiverThatSwitchesItsObjectOffEndsTheDelivery) {
    GameObject& target = Make("Target");
    target.AddComponent<Receiver>(log, "before");
    target.AddComponent<Switcher>(log);
    target.AddComponent<Receiver>(log, "after");
    target.SendMessage("Ping");
    EXPECT_EQ(log, (Lines{"before: Ping", "Switcher: Ping"}));
}

TEST_F(MessageTest, ADestroyedObjectAnswersUntilTheEndOfTheFrameThenItsRefIsEmpty) {
    GameObject& doomed = Make("Doomed");
    doomed.AddComponent<Receiver>(log, "doomed");
    Ref<GameObject> ref(doomed);
    // Destruction is put off to the end of the frame, so the reference doomed may still be used on
    // the next line, but not after the frame has run.
    Destroy(doomed);
    doomed.SendMessage("Ping");
    EXPECT_EQ(log, Lines{"doomed: Ping"});

    h.RunFrames(1);
    EXPECT_FALSE(ref);
    // A newcomer that may take the freed slot is not reached through the old handle.
    GameObject& newcomer = Make("Newcomer");
    newcomer.AddComponent<Receiver>(log, "newcomer");
    // Drops the line the doomed object wrote, so that an empty list below speaks for the newcomer
    // alone.
    log.clear();
    if (GameObject* target = ref.Get()) target->SendMessage("Ping");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.empty());
}

TEST_F(MessageTest, AnUnansweredMessageIsDroppedSilentlyUnlessRequired) {
    GameObject& target = Make("Target");
    target.AddComponent<Mute>();
    target.SendMessage("Nobody");
    target.SendMessage("Nobody", 3);
    EXPECT_TRUE(Log::Entries().empty());

    // The empty braces make an argument that carries nothing; they are needed to reach the options
    // parameter.
    target.SendMessage("Nobody", {}, SendMessageOptions::RequireReceiver);
    // Asserted, not merely expected, because the lines below index the first entry.
    ASSERT_EQ(Log::Entries().size(), 1u);
    EXPECT_EQ(Log::Entries()[0].level, LogLevel::Error);
    EXPECT_NE(Log::Entries()[0].text.find("Nobody"), std::string::npos);
    EXPECT_NE(Log::Entries()[0].text.find("\"Target\""), std::string::npos);

    // Answered, it is no error.
    Log::Clear();
    target.AddComponent<Receiver>(log, "R");
    target.SendMessage("Ping", {}, SendMessageOptions::RequireReceiver);
    EXPECT_EQ(log, Lines{"R: Ping"});
    EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(MessageTest, AMessageToARoutineMethodStartsItAsARoutine) {
    GameObject& target = Make("Target");
    target.AddComponent<Receiver>(log, "R");
    // Brings the frame count to 2 before the message is sent, which is the number the first tick
    // must carry.
    h.RunFrames(2);
    target.SendMessage("Ticker");
    EXPECT_EQ(log, Lines{"R: tick 0 @2"});  // the first segment ran inside the call
    h.RunFrames(2);
    EXPECT_EQ(log, (Lines{"R: tick 0 @2", "R: tick 1 @3", "R: tick 2 @4"}));

    log.clear();
    // "tick 10" is written inside the call. In the next frame the routines resume in the order
    // they were started: Ticker first with its fourth line, tick 3 in frame 5, then TickFrom with
    // 11.
    target.SendMessage("TickFrom", 10);
    h.RunFrames(1);
    EXPECT_EQ(log, (Lines{"R: tick 10", "R: tick 3 @5", "R: tick 11"}));
}

}  // namespace
