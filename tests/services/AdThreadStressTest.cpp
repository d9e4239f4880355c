// Earned rewards raised on other threads while the main loop runs: every grant reaches the main
// loop exactly once and writes the store from the main thread. Built with -DTRUCK_SANITIZE=thread
// these tests also prove the hand-over free of data races (ctest -R Thread).

#include <gtest/gtest.h>

#include "platform/ads/RewardedAd.h"
#include "services/AdTestSupport.h"

namespace ads_test {
namespace {

constexpr int rewards = 1000;

class AdThreadStress : public AdFixture {
 protected:
  AdThreadStress() : AdFixture(ads::AdEventThread::worker) {
    ads::AdUnitConfig config = loadsAfter(0.0);
    config.rewardSeconds = 0.0;  // earned as soon as it shows
    sdk.configure("rew", config);
    probe = &world.createObject("Shop").add<GrantProbe>();
    manager = &makeManager("", "rew");
    world.step(0.0f);
  }
  GrantProbe* probe = nullptr;
  AdManager* manager = nullptr;
};

// The SDK's own worker raises each reward at the moment the main loop schedules it.
TEST_F(AdThreadStress, WorkerRaisedRewardsAreGrantedOnceEachOnTheMainThread) {
  int frameCount = 0;
  while (probe->grants < rewards && frameCount < rewards * 10) {
    if (sdk.screen() && sdk.screen()->rewardEarned) sdk.closeScreen();
    manager->ShowRewardedAd();
    world.step(frame);
    ++frameCount;
  }
  frames(3);
  EXPECT_EQ(probe->grants, rewards);
  EXPECT_EQ(probe->grantsOffMain, 0);
  EXPECT_EQ(world.prefs().getInt("Coins"), 300 * rewards);
}

// Threads of their own raise the earned-reward event at any moment, concurrently with the frames.
TEST_F(AdThreadStress, RewardsRaisedFromManyThreadsWhileTheMainLoopRunsAreGrantedOnceEach) {
  raiseRewardsFromThreads(rewards, [&] { return probe->grants >= rewards; });

  EXPECT_EQ(probe->grants, rewards);
  EXPECT_EQ(probe->grantsOffMain, 0);
  EXPECT_EQ(world.prefs().getInt("Coins"), 300 * rewards);
  EXPECT_EQ(sdk.queuedActions(), 0u);
}

}  // namespace
}  // namespace ads_test
