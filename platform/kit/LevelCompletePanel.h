#pragma once
// The level-complete panel, on the panel's own object: it is shown when a level is won. Showing it
// counts the pass (PlayCounters) and pays the level's coins, once per showing of the scene's panel;
// its continue button moves on to the next level of its map and reloads the scene.

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/KitKeys.h"
#include "platform/ui/Text.h"

namespace kit {

class LevelCompletePanel : public engine::Component {
 public:
  static constexpr std::string_view loadingMessage = "Loading...";

  // int: the map's chosen level ("TruckLevelID" for the first map, "TruckLevelIDmap2" for the
  // second): the level a pass is counted for, and the one Continue raises.
  std::string levelKey{KitKeys::truckLevelId};
  engine::Handle<ui::Text> loadingText;  // the loading text label, set while the next scene loads
  engine::Handle<ui::Text> rewardText;   // says what the pass paid ("Earned 100 $"), when set
  int coinReward = 100;                  // coins a passed level pays
  int xpReward = 10;                     // experience points a passed level brings
  int levelCount = 0;  // levels of the map; past the last one Continue goes back to 0 (0: no end)

  // Continue: the loading text, the level key raised by 1 (back to 0 past the map's last level, so
  // the reloaded map has a level to play), then the active scene reloads.
  void Continue();
  // Shows the loading text on the label (nothing without one).
  void showLoading();

  // Shown: counts the pass of the chosen level and pays the coins, the first time only; the reward
  // and the new balance show at once.
  void onSwitchOn() override;

  static void describe(engine::TypeBuilder<LevelCompletePanel>& t);

 private:
  bool recorded_ = false;
};

}  // namespace kit
