#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/MainThreadQueue.h"
#include "platform/Phone.h"
#include "platform/PlatformCall.h"

namespace {

using platform::MainThreadQueue;
using platform::Phone;
using platform::PlatformCall;

class PhoneTest : public testing::Test {
protected:
    // Declared before the phone because the phone is built on it; members are destroyed in reverse
    // order, so the queue also outlives the phone.
    MainThreadQueue queue;
    Phone phone{queue};
};

TEST_F(PhoneTest, NotificationsAreScheduledReplacedByIdAndCancelled) {
    phone.SendNotification("86400", "daily", 12);
    phone.SendNotification("432000", "fight", 13);
    phone.SendNotification("259200", "pages", 11);
    phone.SendNotification("60", "daily again", 12);  // same id: replaces the pending one
    // The replaced notification moves to the end: 12 was scheduled first but is now listed after
    // 13 and 11.
    EXPECT_EQ(phone.ScheduledNotifications(), (std::vector<Phone::Notification>{
                                                  {13, "432000", "fight"},
                                                  {11, "259200", "pages"},
                                                  {12, "60", "daily again"},
                                              }));

    phone.CancelNotification(11);
    phone.CancelNotification(11);  // nothing left under that id
    EXPECT_EQ(phone.ScheduledNotifications(), (std::vector<Phone::Notification>{
                                                  {13, "432000", "fight"},
                                                  {12, "60", "daily again"},
                                              }));
    // Four sends and two cancels. Replacing is recorded as an ordinary send, and a cancel that
    // finds nothing is recorded too, as "none pending", without throwing.
    ASSERT_EQ(phone.calls().size(), 6u);
    EXPECT_EQ(phone.calls()[0], (PlatformCall{0, "SendNotification", {"86400", "daily", "12"}, "scheduled"}));
    EXPECT_EQ(phone.calls()[4], (PlatformCall{0, "CancelNotification", {"11"}, "cancelled"}));
    EXPECT_EQ(phone.calls()[5], (PlatformCall{0, "CancelNotification", {"11"}, "none pending"}));
}

TEST_F(PhoneTest, FailingBridgeThrowsAndChangesNothing) {
    phone.SendNotification("86400", "daily", 12);
    phone.SetNotificationFailure(true);
    EXPECT_THROW(phone.SendNotification("432000", "fight", 13), std::runtime_error);
    // The cancel throws before it removes anything, so notification 12 is still pending and can be
    // cancelled once the failure is lifted. The failed attempt is still put on record.
    EXPECT_THROW(phone.CancelNotification(12), std::runtime_error);
    EXPECT_EQ(phone.ScheduledNotifications().size(), 1u);
    EXPECT_EQ(phone.calls().back(), (PlatformCall{0, "CancelNotification", {"12"}, "failed"}));

    phone.SetNotificationFailure(false);
    phone.CancelNotification(12);
    EXPECT_TRUE(phone.ScheduledNotifications().empty());
}

TEST_F(PhoneTest, DelayMustBeADecimalNumberOfSeconds) {
    // The whole text must be digits: a sign, a leading space, a unit or an empty text is refused.
    // "8640O" ends in the letter O, so a parser that stops at the first bad character would
    // wrongly take it as 8640.
    for (const char* delay : {"", "1 day", "-5", "8640O", " 60"}) {
        EXPECT_THROW(phone.SendNotification(delay, "daily", 12), std::runtime_error) << '"' << delay << '"';
    }
    EXPECT_TRUE(phone.ScheduledNotifications().empty());
    // Zero is a valid delay.
    phone.SendNotification("0", "now", 1);
    EXPECT_EQ(phone.ScheduledNotifications().size(), 1u);
}

// By default http, https and market links open, with the scheme compared regardless of case.
// Refused are an address with nothing after the scheme, one with a space, control character or
// byte outside ASCII, one of another scheme, and one whose scheme is missing or starts with a
// digit.
TEST_F(PhoneTest, OpensOnlyCleanAddressesOfKnownSchemes) {
    struct Case {
        std::string url;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://example.com/page?id=1", true},
        {"http://example.com", true},
        {"market://details?id=com.gruffwhisk.game", true},
        {"HTTPS://example.com", true},
        {"https://", false},
        {"https://example.com/a page", false},
        {"https://example.com/\n", false},
        {"https://example.com/\t", false},
        {std::string("https://example.com/\x7f"), false},
        {"https://example.com/\xc3\xa9", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"fb://page/123", false},
        {"example.com", false},
        {"", false},
        {"://example.com", false},
        {"1http://example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(phone.OpenURL(c.url), c.opens) << c.url;

    std::vector<std::string> opened;
    std::vector<std::string> refused;
    // Builds the expected lists from the table in table order, so the comparisons also check that
    // the phone keeps the order of the requests.
    for (const Case& c : cases) (c.opens ? opened : refused).push_back(c.url);
    EXPECT_EQ(phone.openedUrls(), opened);
    EXPECT_EQ(phone.refusedUrls(), refused);
    EXPECT_EQ(phone.calls().size(), cases.size());
    EXPECT_EQ(phone.calls()[4], (PlatformCall{0, "OpenURL", {"https://"}, "refused"}));
}

TEST_F(PhoneTest, AnAllowedAppSchemeOpensButMustStillBeClean) {
    // Given in capitals but matched against "fb", so case does not matter here either. Allowing
    // one scheme opens no other.
    phone.AllowUrlScheme("FB");
    EXPECT_TRUE(phone.OpenURL("fb://page/123"));
    EXPECT_FALSE(phone.OpenURL("fb://page/1 23"));
    EXPECT_FALSE(phone.OpenURL("twitter://user"));
}

TEST_F(PhoneTest, ToastsRunOnTheInterfaceThreadOnTheNextFrameEachWithItsOwnText) {
    std::string text = "first";
    for (int i = 0; i < 2; ++i) {
        // The capture copies the text on each turn. Captured by reference, both tasks would read
        // the variable when the queue runs and show "second" twice.
        phone.RunOnUiThread([this, copy = text] { phone.ShowToast(copy); });
        text = "second";
    }
    EXPECT_TRUE(phone.toasts().empty());
    queue.RunDue(1);
    EXPECT_EQ(phone.toasts(), (std::vector<std::string>{"first", "second"}));
    // The leading 1 is the number handed to RunDue; calls made before any run carry 0.
    EXPECT_EQ(phone.calls().back(), (PlatformCall{1, "ShowToast", {"second"}, ""}));
}

TEST_F(PhoneTest, PendingInterfaceTasksAreDroppedWithThePhone) {
    MainThreadQueue ownQueue;
    bool ran = false;
    {
        // The inner scope destroys the phone while its task is still waiting in a queue that lives
        // on. Running the queue afterwards must not reach that task.
        Phone shortLived(ownQueue);
        shortLived.RunOnUiThread([&] { ran = true; });
    }
    ownQueue.RunDue(1);
    EXPECT_FALSE(ran);
}

TEST_F(PhoneTest, InstalledPackagesQuitAndScreenSleep) {
    phone.SetInstalledPackages({{"com.social.katana", "Social"}, {"com.other", "Other"}});
    EXPECT_EQ(phone.InstalledPackages().at(0).packageName, "com.social.katana");
    phone.SetPackageQueryFailure(true);
    EXPECT_THROW(phone.InstalledPackages(), std::runtime_error);

    EXPECT_FALSE(phone.quitRequested());
    phone.Quit();
    EXPECT_TRUE(phone.quitRequested());
    // True means the screen stays on, as the getter's name and the recorded argument show.
    phone.SetScreenSleep(true);
    EXPECT_TRUE(phone.neverSleep());

    // Setting up the package list or its failure leaves no record; only the queries themselves do,
    // so these indices start at the first query.
    EXPECT_EQ(phone.calls()[0], (PlatformCall{0, "InstalledPackages", {}, "2 packages"}));
    EXPECT_EQ(phone.calls()[1], (PlatformCall{0, "InstalledPackages", {}, "failed"}));
    EXPECT_EQ(phone.calls()[2].call, "Quit");
    EXPECT_EQ(phone.calls()[3], (PlatformCall{0, "SetScreenSleep", {"never sleep"}, ""}));
}

TEST_F(PhoneTest, JsonReportHoldsTheStateAndTheCallsInOrder) {
    phone.SetApplicationIdentifier("com.example.test");
    phone.SendNotification("86400", "daily", 12);
    phone.OpenURL("bad url");
    const nlohmann::json json = phone.ToJson();
    EXPECT_EQ(json["applicationIdentifier"], "com.example.test");
    EXPECT_EQ(json["scheduledNotifications"][0]["id"], 12);
    EXPECT_EQ(json["refusedUrls"], nlohmann::json::array({"bad url"}));
    // Asserted because indexing a const json array past its end is undefined.
    ASSERT_EQ(json["calls"].size(), 2u);
    EXPECT_EQ(json["calls"][0]["call"], "SendNotification");
    EXPECT_EQ(json["calls"][1]["result"], "refused");
}


// Game code reaches the phone through Application: a quit is on the phone's
// record as well as ending the run, and links go through the phone's rules.
TEST(ApplicationOnThePhone, QuitIdentifierAndLinksGoThroughThePhone) {
    platform::Harness h;
    // The scene builds nothing; it is there only so that a scene can be loaded by name.
    h.engine().scenes().Add("Empty", 0, [](platform::World&) {});
    ASSERT_TRUE(h.LoadScene("Empty"));
    h.engine().phone().SetApplicationIdentifier("com.example.plane");
    EXPECT_EQ(platform::Application::identifier(), "com.example.plane");

    platform::Application::OpenURL("https://example.org/page");
    platform::Application::OpenURL("javascript:alert(1)");
    EXPECT_EQ(h.engine().phone().openedUrls(), std::vector<std::string>{"https://example.org/page"});
    EXPECT_EQ(h.engine().phone().refusedUrls(), std::vector<std::string>{"javascript:alert(1)"});

    EXPECT_FALSE(h.engine().phone().quitRequested());
    platform::Application::Quit();
    EXPECT_TRUE(h.engine().phone().quitRequested());
    // One call must set both flags: the phone's record and the engine's own, which ends the run.
    EXPECT_TRUE(h.engine().quitRequested());
}

}  // namespace
