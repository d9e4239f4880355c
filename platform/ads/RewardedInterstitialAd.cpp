/*
 * Turns the advert's load and reward hooks into two stored callbacks. The loaded one is used up by
 * the first load outcome, good or bad; the reward one is replaced by each show of a loaded advert.
 */
#include "platform/ads/RewardedInterstitialAd.h"

namespace ads {

void RewardedInterstitialAd::show(RewardCallback onReward) {
  if (!isLoaded()) return;
  // Stored before beginShow, so a reward raised during that call already finds it.
  onReward_ = std::move(onReward);
  if (!beginShow()) onReward_ = nullptr;
}

void RewardedInterstitialAd::raiseLoaded() {
  Loaded loaded = std::exchange(loaded_, nullptr);
  if (loaded) loaded(std::static_pointer_cast<RewardedInterstitialAd>(shared_from_this()), std::nullopt);
}

void RewardedInterstitialAd::raiseLoadFailed(const AdError& error) {
  Loaded loaded = std::exchange(loaded_, nullptr);
  if (loaded) loaded(nullptr, error);
}

void RewardedInterstitialAd::raiseReward(const Reward& reward) {
  if (onReward_) onReward_(reward);
}

}  // namespace ads
