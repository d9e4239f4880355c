// The interstitial's timeline on the real-time clock: the 10 s request deadline, the 2.5 s show
// wait, repeated calls, and the manager that survives scene loads with its running wait.

#include <gtest/gtest.h>

#include "platform/ads/InterstitialAd.h"
#include "platform/engine/SceneManager.h"
#include "services/AdTestSupport.h"

namespace ads_test {
namespace {

using ads::AdKind;
using ads::AdState;

class InterstitialTimeline : public AdFixture {
 protected:
  // A manager whose interstitial loads `loadSeconds` after each request, started at time 0.
  AdManager& startManager(double loadSeconds) {
    sdk.configure("inter", loadsAfter(loadSeconds));
    AdManager& manager = makeManager();
    world.step(0.0f);  // start: the first request goes out at 0.0
    return manager;
  }
};

struct DeadlineCase {
  double callAt;
  bool freshRequest;
};

class InterstitialDeadline : public InterstitialTimeline,
                             public ::testing::WithParamInterface<DeadlineCase> {};

// The pending request is kept until its 10 s deadline; at or after it a fresh one is made, and the
// wait that follows shows it when it loads within 2.5 s.
TEST_P(InterstitialDeadline, StaleRequestIsReplacedFromTenSecondsOn) {
  startManager(1000.0);                     // the first request never loads
  sdk.configure("inter", loadsAfter(2.0));  // a fresh one loads in 2 s
  world.advanceRealTime(GetParam().callAt);
  std::shared_ptr<ads::Ad> before = current(AdKind::interstitial);

  AdManager::InsterstitialGoster();

  std::shared_ptr<ads::Ad> after = current(AdKind::interstitial);
  EXPECT_EQ(after != before, GetParam().freshRequest);
  EXPECT_EQ(before->state() == AdState::destroyed, GetParam().freshRequest);
  runUntil(GetParam().callAt + 3.0);
  EXPECT_EQ(showing(AdKind::interstitial), GetParam().freshRequest);
}

INSTANTIATE_TEST_SUITE_P(Deadlines, InterstitialDeadline,
                         ::testing::Values(DeadlineCase{9.9, false}, DeadlineCase{10.0, true},
                                           DeadlineCase{10.5, true}));

struct WaitCase {
  double loadSeconds;
  bool shown;
};

class InterstitialWait : public InterstitialTimeline, public ::testing::WithParamInterface<WaitCase> {};

// The wait checks "loaded" before "past 2.5 s": a load settled in the frame that ends the wait is
// still shown; one after it is not.
TEST_P(InterstitialWait, ShowsWhatLoadsWithinTheWait) {
  startManager(GetParam().loadSeconds);
  AdManager::InsterstitialGoster();
  EXPECT_FALSE(sdk.screen());
  runUntil(4.0);
  EXPECT_EQ(showing(AdKind::interstitial), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Waits, InterstitialWait,
                         ::testing::Values(WaitCase{2.375, true}, WaitCase{2.5, true}, WaitCase{2.625, true},
                                           WaitCase{2.75, false}, WaitCase{3.0, false}));

TEST_F(InterstitialTimeline, ALoadAfterTheWaitIsShownByTheNextCall) {
  startManager(3.0);
  AdManager::InsterstitialGoster();
  runUntil(3.5);
  EXPECT_FALSE(sdk.screen());
  EXPECT_TRUE(AdManager::InterstitialHazirMi());

  AdManager::InsterstitialGoster();  // loaded: shown at once, inside the call

  EXPECT_TRUE(showing(AdKind::interstitial));
  EXPECT_FALSE(AdManager::InterstitialHazirMi());
}

struct CallsCase {
  std::vector<double> calls;
  double loadSeconds;
  bool shown;
};

class InterstitialCalls : public InterstitialTimeline, public ::testing::WithParamInterface<CallsCase> {};

// A second call stops the first wait and starts a new 2.5 s one from its own moment.
TEST_P(InterstitialCalls, EachCallRestartsTheWait) {
  startManager(GetParam().loadSeconds);
  std::shared_ptr<ads::Ad> requested = current(AdKind::interstitial);
  for (double at : GetParam().calls) {
    runUntil(at);
    AdManager::InsterstitialGoster();
  }
  runUntil(8.0);
  EXPECT_EQ(showing(AdKind::interstitial), GetParam().shown);
  EXPECT_EQ(current(AdKind::interstitial), requested);  // no call was past the deadline
}

INSTANTIATE_TEST_SUITE_P(Calls, InterstitialCalls,
                         ::testing::Values(CallsCase{{0.0}, 4.0, false}, CallsCase{{0.0, 2.0}, 4.0, true},
                                           CallsCase{{0.0, 0.0}, 2.0, true},
                                           CallsCase{{0.0, 2.0}, 4.75, false}));

TEST_F(InterstitialTimeline, ClosingRequestsTheNextInterstitial) {
  startManager(0.5);
  runUntil(1.0);
  AdManager::InsterstitialGoster();
  std::shared_ptr<ads::Ad> shown = current(AdKind::interstitial);
  ASSERT_TRUE(sdk.closeScreen());
  frames(1);
  EXPECT_EQ(shown->state(), AdState::destroyed);
  ASSERT_NE(current(AdKind::interstitial), shown);
  runUntil(2.0);
  EXPECT_TRUE(AdManager::InterstitialHazirMi());
}

TEST_F(InterstitialTimeline, ReklamAlReplacesOnlyAnUnloadedInterstitial) {
  startManager(0.5);
  std::shared_ptr<ads::Ad> pending = current(AdKind::interstitial);
  AdManager::InterstitialReklamAl();  // not loaded: replaced, whatever the deadline
  std::shared_ptr<ads::Ad> replacement = current(AdKind::interstitial);
  EXPECT_NE(replacement, pending);
  runUntil(1.0);
  AdManager::InterstitialReklamAl();  // loaded: kept
  EXPECT_EQ(current(AdKind::interstitial), replacement);
}

// A copy of the manager in the next scene removes itself; the first keeps its adverts and its
// running wait, which shows the interstitial over the new scene.
TEST_F(InterstitialTimeline, SecondManagerRemovesItselfWhileTheFirstKeepsItsWait) {
  sdk.configure("inter", loadsAfter(2.0));
  auto scene = [](std::string id) {
    return std::make_shared<engine::CodeScene>([id](engine::World& w) {
      w.createObject("Ads").add<AdManager>().interstitialID = id;
      w.createObject("Level");
    });
  };
  world.scenes().setBuildList({{"Menu", {}, scene("inter")}, {"Garage", {}, scene("other")}});
  ASSERT_TRUE(world.loadSceneNow(0));
  world.step(0.0f);
  AdManager* first = world.findFirst<AdManager>();
  std::shared_ptr<ads::Ad> interstitial = current(AdKind::interstitial);
  AdManager::InsterstitialGoster();

  runUntil(1.0);
  world.scenes().loadScene("Garage");
  frames(2);

  std::vector<AdManager*> managers = world.findAll<AdManager>();
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0], first);
  EXPECT_EQ(world.scenes().activeSceneName(), "Garage");
  runUntil(2.5);
  EXPECT_TRUE(showing(AdKind::interstitial));
  EXPECT_EQ(sdk.screen()->adUnitId, "inter");
  EXPECT_EQ(current(AdKind::interstitial), interstitial);
  for (const auto& ad : sdk.liveAds()) EXPECT_NE(ad->adUnitId(), "other");
}

TEST_F(InterstitialTimeline, NoManagerMeansTheClassWideOperationsDoNothing) {
  AdManager::InsterstitialGoster();
  AdManager::InterstitialReklamAl();
  AdManager::BannerGoster();
  AdManager::BannerGizle();
  EXPECT_FALSE(AdManager::InterstitialHazirMi());
  EXPECT_TRUE(sdk.liveAds().empty());
}

}  // namespace
}  // namespace ads_test
