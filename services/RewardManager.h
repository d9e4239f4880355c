#pragma once
// The coin grant for a watched rewarded advert. A "watch a video for coins" button calls ParaVer,
// which asks the advertising manager to show its rewarded advert; once the player has earned the
// reward, the manager calls paraTamam here (on the main thread), which adds 300 coins to the stored
// balance, hides the offer panel and shows the new balance on the scene's money display.
//
// Threads: paraTamam writes the store and the UI, so it belongs to the main thread; the advertising
// manager hands rewards raised on the SDK's threads over through the SDK's main-loop dispatch.

#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "services/RewardReceiver.h"

class RewardManager final : public RewardReceiver {
 public:
  // Coins granted for one watched advert; the SDK's own reward amount is not read.
  static constexpr int rewardCoins = 300;

  engine::Handle<engine::SceneObject> videoPanel;  // the panel offering the video; hidden after a grant

  static void describe(engine::TypeBuilder<RewardManager>& t);

  // Shows the advertising manager's rewarded advert when one has loaded; nothing without a manager.
  void ParaVer();
  // Adds rewardCoins to the stored balance (held at the int maximum), hides videoPanel and shows the
  // stored balance on the scene's money display. The coins are stored first: a missing panel or
  // display skips only its own step.
  void paraTamam() override;

 private:
  // "1,300 $" in the world's number format (grouped digits, none for a zero balance) and " $".
  std::string moneyText(int coins) const;
};
