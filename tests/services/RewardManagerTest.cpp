// The coin grant of a watched rewarded advert: 300 coins on top of the stored balance, the offer
// panel hidden and the new balance on the money display; what it does without its scene parts; and
// the whole road from the "watch a video" button through the advertising manager.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <thread>

#include "platform/ads/RewardedAd.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/ui/Text.h"
#include "services/AdTestSupport.h"
#include "services/RewardManager.h"
#include "services/ServicesTypes.h"

namespace ads_test {
namespace {

using ads::AdEventThread;
using ads::AdKind;

// A scene with the offer panel, the money display and its label, and the coin grant.
class RewardScene : public AdFixture {
 protected:
  explicit RewardScene(AdEventThread thread = AdEventThread::main) : AdFixture(thread) {
    panel = &world.createObject("VideoPanel");
    label = &world.createObject("TotalMoney").add<ui::Text>();
    label->text = "label before";
    display = &world.createObject("Money").add<kit::MoneyDisplay>();
    display->totalMoneyText = label;
    rewards = &world.createObject("Rewards").add<RewardManager>();
    rewards->videoPanel = panel;
  }
  int coins() { return world.prefs().getInt("Coins"); }

  engine::SceneObject* panel = nullptr;
  ui::Text* label = nullptr;
  kit::MoneyDisplay* display = nullptr;
  RewardManager* rewards = nullptr;
};

struct GrantCase {
  const char* name;
  std::optional<int> before;  // none: nothing stored yet
  int after;
  const char* text;
};

class GrantFromBalance : public RewardScene, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(GrantFromBalance, AddsThreeHundredHidesThePanelAndShowsTheStoredBalance) {
  const GrantCase& c = GetParam();
  if (c.before) world.prefs().setInt("Coins", *c.before);
  rewards->paraTamam();
  EXPECT_EQ(coins(), c.after);
  EXPECT_EQ(label->text, c.text);
  EXPECT_FALSE(panel->ownActive());
}

INSTANTIATE_TEST_SUITE_P(
    Balances, GrantFromBalance,
    ::testing::Values(GrantCase{"freshInstall", std::nullopt, 300, "300 $"},
                      GrantCase{"storedZero", 0, 300, "300 $"}, GrantCase{"thousand", 1000, 1300, "1,300 $"},
                      GrantCase{"reachesAMillion", 999'700, 1'000'000, "1,000,000 $"},
                      // The grouped pattern writes no digit for zero (the kit's own display shows "0 $").
                      GrantCase{"debtPaidOff", -300, 0, " $"}, GrantCase{"debt", -1300, -1000, "-1,000 $"},
                      // Near the int limit the balance stays at the maximum instead of wrapping round.
                      GrantCase{"nearTheLimit", INT_MAX - 100, INT_MAX, "2,147,483,647 $"},
                      GrantCase{"atTheLimit", INT_MAX, INT_MAX, "2,147,483,647 $"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardScene, GroupsDigitsInTheWorldsCulture) {
  world.numberFormat().setCulture(engine::Culture{".", ",", 3});
  world.prefs().setInt("Coins", 1'234'000);
  rewards->paraTamam();
  EXPECT_EQ(label->text, "1.234.300 $");
}

// Each grant starts from the stored balance, so coins spent or earned elsewhere in between are kept,
// and the display's own next change starts from the grant's result.
TEST_F(RewardScene, GrantsInARowEachStartFromTheStoredBalance) {
  rewards->paraTamam();
  rewards->paraTamam();
  EXPECT_EQ(coins(), 600);
  EXPECT_EQ(label->text, "600 $");
  world.prefs().setInt("Coins", 100);  // spent in the shop, straight to the store
  rewards->paraTamam();
  EXPECT_EQ(coins(), 400);
  EXPECT_EQ(label->text, "400 $");
  world.step(frame);
  EXPECT_EQ(label->text, "400 $");  // the display keeps the grant's text until its own next change
  display->addCoins(-50);
  EXPECT_EQ(coins(), 350);
  EXPECT_EQ(label->text, "350 $");
}

TEST_F(RewardScene, WithoutAMoneyDisplayTheCoinsAreStoredAndThePanelHidden) {
  world.destroyNow(display->object());
  std::size_t mark = world.log().count();
  rewards->paraTamam();
  EXPECT_EQ(coins(), 300);
  EXPECT_FALSE(panel->ownActive());
  EXPECT_EQ(label->text, "label before");
  EXPECT_TRUE(logSince(mark).empty());
}

TEST_F(RewardScene, WithoutAPanelOrALabelTheCoinsAreStoredAndTheRestStillDone) {
  rewards->videoPanel = nullptr;
  rewards->paraTamam();
  EXPECT_EQ(coins(), 300);
  EXPECT_EQ(label->text, "300 $");

  display->totalMoneyText = nullptr;
  rewards->paraTamam();
  EXPECT_EQ(coins(), 600);
  EXPECT_EQ(label->text, "300 $");
}

TEST_F(RewardScene, AnInactiveMoneyDisplayIsNotTheScenesDisplay) {
  display->object().setActive(false);
  rewards->paraTamam();
  EXPECT_EQ(coins(), 300);
  EXPECT_EQ(label->text, "label before");
}

TEST_F(RewardScene, ParaVerWithoutAnAdvertisingManagerDoesNothing) {
  rewards->ParaVer();
  frames(3);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(panel->ownActive());
  EXPECT_TRUE(sdk.liveAds().empty());
}

// From the button to the coins, with the SDK raising its events on the main thread or on its worker.
class RewardedRoad : public RewardScene, public ::testing::WithParamInterface<AdEventThread> {
 protected:
  RewardedRoad() : RewardScene(GetParam()) {
    ads::AdUnitConfig config = loadsAfter(0.5);
    config.rewardSeconds = -1.0;  // earned only when the test says so
    sdk.configure("rew", config);
    sdk.configure("ri", config);
    world.prefs().setInt("Coins", 1000);
    manager = &makeManager("", "rew", "", "ri");
    world.step(0.0f);
    runUntil(1.0);
  }
  AdManager* manager = nullptr;
};

TEST_P(RewardedRoad, ClosingEarlyGrantsNothingAndWatchingToTheEndGrantsOnce) {
  rewards->ParaVer();
  ASSERT_TRUE(showing(AdKind::rewarded));
  sdk.closeScreen();
  frames(2);
  EXPECT_EQ(coins(), 1000);
  EXPECT_TRUE(panel->ownActive());

  runUntil(world.time().realTime + 1.0);
  rewards->ParaVer();  // the closed advert was shown already: nothing until a new one loads
  EXPECT_FALSE(sdk.screen());

  EXPECT_EQ(label->text, "1,000 $");  // shown by the display when it started
  manager->ShowRewardedInterstitialAd();
  ASSERT_TRUE(sdk.earnReward());
  frames(2);
  sdk.closeScreen();
  frames(2);
  EXPECT_EQ(coins(), 1300);
  EXPECT_EQ(label->text, "1,300 $");
  EXPECT_FALSE(panel->ownActive());
}

TEST_P(RewardedRoad, EachWatchedRewardedAdvertGrantsThreeHundred) {
  for (int round = 1; round <= 2; ++round) {
    rewards->ParaVer();
    ASSERT_TRUE(showing(AdKind::rewarded)) << round;
    ASSERT_TRUE(sdk.earnReward());
    frames(2);
    sdk.closeScreen();
    frames(2);
    EXPECT_EQ(coins(), 1000 + 300 * round);
    runUntil(world.time().realTime + 1.0);  // the next advert loads
  }
  EXPECT_EQ(label->text, "1,600 $");
}

INSTANTIATE_TEST_SUITE_P(Threads, RewardedRoad, ::testing::Values(AdEventThread::main, AdEventThread::worker),
                         [](const auto& info) {
                           return info.param == AdEventThread::main ? "main" : "worker";
                         });

// A reward raised off the main thread touches neither the store nor the label until the main loop
// runs the queued grant.
class RewardOffMainThread : public RewardScene {
 protected:
  RewardOffMainThread() : RewardScene(AdEventThread::worker) {
    ads::AdUnitConfig config = loadsAfter(0.0);
    config.rewardSeconds = -1.0;
    sdk.configure("rew", config);
    manager = &makeManager("", "rew");
    world.step(0.0f);
    frames(1);
  }
  AdManager* manager = nullptr;
};

TEST_F(RewardOffMainThread, TheSdkWorkersRewardIsGrantedInTheNextFrame) {
  manager->ShowRewardedAd();
  ASSERT_TRUE(sdk.earnReward());
  world.step(frame);  // the worker raises the reward during this frame
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(sdk.queuedActions(), 1u);
  world.step(frame);
  EXPECT_EQ(coins(), 300);
  EXPECT_EQ(label->text, "300 $");
  EXPECT_FALSE(panel->ownActive());
}

TEST_F(RewardOffMainThread, ARewardFromAThreadOfItsOwnWaitsForTheMainLoop) {
  std::shared_ptr<ads::Ad> loaded = current(AdKind::rewarded);
  ASSERT_TRUE(loaded && loaded->isLoaded());
  auto ad = std::static_pointer_cast<ads::RewardedAd>(loaded);
  std::thread raiser([ad] { ad->earnedReward.invoke(ads::Reward{}); });
  raiser.join();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(label->text, "0 $");  // as the display showed it when it started
  EXPECT_TRUE(panel->ownActive());
  world.step(frame);
  EXPECT_EQ(coins(), 300);
  EXPECT_EQ(label->text, "300 $");
}

}  // namespace
}  // namespace ads_test

namespace {

// A scene file sets the panel by path, and the offer button's actions are there by name.
TEST(RewardManagerRegistry, SceneFileSetsThePanelAndTheActionsAreNamed) {
  engine::ComponentRegistry registry;
  registerServicesTypes(registry);
  const engine::ComponentInfo* info = registry.find("RewardManager");
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->action("ParaVer"));
  EXPECT_TRUE(info->action("paraTamam"));
  std::string text = R"({"objects": [
      {"name": "Canvas", "children": [{"name": "VideoPanel"}]},
      {"name": "Rewards", "components": [{"type": "RewardManager", "fields": {
          "videoPanel": "Canvas/VideoPanel"}}]}]})";
  std::string error;
  engine::SceneBuilder builder =
      engine::prepareScene(registry, text, "scenes/rewards.json", engine::folderReader("."), error);
  ASSERT_TRUE(builder) << error;
  engine::World world;
  world.scenes().setBuildList({{"Rewards", {}, std::make_shared<engine::CodeScene>(builder)}});
  ASSERT_TRUE(world.loadSceneNow(0));
  auto* rewards = world.findFirst<RewardManager>();
  ASSERT_TRUE(rewards);
  EXPECT_EQ(rewards->videoPanel.get(), world.find("Canvas/VideoPanel"));
  rewards->paraTamam();
  EXPECT_EQ(world.prefs().getInt("Coins"), 300);
  EXPECT_FALSE(world.find("Canvas/VideoPanel"));  // hidden: no longer found as an active object
}

}  // namespace
