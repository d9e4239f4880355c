// Rewarded adverts: a reward is granted once per earned reward, on the main thread, before the
// next advert is requested; closing early grants nothing. Also the banner and the empty ids.

#include <gtest/gtest.h>

#include "platform/ads/BannerView.h"
#include "services/AdTestSupport.h"

namespace ads_test {
namespace {

using ads::AdEventThread;
using ads::AdKind;
using ads::AdState;

// Runs its tests twice, with the SDK raising events on the main thread and then on its worker, so
// the expectations must hold on either route. The probe is the scene's reward receiver: it counts
// grants, and separately those made off the main thread.
class Rewarded : public AdFixture, public ::testing::WithParamInterface<AdEventThread> {
 protected:
  Rewarded() : AdFixture(GetParam()) {
    ads::AdUnitConfig config = loadsAfter(0.5);
    config.rewardSeconds = -1.0;  // earned only when the test says so
    sdk.configure("rew", config);
    sdk.configure("ri", config);
    probe = &world.createObject("Shop").add<GrantProbe>();
  }
  // Configuration meant for the first load must be set before this call, because the manager
  // starts in the zero-length step. Running on to 1.0 s covers the 0.5 s load, so both adverts are
  // ready to show on return.
  AdManager& startManager() {
    AdManager& manager = makeManager("", "rew", "", "ri");
    world.step(0.0f);
    runUntil(1.0);
    return manager;
  }
  GrantProbe* probe = nullptr;
};

TEST_P(Rewarded, ClosingEarlyGrantsNothing) {
  AdManager& manager = startManager();
  std::shared_ptr<ads::Ad> ad = current(AdKind::rewarded);
  manager.ShowRewardedAd();
  ASSERT_TRUE(showing(AdKind::rewarded));
  // Marked once the advert is up, so the exact comparison below covers just the lines written from
  // the close onwards.
  std::size_t mark = world.log().count();
  sdk.closeScreen();
  frames(2);
  EXPECT_EQ(probe->grants, 0);
  EXPECT_EQ(world.prefs().getInt("Coins"), 0);
  EXPECT_EQ(logSince(mark), std::vector<std::string>{"HandleRewardedAdClosed event received"});
  EXPECT_EQ(current(AdKind::rewarded), ad);  // no new request after a close
  manager.ShowRewardedAd();                  // shown once: not loaded any more
  EXPECT_FALSE(sdk.screen());
}

TEST_P(Rewarded, EachEarnedRewardGrantsOnceAndRequestsANewAdvert) {
  AdManager& manager = startManager();
  for (int round = 1; round <= 2; ++round) {
    // Holding the old advert keeps its address in use, so the inequality below cannot be fooled by
    // a new advert allocated in the same place.
    std::shared_ptr<ads::Ad> ad = current(AdKind::rewarded);
    manager.ShowRewardedAd();
    ASSERT_TRUE(sdk.earnReward());
    EXPECT_FALSE(sdk.earnReward());  // one reward per showing
    // On the worker route the first frame raises the reward and queues the grant, and the second
    // frame runs it, so one frame would be too few.
    frames(2);
    sdk.closeScreen();
    frames(2);
    EXPECT_EQ(probe->grants, round);
    EXPECT_EQ(probe->grantsOffMain, 0);
    EXPECT_EQ(world.prefs().getInt("Coins"), 300 * round);
    EXPECT_NE(current(AdKind::rewarded), ad);
    runUntil(world.time().realTime + 1.0);
  }
}

TEST_P(Rewarded, CountdownEarnsTheReward) {
  ads::AdUnitConfig config = loadsAfter(0.5);
  config.rewardSeconds = 5.0;
  sdk.configure("rew", config);
  AdManager& manager = startManager();
  manager.ShowRewardedAd();
  // The advert is shown at 1.0 s, so the 5 s countdown ends near 6.0 s; the checks at 5.5 s and
  // 6.5 s sit on either side of it.
  runUntil(5.5);
  EXPECT_EQ(probe->grants, 0);
  runUntil(6.5);
  EXPECT_EQ(probe->grants, 1);
}

TEST_P(Rewarded, RewardedInterstitialGrantsAndReloadsKeepingTheLastGoodAdvert) {
  AdManager& manager = startManager();
  std::shared_ptr<ads::Ad> first = current(AdKind::rewardedInterstitial);
  ASSERT_TRUE(first->isLoaded());
  sdk.configure("ri", loadsAfter(0.5, false));  // the next load fails
  manager.ShowRewardedInterstitialAd();
  ASSERT_TRUE(showing(AdKind::rewardedInterstitial));
  sdk.earnReward();
  frames(2);
  sdk.closeScreen();
  runUntil(3.0);
  EXPECT_EQ(probe->grants, 1);
  EXPECT_EQ(probe->grantsOffMain, 0);
  manager.ShowRewardedInterstitialAd();  // the kept advert was shown already: nothing
  EXPECT_FALSE(sdk.screen());
  // Had the manager dropped the kept advert after the failed load, this test's pointer alone would
  // remain and the count would be 1.
  EXPECT_EQ(first.use_count(), 2);  // the manager still holds it, and this test
}

TEST_P(Rewarded, WithoutARewardReceiverTheRewardIsReportedAndTheAdvertReloaded) {
  // Removed before the manager starts, so no receiver is there to find. The probe pointer dangles
  // from here on and must not be read.
  world.destroyNow(probe->object());
  AdManager& manager = startManager();
  std::shared_ptr<ads::Ad> ad = current(AdKind::rewarded);
  manager.ShowRewardedAd();
  sdk.earnReward();
  std::size_t mark = world.log().count();
  frames(2);
  std::vector<std::string> lines = logSince(mark);
  ASSERT_EQ(lines.size(), 1u);
  // Asking for a match at position 0 tests the prefix alone and leaves the rest of the message
  // free to change.
  EXPECT_EQ(lines[0].rfind("error: ", 0), 0u);
  EXPECT_NE(current(AdKind::rewarded), ad);
}

INSTANTIATE_TEST_SUITE_P(Threads, Rewarded, ::testing::Values(AdEventThread::main, AdEventThread::worker),
                         [](const auto& info) {
                           return info.param == AdEventThread::main ? "main" : "worker";
                         });

class Banner : public AdFixture {};

TEST_F(Banner, LoadsHiddenAndShowsOnRequest) {
  sdk.configure("ban", loadsAfter(0.5));
  AdManager& manager = makeManager("", "", "ban");
  manager.bannerPozisyonu = ads::AdPosition::bottomLeft;
  world.step(0.0f);
  runUntil(1.0);
  EXPECT_TRUE(sdk.visibleBanners().empty());
  AdManager::BannerGoster();
  ASSERT_EQ(sdk.visibleBanners().size(), 1u);
  EXPECT_EQ(sdk.visibleBanners()[0]->position(), ads::AdPosition::bottomLeft);
  EXPECT_EQ(sdk.visibleBanners()[0]->size().height, 50);
  AdManager::BannerGizle();
  EXPECT_TRUE(sdk.visibleBanners().empty());
  EXPECT_EQ(count(AdKind::banner), 1);  // shown again, never made again
}

TEST_F(Banner, AllIdsEmptyMakeNothingAndEveryOperationDoesNothing) {
  AdManager& manager = makeManager("", "", "", "", "");
  frames(2);
  AdManager::BannerGoster();
  AdManager::BannerGizle();
  AdManager::InterstitialReklamAl();
  AdManager::InsterstitialGoster();
  manager.ShowRewardedAd();
  manager.ShowRewardedInterstitialAd();
  manager.ShowAppOpenAd();
  world.application().setPaused(true);
  world.application().setPaused(false);
  // Thirty frames are 3.75 s, which gives a request made on resuming time to appear before the
  // checks.
  frames(30);
  EXPECT_FALSE(AdManager::InterstitialHazirMi());
  EXPECT_TRUE(sdk.liveAds().empty());
  EXPECT_FALSE(sdk.screen());
  EXPECT_TRUE(sdk.pausesWhileCovered());
}

}  // namespace
}  // namespace ads_test
