/*
 * Drives the simulated web layer by hand: a request sent through Web stays pending until
 * MainThreadQueue runs the frame in which its response is due. The fixture owns the queue, the Web
 * and a frame counter, and Fetch ties them together by sending and then stepping frames until the
 * request is done. Later tests look at the call record Web keeps, and finally at a routine inside
 * a Harness, where a behaviour pumps the queue instead of Fetch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/MainThreadQueue.h"
#include "platform/NetworkReachability.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/Web.h"
#include "platform/WebRequest.h"

namespace {

using platform::MainThreadQueue;
using platform::NetworkReachability;
using platform::Web;
using platform::WebRequest;

class WebTest : public testing::Test {
protected:
    // Sends, checks the request is still running, and runs frames until it is done.
    std::shared_ptr<WebRequest> Fetch(const std::string& url, int* framesTaken = nullptr) {
        // The 100-frame cap turns a request that never completes into failed expectations instead
        // of a hung test. The counter is shared by all fetches in a test, so frame numbers keep
        // rising from one call to the next.
        std::shared_ptr<WebRequest> request = web.Get(url);
        EXPECT_FALSE(request->isDone()) << url;
        int taken = 0;
        while (!request->isDone() && taken < 100) {
            queue.RunDue(++frame);
            ++taken;
        }
        if (framesTaken != nullptr) *framesTaken = taken;
        return request;
    }

    // Declared before web, which is built from it; members are destroyed in reverse order, so the
    // queue also outlives web.
    MainThreadQueue queue;
    Web web{queue};
    std::uint64_t frame = 0;
};

TEST_F(WebTest, ReachableAddressAnswersOnTheNextFrame) {
    int taken = 0;
    std::shared_ptr<WebRequest> request = Fetch("https://probe.example/", &taken);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_FALSE(request->isHttpError());
    EXPECT_TRUE(request->error().empty());
    EXPECT_EQ(request->responseCode(), 200);
}

TEST_F(WebTest, ResponsesAreScriptedPerAddress) {
    // Two responses are queued for one address: the first fetch takes the failure after 3 frames,
    // the second takes "up again", and a third fetch gets "up again" once more.
    web.ScriptResponses("https://down.example/",
                        {Web::Response::Unreachable("Cannot connect", 3), Web::Response::Reachable("up again")});
    web.ScriptResponses("https://missing.example/", {Web::Response::Status(404)});

    int taken = 0;
    std::shared_ptr<WebRequest> down = Fetch("https://down.example/", &taken);
    EXPECT_EQ(taken, 3);
    EXPECT_TRUE(down->isNetworkError());
    EXPECT_EQ(down->error(), "Cannot connect");
    // A network error carries no HTTP status, so the code stays 0, unlike the 404 below, which
    // counts as an answered request with an HTTP error.
    EXPECT_EQ(down->responseCode(), 0);

    std::shared_ptr<WebRequest> up = Fetch("https://down.example/");
    EXPECT_FALSE(up->isNetworkError());
    EXPECT_EQ(up->text(), "up again");
    EXPECT_EQ(Fetch("https://down.example/")->text(), "up again");  // the last one stays

    std::shared_ptr<WebRequest> missing = Fetch("https://missing.example/");
    EXPECT_FALSE(missing->isNetworkError());
    EXPECT_TRUE(missing->isHttpError());
    EXPECT_FALSE(missing->error().empty());

    // An address without a script still succeeds, even while others have one.
    EXPECT_FALSE(Fetch("https://other.example/")->isNetworkError());
}

TEST_F(WebTest, OfflinePhoneOrMalformedAddressGivesANetworkError) {
    web.ScriptResponses("https://probe.example/", {Web::Response::Reachable()});
    web.SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(web.internetReachability(), NetworkReachability::NotReachable);
    // Being offline wins over the reachable response scripted for the same address.
    EXPECT_TRUE(Fetch("https://probe.example/")->isNetworkError());

    web.SetReachability(NetworkReachability::ReachableViaCarrier);
    EXPECT_FALSE(Fetch("https://probe.example/")->isNetworkError());
    // One wrong scheme, one space inside the host and one address with no scheme at all.
    for (const char* url : {"ftp://probe.example/", "https://probe example/", "probe.example"}) {
        EXPECT_TRUE(Fetch(url)->isNetworkError()) << url;
    }
}

TEST_F(WebTest, RecordHoldsRequestsCompletionsAndReachabilityReads) {
    // The returned pointer is discarded at once, so this request is also let go before its frame
    // runs. Neither request therefore leaves a "Web.Done" entry, and the record stops at three.
    web.Get("https://probe.example/");
    std::shared_ptr<WebRequest> dropped = web.Get("https://dropped.example/");
    dropped.reset();  // let go: completes unseen
    web.internetReachability();
    queue.RunDue(1);
    std::vector<std::string> record;
    for (const auto& call : web.calls()) record.push_back(call.call + " " + call.result);
    EXPECT_EQ(record, (std::vector<std::string>{"Web.Get sent", "Web.Get sent", "Web.Reachability ReachableViaLocalArea"}));
    EXPECT_EQ(web.ToJson()["calls"].size(), 3u);

    // Holding the pointer across the frame is what makes the completion show up in the record.
    std::shared_ptr<WebRequest> kept = web.Get("https://probe.example/");
    queue.RunDue(2);
    EXPECT_EQ(web.calls().back().call, "Web.Done");
    EXPECT_EQ(web.calls().back().result, "200");
    EXPECT_EQ(web.calls().back().frame, 2u);
}

// Runs the queue from the frame loop, as the engine does.
class QueuePump : public platform::Behaviour {
public:
    explicit QueuePump(MainThreadQueue* queue) : queue_(queue) {}
    void Update() override { queue_->RunDue(platform::Time::frameCount()); }

private:
    MainThreadQueue* queue_;
};

// Logs once when the request is sent and once when it ends, so the test can see in which frames
// the routine was suspended.
class Prober : public platform::Behaviour {
public:
    Prober(Web* web, std::vector<std::string>* log) : web_(web), log_(log) {}
    void Start() override { StartRoutine(Probe()); }

private:
    platform::Routine Probe() {
        std::shared_ptr<WebRequest> request = web_->Get("https://probe.example/");
        log_->push_back("sent");
        // The predicate captures a raw pointer; the shared_ptr local to the routine keeps the
        // request alive while it is suspended.
        co_await platform::Until{[r = request.get()] { return r->isDone(); }};
        log_->push_back(request->isNetworkError() ? "error" : "ok");
    }

    Web* web_;
    std::vector<std::string>* log_;
};

TEST_F(WebTest, ARoutineWaitsForTheRequest) {
    platform::Harness h;
    std::vector<std::string> log;
    web.ScriptResponses("https://probe.example/", {Web::Response::Unreachable("down", 3)});
    h.world().Create("pump").AddComponent<QueuePump>(&queue);
    h.world().Create("prober").AddComponent<Prober>(&web, &log);
    // Two frames are too few for the 3-frame delay, so the routine is still waiting; by the fourth
    // frame it has resumed and logged the error.
    h.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"sent"}));
    h.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"sent", "error"}));
}

}  // namespace
