#pragma once
// A rewarded interstitial: loaded through AdSdk::loadRewardedInterstitial, which hands the advert
// over once loaded; shown with a callback that receives the reward when it is earned.

#include <functional>
#include <optional>
#include <string>

#include "platform/ads/Ad.h"

namespace ads {

class RewardedInterstitialAd final : public Ad {
 public:
  using RewardCallback = std::function<void(Reward)>;
  using Loaded = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;

  RewardedInterstitialAd(AdSdk& sdk, std::string adUnitId, Loaded loaded)
      : Ad(sdk, AdKind::rewardedInterstitial, std::move(adUnitId)), loaded_(std::move(loaded)) {}

  // Shows the advert if it is loaded; `onReward` runs when the reward is earned.
  void show(RewardCallback onReward);
  void destroy() { markDestroyed(); }

 private:
  void raiseLoaded() override;
  void raiseLoadFailed(const AdError& error) override;
  void raiseReward(const Reward& reward) override;

  Loaded loaded_;
  RewardCallback onReward_;
};

}  // namespace ads
