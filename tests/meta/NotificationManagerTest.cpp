/*
 * Checks the reminders and toasts that the game asks of the phone, by reading back the phone's
 * record of calls. Pausing or quitting schedules reminders and resuming cancels them, so the tests
 * load a scene that brings the service, send one of those events and compare the recorded calls.
 * Toasts take a second path: a request is only queued when made and shows up after further frames.
 * The service outlives scene loads, so several tests switch between the main scene and a small
 * second one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/stage/PhoneService.h"
#include "meta/NotificationManager.h"
#include "meta/ToastMessage.h"
#include "platform/Phone.h"
#include "platform/World.h"
#include "tests/meta/MainSceneAtClock.h"

namespace {

using platform::Phone;

// The phone's calls of one kind, as "call arg arg ...".
std::vector<std::string> Calls(const Phone& phone, const std::string& which) {
    // Keeps the order in which the calls were made, so comparing the result with a list also
    // checks their order.
    std::vector<std::string> lines;
    for (const auto& call : phone.calls()) {
        if (call.call != which) continue;
        std::string line = call.call;
        for (const std::string& arg : call.args) line += " | " + arg;
        lines.push_back(line);
    }
    return lines;
}

// The last field is the reminder's number, by which the cancel calls name it again.
const std::string kDaily = "SendNotification | 86400 | Collect your daily reward and upgrade your plane! | 11223312";
const std::string kFight = "SendNotification | 432000 | Help quorvel Gruffwhisk defeat evil goblins! | 11223313";
const std::string kPages = "SendNotification | 259200 | Visit our pages and earn extra stars | 11223311";

class NotificationManagerTest : public gwtest::MainSceneFixture {
protected:
    void SetUp() override {
        // The base part comes first because it creates the harness whose engine gets the extra
        // scene. NewProcess replaces that engine and registers only the main scene, so "Elsewhere"
        // cannot be loaded after a test calls it.
        MainSceneFixture::SetUp();
        // A scene of another kind that brings the same service.
        h().engine().scenes().Add("Elsewhere", 3, [](platform::World& world) { content::BuildPhoneService(world); });
    }
    Phone& phone() { return h().engine().phone(); }
    void Load(const char* scene) {
        ASSERT_TRUE(h().LoadScene(scene));
        // Frames are run before any pause or toast, so the scene's objects have started by then.
        h().RunFrames(2);
    }
};

TEST_F(NotificationManagerTest, APauseSchedulesTheThreeRemindersAndAResumeCancelsThem) {
    Load("MainScene");
    h().Pause();
    // The reminders are sent in the order daily, fight, pages, but cancelled in the order of their
    // numbers, so the two lists differ.
    EXPECT_EQ(Calls(phone(), "SendNotification"), (std::vector<std::string>{kDaily, kFight, kPages}));
    h().Resume();
    EXPECT_EQ(Calls(phone(), "CancelNotification"),
              (std::vector<std::string>{"CancelNotification | 11223311", "CancelNotification | 11223312",
                                        "CancelNotification | 11223313"}));
    EXPECT_TRUE(phone().ScheduledNotifications().empty());
}

TEST_F(NotificationManagerTest, ThePagesReminderIsLeftOutOnlyOnceBothPagesWereVisited) {
    // The keys set to 1 before the scene loads, and the reminders that should then be sent.
    struct Case {
        std::vector<const char*> liked;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases{
        {{"LikeTovik"}, {kDaily, kFight, kPages}},
        {{"LikeCorvanta"}, {kDaily, kFight, kPages}},
        {{"LikeTovik", "LikeCorvanta"}, {kDaily, kFight}},
    };
    for (const Case& c : cases) {
        NewProcess();
        // NewProcess carries the store over, so without this the first case's LikeTovik would
        // still count in the second, which would then look as if both pages had been visited. The
        // phone's call record needs no clearing, as it comes with the new harness.
        prefs().DeleteAll();
        for (const char* key : c.liked) prefs().SetInt(key, 1);
        Load("MainScene");
        h().Pause();
        EXPECT_EQ(Calls(phone(), "SendNotification"), c.sent) << c.liked.size() << " liked";
    }
}

TEST_F(NotificationManagerTest, AQuitOnlySchedules) {
    Load("MainScene");
    h().Quit();
    EXPECT_EQ(Calls(phone(), "SendNotification"), (std::vector<std::string>{kDaily, kFight, kPages}));
    EXPECT_TRUE(Calls(phone(), "CancelNotification").empty());
}

TEST_F(NotificationManagerTest, AFailingPhoneCallIsSwallowedAndEndsTheHandler) {
    Load("MainScene");
    // From here on the phone records a notification call but fails it, which is why each list
    // below still holds one entry.
    phone().SetNotificationFailure(true);
    h().Pause();
    h().Resume();
    h().RunFrames(2);
    // The first call of each handler failed; none after it was made.
    EXPECT_EQ(Calls(phone(), "SendNotification").size(), 1u);
    EXPECT_EQ(Calls(phone(), "CancelNotification").size(), 1u);
    // The failure must stay inside the handler: nothing reaches the log as an error.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0u);
}

TEST_F(NotificationManagerTest, OneServiceIsKeptAcrossLoadsAndEveryScenesPauseSchedules) {
    Load("MainScene");
    // Kept to show that loading two more scenes, each with a service of its own, leaves this same
    // object in charge.
    gw::NotificationManager* first = gw::NotificationManager::Instance();
    Load("Elsewhere");
    Load("MainScene");
    EXPECT_EQ(gw::NotificationManager::Instance(), first);
    int services = 0;
    h().world().ForEachActiveComponent([&](platform::Behaviour& component) {
        services += dynamic_cast<gw::NotificationManager*>(&component) != nullptr;
    });
    EXPECT_EQ(services, 1);
    Load("Elsewhere");
    h().Pause();
    // Three calls, one for each reminder. A second live service would bring the count to six.
    EXPECT_EQ(Calls(phone(), "SendNotification").size(), 3u) << "scheduled once, in a scene without menus";
}

TEST_F(NotificationManagerTest, TwoToastsInARowKeepTheirOwnTexts) {
    Load("MainScene");
    gw::ToastMessage::Show("Weapon unlocked!");
    gw::ToastMessage::Show("Stage unlocked!");
    // Both requests are still waiting here, each with its own text; the frames run by the next
    // Load show them in order.
    EXPECT_TRUE(phone().toasts().empty()) << "shown on the phone's interface thread";
    Load("Elsewhere");
    EXPECT_EQ(phone().toasts(), (std::vector<std::string>{"Weapon unlocked!", "Stage unlocked!"}));
    gw::ToastMessage::Show("Still here");
    h().RunFrames(2);
    EXPECT_EQ(phone().toasts().back(), "Still here") << "the toast outlives its scene";
}

TEST_F(NotificationManagerTest, WithNoToastARequestShowsNothingAndWarns) {
    // No scene is loaded in this test, so there is no toast object to take the request, and it
    // ends in exactly one warning.
    gw::ToastMessage::Show("Nobody to show this");
    h().RunFrames(2);
    EXPECT_TRUE(phone().toasts().empty());
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1u);
}

}  // namespace
