// A thousand earned rewards raised on other threads while the main loop runs, granted by the scene's
// RewardManager: exactly 300 coins each on top of the balance already stored, every grant written
// from the main loop. Built with -DTRUCK_SANITIZE=thread these tests also prove the hand-over from
// the SDK's threads to the store and the label free of data races (ctest -R Thread).

#include <gtest/gtest.h>

#include "platform/ads/RewardedAd.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/ui/Text.h"
#include "services/AdTestSupport.h"
#include "services/RewardManager.h"

namespace ads_test {
namespace {

constexpr int rewards = 1000;
constexpr int startingCoins = 1234;
constexpr int expectedCoins = startingCoins + RewardManager::rewardCoins * rewards;  // 301,234

class RewardThreadStress : public AdFixture {
 protected:
  RewardThreadStress() : AdFixture(ads::AdEventThread::worker) {
    ads::AdUnitConfig config = loadsAfter(0.0);
    config.rewardSeconds = 0.0;  // earned as soon as it shows
    sdk.configure("rew", config);
    world.prefs().setInt("Coins", startingCoins);
    label = &world.createObject("TotalMoney").add<ui::Text>();
    world.createObject("Money").add<kit::MoneyDisplay>().totalMoneyText = label;
    grant = &world.createObject("Rewards").add<RewardManager>();
    grant->videoPanel = &world.createObject("VideoPanel");
    manager = &makeManager("", "rew");
    world.step(0.0f);
  }
  int coins() { return world.prefs().getInt("Coins"); }

  ui::Text* label = nullptr;
  RewardManager* grant = nullptr;
  AdManager* manager = nullptr;
};

// The SDK's own worker raises each reward at the moment the main loop schedules it.
TEST_F(RewardThreadStress, WorkerRaisedRewardsEachGrantThreeHundredCoins) {
  int frameCount = 0;
  int shown = 0;  // adverts put on screen by the button
  while (coins() < expectedCoins && frameCount < rewards * 10) {
    if (sdk.screen() && sdk.screen()->rewardEarned) sdk.closeScreen();
    const bool covered = sdk.screen().has_value();
    grant->ParaVer();
    if (!covered && sdk.screen()) ++shown;
    world.step(frame);
    ++frameCount;
  }
  frames(3);
  EXPECT_EQ(shown, rewards);
  EXPECT_EQ(coins(), expectedCoins);
  EXPECT_EQ(label->text, "301,234 $");
  EXPECT_EQ(sdk.queuedActions(), 0u);
}

// Threads of their own raise the earned-reward event at any moment, concurrently with the frames.
TEST_F(RewardThreadStress, RewardsRaisedFromManyThreadsWhileTheMainLoopRunsEachGrantThreeHundredCoins) {
  raiseRewardsFromThreads(rewards, [&] { return coins() >= expectedCoins; });

  EXPECT_EQ(coins(), expectedCoins);
  EXPECT_EQ(label->text, "301,234 $");
  EXPECT_EQ(sdk.queuedActions(), 0u);
}

}  // namespace
}  // namespace ads_test
