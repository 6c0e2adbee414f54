/*
 * Drives a frame-based task queue by hand: Post files a callable to run some frames ahead, and
 * RunDue moves the queue to a frame and runs what has come due by then. Each test builds its own
 * queue and picks the frame numbers itself, so the outcome depends on the order of Post and RunDue
 * calls and not on a clock. Tasks record into locals captured by reference, which the test then
 * compares.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace {

using platform::MainThreadQueue;

TEST(MainThreadQueueTest, TaskRunsOnTheFrameItWasPostedFor) {
    MainThreadQueue queue;
    // Delays count from the frame last run: after 10, a delay of 3 is due at 13, while 0 is
    // treated as 1 and is due at 11.
    queue.RunDue(10);
    std::vector<std::string> ran;
    queue.Post([&] { ran.push_back("in 3"); }, 3);
    queue.Post([&] { ran.push_back("next a"); });
    queue.Post([&] { ran.push_back("now counts as next"); }, 0);
    queue.Post([&] { ran.push_back("next b"); }, 1);

    queue.RunDue(11);
    EXPECT_EQ(ran, (std::vector<std::string>{"next a", "now counts as next", "next b"}));
    queue.RunDue(12);
    EXPECT_EQ(ran.size(), 3u);
    queue.RunDue(13);
    EXPECT_EQ(ran.back(), "in 3");
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(MainThreadQueueTest, TaskPostedWhileRunningWaitsForTheNextFrame) {
    MainThreadQueue queue;
    std::vector<std::uint64_t> frames;
    std::function<void()> again = [&] {
        frames.push_back(queue.frame());
        if (frames.size() < 3) queue.Post(again);
    };
    queue.Post(again);
    // Runs two frames more than needed: the task stops posting itself once three frames are
    // recorded, so 4 and 5 must add nothing.
    for (std::uint64_t frame = 1; frame <= 5; ++frame) queue.RunDue(frame);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST(MainThreadQueueTest, SkippedFramesRunEveryOverdueTaskInDueOrder) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(3); }, 3);
    queue.Post([&] { ran.push_back(1); }, 1);
    queue.Post([&] { ran.push_back(9); }, 9);
    queue.RunDue(5);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(queue.pending(), 1u);
}

TEST(MainThreadQueueTest, FailingTaskIsLoggedAndTheOthersStillRun) {
    platform::Log::SetEcho(false);
    // The log is static and outlives a test, so an older entry could otherwise satisfy the
    // Contains check below.
    platform::Log::Clear();
    MainThreadQueue queue;
    bool after = false;
    queue.Post([] { throw std::runtime_error("bridge gone"); });
    queue.Post([&] { after = true; });
    EXPECT_NO_THROW(queue.RunDue(1));
    EXPECT_TRUE(after);
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Error, "bridge gone"));
}

TEST(MainThreadQueueTest, DroppedOwnerLosesItsPendingTasksAlsoLaterInTheSameRun) {
    MainThreadQueue queue;
    const int owner = 0;
    std::vector<std::string> ran;
    queue.Post([&] {
        ran.push_back("first");
        queue.DropPostedBy(&owner);
    });
    queue.Post([&] { ran.push_back("owned, same frame"); }, 1, &owner);
    queue.Post([&] { ran.push_back("unowned"); });
    queue.Post([&] { ran.push_back("owned, later"); }, 2, &owner);
    queue.RunDue(1);
    queue.RunDue(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "unowned"}));
    EXPECT_EQ(queue.pending(), 0u);
}

}  // namespace
