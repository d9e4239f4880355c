// The simulated ad network: loads fill or fail after their unit's delay on the real-time clock,
// loaded flags, the screen, the order of events, and the threads they are raised on.

#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/AdSdk.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/engine/World.h"

namespace {

using ads::AdEventThread;
using ads::AdState;

// Gives each test its own world with the simulated network installed. Events are set to the main
// thread, so handlers run inside world.step on the test's own thread and can write to its locals
// without a lock; the EventThread tests override this.
class AdSdkTest : public ::testing::Test {
 protected:
  // An eighth of a second is exact in binary, so frame times add up without rounding: eight frames
  // make exactly 1.0.
  static constexpr float frame = 0.125f;
  AdSdkTest() { sdk.setEventThread(AdEventThread::main); }
  // Takes a reading of the real-time clock, not a duration: from zero, runUntil(0.875) steps seven
  // frames, and a second call with the same value steps none. The small slack keeps a rounding
  // error from adding a frame.
  void runUntil(double seconds) {
    while (world.time().realTime + 1e-9 < seconds) world.step(frame);
  }
  ads::AdUnitConfig unit(double loadSeconds, bool fills = true) {
    ads::AdUnitConfig config;
    config.loadSeconds = loadSeconds;
    config.fills = fills;
    return config;
  }
  engine::World world;
  // The world owns the SDK and this is only a reference to it, so world has to be declared first.
  ads::AdSdk& sdk = world.install(std::make_unique<ads::AdSdk>(world));
};

// One load and the state expected when the clock reads checkAt. Keep checkAt a multiple of the
// frame, or runUntil passes it and checks at the next frame.
struct LoadCase {
  double loadSeconds;
  bool fills;
  double checkAt;
  AdState expected;
};

class AdLoad : public AdSdkTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdLoad, SettlesAtItsUnitsDelay) {
  sdk.configure("unit", unit(GetParam().loadSeconds, GetParam().fills));
  auto ad = sdk.createInterstitial("unit");
  ad->load(ads::AdRequest{});
  runUntil(GetParam().checkAt);
  EXPECT_EQ(ad->state(), GetParam().expected);
  EXPECT_EQ(ad->isLoaded(), GetParam().expected == AdState::loaded);
}

// The one-second and two-second loads are checked one frame before their delay and again exactly
// at it, which catches a load that settles early or late. A zero delay is checked after the first
// frame, and a load that will fail waits out its delay just like one that fills.
INSTANTIATE_TEST_SUITE_P(Timeline, AdLoad,
                         ::testing::Values(LoadCase{1.0, true, 0.875, AdState::loading},
                                           LoadCase{1.0, true, 1.0, AdState::loaded},
                                           LoadCase{0.0, true, 0.125, AdState::loaded},
                                           LoadCase{2.0, false, 1.875, AdState::loading},
                                           LoadCase{2.0, false, 2.0, AdState::failed}));

TEST_F(AdSdkTest, EmptyAdUnitIdFailsToLoad) {
  sdk.setDefaults(unit(0.5));
  std::optional<ads::AdError> error;
  // Kept apart from error, so a callback that never came can be told from one that came without an
  // error.
  bool called = false;
  sdk.loadAppOpen("", ads::ScreenOrientation::portrait, ads::AdRequest{},
                  [&](std::shared_ptr<ads::AppOpenAd> ad, std::optional<ads::AdError> e) {
                    called = true;
                    EXPECT_FALSE(ad);
                    error = e;
                  });
  runUntil(1.0);
  ASSERT_TRUE(called);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 1);
}

TEST_F(AdSdkTest, AbandonedLoadNeverSettles) {
  sdk.configure("unit", unit(1.0));
  auto ad = sdk.createInterstitial("unit");
  ad->load(ads::AdRequest{});
  ad->destroy();
  // Runs a full second past the unit's delay, so a completion still pending after destroy() would
  // have had time to change the state.
  runUntil(2.0);
  EXPECT_EQ(ad->state(), AdState::destroyed);
  ad->show();
  EXPECT_FALSE(sdk.screen());
}

TEST_F(AdSdkTest, LoadedFlagFallsWhenShownAndOnlyOneAdvertCoversTheScreen) {
  sdk.configure("unit", unit(0.5));
  auto first = sdk.createInterstitial("unit");
  auto second = sdk.createRewarded("unit");
  first->load(ads::AdRequest{});
  second->load(ads::AdRequest{});
  runUntil(0.5);
  first->show();
  EXPECT_FALSE(first->isLoaded());
  second->show();  // the screen is taken: it stays loaded for later
  EXPECT_TRUE(second->isLoaded());
  EXPECT_EQ(sdk.screen()->kind, ads::AdKind::interstitial);
  int closed = 0;
  // Added after show() but before the close: the handler only has to be in place before the frame
  // that raises the event.
  first->closed.add([&] { ++closed; });
  ASSERT_TRUE(sdk.closeScreen());
  // closeScreen reports whether it closed an advert, so a second call finds nothing and returns
  // false.
  EXPECT_FALSE(sdk.closeScreen());
  EXPECT_EQ(closed, 0);  // raised in the next frame
  world.step(frame);
  EXPECT_EQ(closed, 1);
  first->show();  // shown once: never again
  EXPECT_FALSE(sdk.screen());
}

TEST_F(AdSdkTest, RewardCountdownEarnsOnceAndClosingEarlyEarnsNothing) {
  ads::AdUnitConfig config = unit(0.0);
  config.rewardSeconds = 2.0;
  sdk.configure("unit", config);
  std::vector<std::string> events;
  auto ad = sdk.createRewarded("unit");
  ad->earnedReward.add([&](ads::Reward) { events.push_back("earned"); });
  ad->closed.add([&] { events.push_back("closed"); });
  ad->load(ads::AdRequest{});
  world.step(frame);
  ad->show();
  // The advert was shown with the clock at 0.125, so its two-second countdown ends at 2.125.
  // Stopping at 2.0 is one frame short, and the next step earns the reward.
  runUntil(2.0);
  EXPECT_TRUE(events.empty());
  world.step(frame);
  // The countdown has already granted the reward, so asking for it by hand is refused and "earned"
  // appears once in the list.
  EXPECT_FALSE(sdk.earnReward());
  sdk.closeScreen();
  world.step(frame);
  EXPECT_EQ(events, (std::vector<std::string>{"earned", "closed"}));

  auto early = sdk.createRewarded("unit");
  int earned = 0;
  early->earnedReward.add([&](ads::Reward) { ++earned; });
  early->load(ads::AdRequest{});
  world.step(frame);
  early->show();
  world.step(frame);
  sdk.closeScreen();
  // Five more seconds is well past the two-second countdown, so a countdown left running after the
  // early close would be noticed.
  runUntil(world.time().realTime + 5.0);
  EXPECT_EQ(earned, 0);
}

TEST_F(AdSdkTest, AppOpenRaisesPresentedImpressionPaidThenDismissed) {
  sdk.configure("open", unit(0.5));
  std::shared_ptr<ads::AppOpenAd> loaded;
  sdk.loadAppOpen("open", ads::ScreenOrientation::landscapeLeft, ads::AdRequest{}.addKeyword("game"),
                  [&](std::shared_ptr<ads::AppOpenAd> ad, std::optional<ads::AdError>) { loaded = ad; });
  runUntil(0.5);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->orientation(), ads::ScreenOrientation::landscapeLeft);
  // The handlers are attached after loading and before show(), since showing is what sets off the
  // events recorded here.
  std::vector<std::string> events;
  loaded->presented.add([&] { events.push_back("presented"); });
  loaded->impressionRecorded.add([&] { events.push_back("impression"); });
  loaded->paid.add([&](ads::AdValue v) { events.push_back(v.currencyCode + std::to_string(v.value)); });
  loaded->dismissed.add([&] { events.push_back("dismissed"); });
  loaded->show();
  loaded->show();  // showing already: nothing more
  world.step(frame);
  sdk.closeScreen();
  world.step(frame);
  // The single "presented" shows that the second show() added nothing. USD and 1200 are the paid
  // value of a unit whose configuration leaves it alone, as unit() does.
  EXPECT_EQ(events, (std::vector<std::string>{"presented", "impression", "USD1200", "dismissed"}));
}

TEST_F(AdSdkTest, RewardedInterstitialHandsOverTheAdvertAndItsReward) {
  sdk.configure("ri", unit(0.25));
  std::shared_ptr<ads::RewardedInterstitialAd> loaded;
  sdk.loadRewardedInterstitial(
      "ri", ads::AdRequest{},
      [&](std::shared_ptr<ads::RewardedInterstitialAd> ad, std::optional<ads::AdError> error) {
        EXPECT_FALSE(error);
        loaded = ad;
      });
  runUntil(0.25);
  ASSERT_TRUE(loaded);
  int rewards = 0;
  loaded->show([&](ads::Reward) { ++rewards; });
  // Grants the reward by hand, so the test does not depend on the countdown's length. The count is
  // read after a step because events can wait for the next frame.
  sdk.earnReward();
  world.step(frame);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdSdkTest, QueuedActionsRunOnTheMainThreadInTheNextFrame) {
  std::vector<int> ran;
  std::thread other([&] { sdk.runOnMainThread([&] { ran.push_back(1); }); });
  // Joining first fixes the order of the queue: action 1 is in it before action 2 is added. The
  // actions themselves run in world.step on this thread, so ran needs no lock.
  other.join();
  sdk.runOnMainThread([&] {
    ran.push_back(2);
    sdk.runOnMainThread([&] { ran.push_back(3); });  // queued while draining: the frame after
  });
  EXPECT_TRUE(ran.empty());
  world.step(frame);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  world.step(frame);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(AdSdkTest, FailingQueuedActionIsLoggedAndTheRestStillRun) {
  bool ran = false;
  sdk.runOnMainThread([] { throw std::runtime_error("boom"); });
  sdk.runOnMainThread([&] { ran = true; });
  world.step(frame);
  EXPECT_TRUE(ran);
  // Looks only at the newest log line, so this also relies on nothing being logged after the
  // failure.
  EXPECT_NE(world.log().tail().back().find("boom"), std::string::npos);
}

class EventThread : public AdSdkTest, public ::testing::WithParamInterface<AdEventThread> {};

TEST_P(EventThread, EventsAreRaisedOnTheConfiguredThread) {
  sdk.setEventThread(GetParam());
  sdk.configure("unit", unit(0.0));
  // Starts as the id of no thread, so a handler that never ran leaves a value that matches no
  // running thread.
  std::thread::id raisedOn;
  bool onMainThread = true;
  sdk.loadRewardedInterstitial(
      "unit", ads::AdRequest{},
      [&](std::shared_ptr<ads::RewardedInterstitialAd>, std::optional<ads::AdError>) {
        raisedOn = std::this_thread::get_id();
        onMainThread = sdk.onMainThread();
      });
  // The handler's results are read straight after this without a lock, so the test relies on the
  // step not returning until the handler has finished, on the worker thread too.
  world.step(frame);
  EXPECT_EQ(onMainThread, GetParam() == AdEventThread::main);
  EXPECT_EQ(raisedOn, sdk.eventThreadId());
  EXPECT_EQ(raisedOn == std::this_thread::get_id(), GetParam() == AdEventThread::main);
}

// An exception that escaped would leave world.step in the main case and end the whole process in
// the worker case, so it has to be caught around the handler on both threads.
TEST_P(EventThread, HandlerFailureIsLoggedNotThrown) {
  sdk.setEventThread(GetParam());
  sdk.configure("unit", unit(0.0));
  sdk.loadAppOpen("unit", ads::ScreenOrientation::portrait, ads::AdRequest{},
                  [](std::shared_ptr<ads::AppOpenAd>, std::optional<ads::AdError>) {
                    throw std::runtime_error("handler broke");
                  });
  EXPECT_NO_THROW(world.step(frame));
  EXPECT_NE(world.log().tail().back().find("handler broke"), std::string::npos);
}

// The lambda names the cases, so a failure reads "main" or "worker" instead of an index. The names
// must stay unique and alphanumeric for GoogleTest to accept them.
INSTANTIATE_TEST_SUITE_P(Threads, EventThread, ::testing::Values(AdEventThread::main, AdEventThread::worker),
                         [](const auto& info) {
                           return info.param == AdEventThread::main ? "main" : "worker";
                         });

}  // namespace
