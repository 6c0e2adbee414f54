/*
 * Checks event subscriptions and two scripted ad networks whose answers arrive through a
 * main-thread queue. A call on an ad or placement schedules its outcome, and the test releases it
 * by running the queue for the next frame number, so the frame of an answer can be stated exactly.
 * Listeners and callbacks append what they receive to a list that is compared as a whole, which
 * checks order and absence as well as presence. Several tests destroy an ad, a component or a
 * network while work is still queued and expect silence afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AdNetwork.h"
#include "platform/AdRequest.h"
#include "platform/BannerView.h"
#include "platform/Behaviour.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/InterstitialAd.h"
#include "platform/MainThreadQueue.h"
#include "platform/RewardedVideoAd.h"
#include "platform/Subscription.h"
#include "platform/VideoAdNetwork.h"

namespace {

using platform::AdLoadScript;
using platform::AdNetwork;
using platform::AdPosition;
using platform::AdRequest;
using platform::AdShowScript;
using platform::AdSize;
using platform::BannerView;
using platform::Event;
using platform::InterstitialAd;
using platform::MainThreadQueue;
using platform::RewardedVideoAd;
using platform::Subscription;
using platform::VideoAdNetwork;
using Strings = std::vector<std::string>;

const AdRequest kRequest = AdRequest::Builder().Build();

// --- Events and subscriptions ---

TEST(EventTest, ListenersRunInOrderUntilTheirSubscriptionGoes) {
    Event<int> event;
    Strings heard;
    Subscription first = event.Subscribe([&](int n) { heard.push_back("first " + std::to_string(n)); });
    // Held in an optional so that the test can destroy the subscription itself: reset() runs its
    // destructor, which must end the listening just as the explicit Reset() on the first one does.
    std::optional<Subscription> second = event.Subscribe([&](int n) { heard.push_back("second " + std::to_string(n)); });
    event.Emit(1);
    second.reset();  // the holder goes
    event.Emit(2);
    first.Reset();
    event.Emit(3);
    EXPECT_EQ(heard, (Strings{"first 1", "second 1", "first 2"}));
    EXPECT_EQ(event.listenerCount(), 0u);
}

TEST(EventTest, ChangesDuringADispatchTakeEffectAtOnceForRemovalsAndNextTimeForAdditions) {
    Event<> event;
    Strings heard;
    Subscription late;
    Subscription victim;
    // Subscribed before the victim and so called before it: on the first Emit it removes the
    // victim, whose turn has not come yet, and adds the late listener, which must wait for the
    // second Emit. Both handles are declared above so that the lambda can capture them.
    Subscription remover = event.Subscribe([&] {
        heard.push_back("remover");
        victim.Reset();
        // Without this guard the second Emit would subscribe again and replace the late listener
        // during the very dispatch that should reach it.
        if (!late.active()) late = event.Subscribe([&] { heard.push_back("late"); });
    });
    victim = event.Subscribe([&] { heard.push_back("victim"); });
    event.Emit();
    EXPECT_EQ(heard, (Strings{"remover"}));
    event.Emit();
    EXPECT_EQ(heard, (Strings{"remover", "remover", "late"}));
}

TEST(EventTest, ACopiedSubscriptionDoesNotListenAndOneOutlivingItsEventIsHarmless) {
    Subscription copy;
    {
        Event<> event;
        int calls = 0;
        Subscription original = event.Subscribe([&] { ++calls; });
        // Copies the original into a temporary and moves that into the variable. The copy is
        // inactive, so resetting it below must not remove the original's listener, and the Emit
        // still counts one call.
        copy = Subscription(original);
        EXPECT_FALSE(copy.active());
        EXPECT_TRUE(original.active());
        copy.Reset();
        event.Emit();
        EXPECT_EQ(calls, 1);
        // Moving, unlike copying, hands the listening over. The variable now holds a live
        // subscription while the event is destroyed at the end of this block.
        copy = std::move(original);
        EXPECT_TRUE(copy.active());
    }
    EXPECT_FALSE(copy.active());
    // Resetting after the event is gone must not reach back into it.
    copy.Reset();
}

// A component that listens to the rewarded video for as long as it lives.
class RewardCounter : public platform::Behaviour {
public:
    explicit RewardCounter(std::shared_ptr<RewardedVideoAd> video, int* rewards)
        : video_(std::move(video)), rewards_(rewards) {}
    void Awake() override {
        // Capturing this relies on the subscription being a member: it ends with the component, so
        // the event cannot call a destroyed one. A copied subscription does not listen, so a
        // copied component hears rewards only through its own Awake.
        subscription_ = video_->OnAdRewarded().Subscribe([this](const std::string&, double) { ++*rewards_; });
    }

private:
    std::shared_ptr<RewardedVideoAd> video_;
    // Not owned. The original and its copy point to the same counter, which has to outlive both.
    int* rewards_;
    Subscription subscription_;
};

TEST(EventTest, ADestroyedComponentIsNeverCalledAndItsCopyListensOnItsOwn) {
    platform::Harness h;
    MainThreadQueue queue;
    AdNetwork network(queue);
    std::shared_ptr<RewardedVideoAd> video = network.rewardedVideo();
    int originalRewards = 0;
    platform::GameObject& original = h.world().Create("original");
    original.AddComponent<RewardCounter>(video, &originalRewards);
    platform::GameObject& copy = h.world().Instantiate(original);
    h.world().Destroy(original);
    h.RunFrames(1);

    video->LoadAd(kRequest, "unit");
    queue.RunDue(1);
    video->Show();
    // If the original were still subscribed, the one reward would be counted twice and give 2.
    queue.RunDue(2);
    // The copy shares the counter: one reward, from the copy's own subscription.
    EXPECT_EQ(originalRewards, 1);
    h.world().Destroy(copy);
    h.RunFrames(1);
    video->LoadAd(kRequest, "unit");
    queue.RunDue(3);
    video->Show();
    queue.RunDue(4);
    // The second video is rewarded with no component left, so the counter must stay at 1.
    EXPECT_EQ(originalRewards, 1);
}

// --- The first network ---

class AdNetworkTest : public testing::Test {
protected:
    // The counter is raised before use, so the first frame run is 1. Work scheduled before it
    // belongs to frame 0, and a default load made then answers on frame 1.
    void NextFrame() { queue.RunDue(++frame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) NextFrame();
    }

    // Call this once per ad: a second call would subscribe again and record its events twice. The
    // reward amount is cast to int so that it reads as 500 and not 500.000000.
    void Listen(RewardedVideoAd& ad) {
        Hear(ad.OnAdLoaded(), "loaded");
        subscriptions.push_back(
            ad.OnAdFailedToLoad().Subscribe([this](const std::string& message) { heard.push_back("failed " + message); }));
        Hear(ad.OnAdOpening(), "opening");
        Hear(ad.OnAdStarted(), "started");
        subscriptions.push_back(ad.OnAdRewarded().Subscribe([this](const std::string& type, double amount) {
            heard.push_back("rewarded " + type + " " + std::to_string(static_cast<int>(amount)));
        }));
        Hear(ad.OnAdCompleted(), "completed");
        Hear(ad.OnAdClosed(), "closed");
        Hear(ad.OnAdLeavingApplication(), "leaving");
    }
    // Works for interstitials and banners alike, since both offer these five events under the same
    // names; there is no reward to listen for.
    template <class Ad>
    void ListenToAd(Ad& ad) {
        Hear(ad.OnAdLoaded(), "loaded");
        subscriptions.push_back(
            ad.OnAdFailedToLoad().Subscribe([this](const std::string& message) { heard.push_back("failed " + message); }));
        Hear(ad.OnAdOpening(), "opening");
        Hear(ad.OnAdClosed(), "closed");
        Hear(ad.OnAdLeavingApplication(), "leaving");
    }
    void Hear(Event<>& event, std::string what) {
        // The text is captured by value because the parameter is gone when the event fires. The
        // returned subscription has to be stored, as dropping it would end the listening at once.
        subscriptions.push_back(event.Subscribe([this, what] { heard.push_back(what); }));
    }
    // The heard events, then forgets them.
    Strings Take() { return std::exchange(heard, {}); }

    // Declaration order matters here. The network is built on the queue and the video comes from
    // the network, while the subscriptions stand last so that they are destroyed first, before the
    // list their listeners write to.
    MainThreadQueue queue;
    AdNetwork network{queue};
    std::shared_ptr<RewardedVideoAd> video = network.rewardedVideo();
    std::uint64_t frame = 0;
    Strings heard;
    std::vector<Subscription> subscriptions;
};

TEST_F(AdNetworkTest, UnscriptedVideoFillsOnTheNextFrameAndPaysOnTheFrameAfterShow) {
    Listen(*video);
    video->LoadAd(kRequest, "unit");
    EXPECT_FALSE(video->IsLoaded());
    EXPECT_TRUE(heard.empty());
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"loaded"}));
    EXPECT_TRUE(video->IsLoaded());

    video->Show();
    EXPECT_FALSE(video->IsLoaded());  // used up at once
    EXPECT_TRUE(heard.empty());
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"opening", "started", "rewarded coins 1", "completed", "closed"}));
    // A finished video does not load again by itself; three idle frames bring neither an event nor
    // a new fill.
    Frames(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(video->IsLoaded());
}

TEST_F(AdNetworkTest, ScriptedLoadAnswersOnItsFrame) {
    struct Case {
        const char* name;
        AdLoadScript script;
        int answerFrame;  // 0: inside LoadAd
        std::string answer;
        bool loaded;
    };
    const std::vector<Case> cases = {
        {"fill later", AdLoadScript::Fill(3), 3, "loaded", true},
        {"fail", AdLoadScript::Fail("No fill"), 1, "failed No fill", false},
        {"fail later", AdLoadScript::Fail("Network Error", 2), 2, "failed Network Error", false},
        {"fill at once", AdLoadScript::Fill(0), 0, "loaded", true},
    };
    for (const Case& c : cases) {
        // A queue and network of its own for each case lets frames count from 1 again and keeps a
        // script from an earlier case out of this one.
        MainThreadQueue ownQueue;
        AdNetwork own(ownQueue);
        std::shared_ptr<RewardedVideoAd> ad = own.rewardedVideo();
        Strings answers;
        Subscription a = ad->OnAdLoaded().Subscribe([&] { answers.push_back("loaded"); });
        Subscription b = ad->OnAdFailedToLoad().Subscribe([&](const std::string& m) { answers.push_back("failed " + m); });
        own.ScriptLoads("unit", {c.script});
        ad->LoadAd(kRequest, "unit");
        // Runs the frames before the answer, which must stay silent. Fill(3) runs frames 1 and 2
        // here and answers on 3 below; an answer on frame 1 skips the loop, and answer frame 0
        // runs no frame, as LoadAd has already answered.
        for (int f = 1; f < c.answerFrame; ++f) ownQueue.RunDue(static_cast<std::uint64_t>(f));
        if (c.answerFrame > 0) {
            EXPECT_TRUE(answers.empty()) << c.name;
            ownQueue.RunDue(static_cast<std::uint64_t>(c.answerFrame));
        }
        EXPECT_EQ(answers, (Strings{c.answer})) << c.name;
        EXPECT_EQ(ad->IsLoaded(), c.loaded) << c.name;
    }
}

TEST_F(AdNetworkTest, ScriptedLoadsAreUsedInOrderAndTheLastStays) {
    Listen(*video);
    network.ScriptLoads("unit", {AdLoadScript::Fail("a"), AdLoadScript::Fail("b"), AdLoadScript::Fill()});
    // The three loads take "a", "b" and the fill in turn. A failed load leaves the ad free for the
    // next one, so no Show is needed between them.
    for (int i = 0; i < 3; ++i) {
        video->LoadAd(kRequest, "unit");
        NextFrame();
    }
    video->Show();
    NextFrame();
    Take();
    // The script has run out, and its last entry, the fill, answers this fourth load too.
    video->LoadAd(kRequest, "unit");
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"loaded"}));
    // Another unit id is not scripted: the default, fill.
    network.SetDefaultLoad(AdLoadScript::Fail("offline"));
    // Uses up the loaded video first, since a load is ignored while one is still held.
    video->Show();
    NextFrame();
    Take();
    video->LoadAd(kRequest, "other");
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"failed offline"}));
}

TEST_F(AdNetworkTest, ShowPlaysAsScripted) {
    AdShowScript leaving = AdShowScript::WithReward("stars", 500);
    // Adds "leaving" between "started" and the reward; the rest of the sequence stays that of a
    // completed video.
    leaving.leavesApplication = true;
    struct Case {
        const char* name;
        AdShowScript script;
        Strings events;
    };
    const std::vector<Case> cases = {
        {"completed", AdShowScript::WithReward("stars", 500),
         {"opening", "started", "rewarded stars 500", "completed", "closed"}},
        {"closed early", AdShowScript::ClosedEarly(), {"opening", "started", "closed"}},
        {"left the game", leaving, {"opening", "started", "leaving", "rewarded stars 500", "completed", "closed"}},
    };
    Listen(*video);
    for (const Case& c : cases) {
        // One ad serves all the cases: it is used up by each Show, and the new script given here
        // decides how the next one plays.
        network.ScriptShows("unit", {c.script});
        video->LoadAd(kRequest, "unit");
        NextFrame();
        Take();
        video->Show();
        NextFrame();
        EXPECT_EQ(Take(), c.events) << c.name;
    }
}

TEST_F(AdNetworkTest, AVideoPlaysForItsLengthBetweenOpeningAndClosing) {
    // The two numbers are counted separately: frames runs from Show to the opening, lengthFrames
    // from the opening to the close. Loaded on frame 1 and shown there, the video opens on 1 + 2 =
    // 3, stays silent on 4 and 5, and closes on 3 + 3 = 6.
    AdShowScript script = AdShowScript::WithReward();
    script.frames = 2;
    script.lengthFrames = 3;
    network.ScriptShows("unit", {script});
    Listen(*video);
    video->LoadAd(kRequest, "unit");
    NextFrame();
    Take();
    video->Show();
    NextFrame();
    EXPECT_TRUE(heard.empty());
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"opening", "started"}));
    Frames(2);
    EXPECT_TRUE(heard.empty());
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"rewarded coins 1", "completed", "closed"}));
}

TEST_F(AdNetworkTest, LoadWhileLoadingOrLoadedAndShowWithoutVideoChangeNothing) {
    Listen(*video);
    video->Show();
    video->LoadAd(kRequest, "unit");
    video->LoadAd(kRequest, "unit");
    NextFrame();
    video->LoadAd(kRequest, "unit");
    Frames(2);
    EXPECT_EQ(Take(), (Strings{"loaded"}));
    EXPECT_TRUE(video->IsLoaded());

    Strings results;
    for (const auto& call : network.calls()) results.push_back(call.call + " " + call.result);
    // Ignored calls and the IsLoaded query are recorded too, in the order they happened. An entry
    // without a result, such as OnAdLoaded, ends in the space added when the two parts were
    // joined.
    EXPECT_EQ(results, (Strings{
                           "RewardedVideo.Show not loaded",
                           "RewardedVideo.LoadAd loading",
                           "RewardedVideo.LoadAd ignored: already loading",
                           "RewardedVideo.OnAdLoaded ",
                           "RewardedVideo.LoadAd ignored: already loaded",
                           "RewardedVideo.IsLoaded true",
                       }));
    // Entry 3 is the OnAdLoaded record, stamped with the frame on which the queue delivered it.
    EXPECT_EQ(network.calls()[3].frame, 1u);
}

TEST_F(AdNetworkTest, ExpiredVideoIsNoLongerAvailable) {
    Listen(*video);
    video->LoadAd(kRequest, "unit");
    NextFrame();
    // Expiry goes by unit id, so another unit's leaves this video loaded. Its own sends no event:
    // the listeners hear just the earlier "loaded", and the later Show plays nothing.
    network.Expire("other");
    EXPECT_TRUE(video->IsLoaded());
    network.Expire("unit");
    EXPECT_FALSE(video->IsLoaded());
    video->Show();
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"loaded"}));
}

TEST_F(AdNetworkTest, InterstitialsAreScriptedPerUnitAndOpenThenClose) {
    network.ScriptLoads("fails", {AdLoadScript::Fail("No fill")});
    std::shared_ptr<InterstitialAd> good = network.CreateInterstitial("fills");
    std::shared_ptr<InterstitialAd> bad = network.CreateInterstitial("fails");
    ListenToAd(*good);
    ListenToAd(*bad);
    good->LoadAd(kRequest);
    bad->LoadAd(kRequest);
    EXPECT_FALSE(good->IsLoaded());
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"loaded", "failed No fill"}));
    EXPECT_TRUE(good->IsLoaded());
    EXPECT_FALSE(bad->IsLoaded());

    // The ad that failed to load is shown first and must add nothing, so a single opening and
    // closing is heard, from the good one.
    bad->Show();
    good->Show();
    EXPECT_FALSE(good->IsLoaded());
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"opening", "closed"}));
}

TEST_F(AdNetworkTest, DestroyedInterstitialSendsNothingMore) {
    std::shared_ptr<InterstitialAd> ad = network.CreateInterstitial("unit");
    ListenToAd(*ad);
    ad->LoadAd(kRequest);
    NextFrame();
    ad->Show();
    // The show is still waiting in the queue at this point. Destroying the ad drops it, and the
    // load that follows is ignored as well.
    ad->Destroy();
    ad->LoadAd(kRequest);
    Frames(3);
    EXPECT_EQ(Take(), (Strings{"loaded"}));
    EXPECT_FALSE(ad->IsLoaded());

    // Destroyed by a listener of its opening: no closing follows.
    std::shared_ptr<InterstitialAd> other = network.CreateInterstitial("unit");
    ListenToAd(*other);
    // Subscribed after ListenToAd, so "opening" is recorded before this listener destroys the ad.
    // The closing would otherwise follow in the same frame.
    Subscription destroyer = other->OnAdOpening().Subscribe([&] { other->Destroy(); });
    other->LoadAd(kRequest);
    NextFrame();
    other->Show();
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"loaded", "opening"}));
}

TEST_F(AdNetworkTest, BannerShowsOnceLoadedHidesAndAnswersTaps) {
    std::shared_ptr<BannerView> banner = network.CreateBanner("banner", AdSize::Banner, AdPosition::Bottom);
    ListenToAd(*banner);
    banner->LoadAd(kRequest);
    // A banner needs no Show after loading: it becomes visible when its fill arrives on the next
    // frame.
    EXPECT_FALSE(banner->visible());
    NextFrame();
    EXPECT_TRUE(banner->visible());
    EXPECT_EQ(Take(), (Strings{"loaded"}));

    network.TapBanner("banner");
    EXPECT_TRUE(heard.empty());
    NextFrame();
    EXPECT_EQ(Take(), (Strings{"opening", "leaving", "closed"}));

    banner->Hide();
    EXPECT_FALSE(banner->visible());
    // A tap on a hidden banner is ignored and not kept for later: showing it again brings no
    // events from this tap.
    network.TapBanner("banner");
    NextFrame();
    EXPECT_TRUE(heard.empty());
    banner->Show();
    EXPECT_TRUE(banner->visible());

    network.TapBanner("banner");
    // The tap above is still pending; destroying the banner drops its events, and Show cannot
    // bring the banner back.
    banner->Destroy();
    NextFrame();
    EXPECT_TRUE(heard.empty());
    banner->Show();
    EXPECT_FALSE(banner->visible());
    // The first record is the creation of the banner, with unit id, size and position as
    // lower-case text. Getting the rewarded video in the fixture leaves no record before it.
    EXPECT_EQ(network.calls().front().args, (Strings{"banner", "banner", "bottom"}));
}

TEST_F(AdNetworkTest, AdsKeptPastTheirNetworkDoNothing) {
    std::shared_ptr<RewardedVideoAd> kept;
    std::shared_ptr<InterstitialAd> keptInterstitial;
    MainThreadQueue ownQueue;
    {
        AdNetwork own(ownQueue);
        kept = own.rewardedVideo();
        keptInterstitial = own.CreateInterstitial("unit");
        Listen(*kept);
        kept->LoadAd(kRequest, "unit");
        keptInterstitial->LoadAd(kRequest);
    }
    // Both loads were still waiting when the network went, and its destruction took them off the
    // queue, which lives on. The calls below then find ads without a network and must neither fail
    // nor send an event.
    EXPECT_EQ(ownQueue.pending(), 0u);
    ownQueue.RunDue(1);
    kept->LoadAd(kRequest, "unit");
    kept->Show();
    keptInterstitial->Show();
    EXPECT_FALSE(kept->IsLoaded());
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdNetworkTest, JsonReportHoldsTheAdsAndTheRecord) {
    std::shared_ptr<InterstitialAd> ad = network.CreateInterstitial("inter");
    ad->LoadAd(kRequest);
    video->LoadAd(kRequest, "video");
    NextFrame();
    const nlohmann::json json = network.ToJson();
    EXPECT_EQ(json["rewardedVideo"]["state"], "loaded");
    EXPECT_EQ(json["interstitials"][0]["unitId"], "inter");
    EXPECT_EQ(json["calls"].size(), network.calls().size());
    EXPECT_EQ(json["calls"][0]["call"], "Interstitial.Create");
    // Drops the last owner of the interstitial. The report no longer lists it, so the network does
    // not keep an ad alive by itself.
    ad.reset();
    EXPECT_TRUE(network.ToJson()["interstitials"].empty());
}

// --- The second network ---

class VideoAdNetworkTest : public testing::Test {
protected:
    void NextFrame() { queue.RunDue(++frame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) NextFrame();
    }
    // The callback holds the fixture's address and appends, so a result delivered twice or too
    // early shows up in the list.
    std::function<void(VideoAdNetwork::ShowResult)> Collect() {
        return [this](VideoAdNetwork::ShowResult result) { results.push_back(result); };
    }

    MainThreadQueue queue;
    VideoAdNetwork videos{queue};
    std::uint64_t frame = 0;
    std::vector<VideoAdNetwork::ShowResult> results;
};

TEST_F(VideoAdNetworkTest, PlacementsLoadFromInitializationWhenEverTheyAreFirstAskedAbout) {
    // Initialized on frame 1, the placement fills 3 frames after that: it is not ready on frames 2
    // and 3 and is on 4. One without a script takes a single frame and is ready on 2.
    videos.ScriptFills("slow", {AdLoadScript::Fill(3)});
    EXPECT_FALSE(videos.IsReady("rewardedVideo"));
    videos.Initialize("1234567", true);
    EXPECT_FALSE(videos.IsInitialized());
    NextFrame();
    EXPECT_TRUE(videos.IsInitialized());
    EXPECT_FALSE(videos.IsReady("rewardedVideo"));
    NextFrame();
    EXPECT_TRUE(videos.IsReady("rewardedVideo"));
    // This name has not been used before, yet it is ready at once: its load counts from
    // initialization and not from the first question.
    EXPECT_TRUE(videos.IsReady("first asked now"));
    EXPECT_FALSE(videos.IsReady("slow"));
    NextFrame();
    EXPECT_FALSE(videos.IsReady("slow"));
    NextFrame();
    EXPECT_TRUE(videos.IsReady("slow"));
}

TEST_F(VideoAdNetworkTest, ShowAnswersAsScriptedOnALaterFrameAndThePlacementReloads) {
    using Result = VideoAdNetwork::ShowResult;
    // Each entry holds the outcome and the number of frames after Show until it is reported, so
    // Failed needs a second frame in the loop below.
    videos.ScriptShows("rewardedVideo", {{Result::Finished, 1}, {Result::Skipped, 1}, {Result::Failed, 2}});
    videos.Initialize("1234567");
    Frames(2);
    for (const Result expected : {Result::Finished, Result::Skipped, Result::Failed}) {
        ASSERT_TRUE(videos.IsReady("rewardedVideo"));
        videos.Show("rewardedVideo", Collect());
        EXPECT_FALSE(videos.IsReady("rewardedVideo"));
        EXPECT_TRUE(results.empty());
        NextFrame();
        if (expected == Result::Failed) {
            EXPECT_TRUE(results.empty());
            NextFrame();
        }
        EXPECT_EQ(results, (std::vector<Result>{expected}));
        results.clear();
        // The next load begins with the answer, so the placement is ready one frame later, in time
        // for the check at the top of the next round.
        EXPECT_FALSE(videos.IsReady("rewardedVideo"));
        NextFrame();
    }
}

TEST_F(VideoAdNetworkTest, NothingToShowFailsOnTheNextFrame) {
    using Result = VideoAdNetwork::ShowResult;
    // Even before initialization the callback gets its answer, Failed, on the next frame and not
    // inside the call. That is the single result found after the two frames below.
    videos.Show("rewardedVideo", Collect());  // not initialised
    videos.ScriptFills("rewardedVideo", {AdLoadScript::Fail("no fill")});
    videos.Initialize("1234567");
    Frames(2);
    EXPECT_EQ(results, (std::vector<Result>{Result::Failed}));
    videos.Show("rewardedVideo", Collect());  // failed to fill
    // Still the one earlier result: this failure, too, waits for the queue.
    EXPECT_EQ(results.size(), 1u);
    NextFrame();
    EXPECT_EQ(results, (std::vector<Result>{Result::Failed, Result::Failed}));
}

TEST_F(VideoAdNetworkTest, FailedPlacementTriesAgainWhenAskedAbout) {
    videos.ScriptFills("rewardedVideo", {AdLoadScript::Fail("no fill"), AdLoadScript::Fill()});
    videos.Initialize("1234567");
    Frames(5);
    // Nobody asked during the five frames, so the failure of frame 2 still stands. This first
    // question reports it without starting a load; otherwise the placement would be ready at the
    // next check.
    EXPECT_FALSE(videos.IsReady("rewardedVideo"));  // it failed to fill
    NextFrame();
    EXPECT_FALSE(videos.IsReady("rewardedVideo"));  // asked while failed: a new load starts
    NextFrame();
    EXPECT_TRUE(videos.IsReady("rewardedVideo"));
    // After expiry the placement is not ready, but a frame later it is again, filled by the last
    // script entry, which stays in use.
    videos.Expire("rewardedVideo");
    EXPECT_FALSE(videos.IsReady("rewardedVideo"));
    NextFrame();
    EXPECT_TRUE(videos.IsReady("rewardedVideo"));
}

TEST_F(VideoAdNetworkTest, EmptyPlacementIsTheDefaultOneAndShowWithoutCallbackUsesIt) {
    videos.Initialize("1234567");
    Frames(2);
    EXPECT_TRUE(videos.IsReady());
    videos.Show();
    EXPECT_FALSE(videos.IsReady("video"));
    NextFrame();
    const auto& calls = videos.calls();
    // Show was given no callback, so the record of calls is the one place to see how it ended.
    const auto result = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.call == "VideoAds.ShowResult"; });
    // Has to stop the test on failure, because the iterator is dereferenced next.
    ASSERT_NE(result, calls.end());
    EXPECT_EQ(result->args, (Strings{"video"}));
    EXPECT_EQ(result->result, "Finished");
}

TEST_F(VideoAdNetworkTest, InitializingAgainIsRecordedAndChangesNothing) {
    videos.Initialize("first");
    // Comes while the first call still waits for its frame, the third after it took effect. They
    // are refused with different results, and the game id stays the first one given.
    videos.Initialize("second");
    NextFrame();
    videos.Initialize("third");
    EXPECT_EQ(videos.gameId(), "first");
    EXPECT_EQ(videos.calls()[1].result, "ignored: initializing");
    EXPECT_EQ(videos.calls().back().result, "ignored: already initialized");
    EXPECT_EQ(videos.ToJson()["initialized"], "yes");
}

TEST_F(VideoAdNetworkTest, PendingResultIsDroppedWithTheNetwork) {
    MainThreadQueue ownQueue;
    {
        VideoAdNetwork own(ownQueue);
        // The network is not initialized, so a Failed result is queued for frame 1. It must go
        // with the network and not reach the callback when the surviving queue runs that frame.
        own.Show("rewardedVideo", Collect());
    }
    ownQueue.RunDue(1);
    EXPECT_TRUE(results.empty());
}

}  // namespace
