#pragma once
// A rewarded advert: a full-screen video that grants a reward when watched to the end.
// `earnedReward` is raised when the countdown runs out (or the console earns it), `closed` when
// the player closes the advert, earned or not.

#include <string>

#include "platform/ads/Ad.h"
#include "platform/engine/Event.h"

namespace ads {

class RewardedAd final : public Ad {
 public:
  // Made by AdSdk::createRewarded.
  RewardedAd(AdSdk& sdk, std::string adUnitId) : Ad(sdk, AdKind::rewarded, std::move(adUnitId)) {}

  void load(const AdRequest& request) { beginLoad(request); }
  // Shows a loaded rewarded advert (the loaded flag turns false); does nothing otherwise.
  void show() { beginShow(); }
  void destroy() { markDestroyed(); }

  engine::Event<Reward> earnedReward;
  engine::Event<> closed;

 private:
  void raiseReward(const Reward& reward) override { earnedReward.invoke(reward); }
  void raiseClosed() override { closed.invoke(); }
};

}  // namespace ads
