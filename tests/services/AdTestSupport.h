#pragma once
// A world with the advertising SDK, a manager made in code, and a stand-in for the scene's coin
// grant that records where each grant ran.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdSdk.h"
#include "platform/ads/RewardedAd.h"
#include "platform/engine/World.h"
#include "services/AdManager.h"
#include "services/RewardReceiver.h"

namespace ads_test {

// Grants 300 coins into the store, as the scene's coin grant does, and checks it runs on the main thread.
class GrantProbe final : public RewardReceiver {
 public:
  void paraTamam() override {
    ++grants;
    if (std::this_thread::get_id() != mainThread) ++grantsOffMain;
    prefs::PrefStore& prefs = world().prefs();
    prefs.setInt("Coins", prefs.getInt("Coins") + 300);
  }
  int grants = 0;
  int grantsOffMain = 0;
  std::thread::id mainThread = std::this_thread::get_id();
};

inline ads::AdUnitConfig loadsAfter(double seconds, bool fills = true) {
  ads::AdUnitConfig config;
  config.loadSeconds = seconds;
  config.fills = fills;
  return config;
}

class AdFixture : public ::testing::Test {
 protected:
  // Frames of 1/8 s: exact in binary, so 2.5 s is exactly 20 frames.
  static constexpr float frame = 0.125f;

  explicit AdFixture(ads::AdEventThread thread = ads::AdEventThread::main) { sdk.setEventThread(thread); }

  // A manager on an object of its own; ids left empty switch that kind off.
  AdManager& makeManager(std::string interstitial = "inter", std::string rewarded = "",
                         std::string banner = "", std::string rewardedInterstitial = "",
                         std::string appOpen = "", const std::string& name = "Ads") {
    AdManager& manager = world.createObject(name).add<AdManager>();
    manager.interstitialID = std::move(interstitial);
    manager.rewardedVideoID = std::move(rewarded);
    manager.bannerID = std::move(banner);
    manager.rewardedInterstitialID = std::move(rewardedInterstitial);
    manager.appOpenID = std::move(appOpen);
    return manager;
  }
  void frames(int count, float seconds = frame) {
    for (int i = 0; i < count; ++i) world.step(seconds);
  }
  // Runs frames until the real-time clock reads `seconds`.
  void runUntil(double seconds) {
    while (world.time().realTime + 1e-9 < seconds) world.step(frame);
  }
  // Raises `count` earned rewards of the loaded rewarded advert from four threads of their own while
  // the main loop runs frames until `done` holds. Once the raisers finish every grant is queued, so a
  // few more frames run them all: a lost grant fails the caller's checks instead of hanging the test.
  void raiseRewardsFromThreads(int count, const std::function<bool()>& done) {
    frames(1);
    std::shared_ptr<ads::Ad> loaded = current(ads::AdKind::rewarded);
    ASSERT_TRUE(loaded && loaded->isLoaded());
    auto ad = std::static_pointer_cast<ads::RewardedAd>(loaded);

    constexpr int threadCount = 4;
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
      threads.emplace_back([ad, count, &finished] {
        for (int i = 0; i < count / threadCount; ++i) ad->earnedReward.invoke(ads::Reward{});
        ++finished;
      });
    }
    int framesAfterRaisers = 0;
    while (!done() && framesAfterRaisers < 5) {
      if (finished.load() == threadCount) ++framesAfterRaisers;
      world.step(frame);
    }
    for (std::thread& thread : threads) thread.join();
    frames(3);
  }
  // The newest advert of a kind that is not destroyed, or none.
  std::shared_ptr<ads::Ad> current(ads::AdKind kind) const {
    std::shared_ptr<ads::Ad> found;
    for (const auto& ad : sdk.liveAds()) {
      if (ad->kind() == kind && ad->state() != ads::AdState::destroyed) found = ad;
    }
    return found;
  }
  int count(ads::AdKind kind) const {
    int n = 0;
    for (const auto& ad : sdk.liveAds()) n += ad->kind() == kind ? 1 : 0;
    return n;
  }
  bool showing(ads::AdKind kind) const {
    auto screen = sdk.screen();
    return screen && screen->kind == kind;
  }
  std::vector<std::string> logSince(std::size_t mark) { return world.log().since(mark); }

  engine::World world;
  ads::AdSdk& sdk = world.install(std::make_unique<ads::AdSdk>(world));
};

}  // namespace ads_test
