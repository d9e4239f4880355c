#pragma once
// The level's result panel, on the panel's own object: it is shown when a level ends (won, or a
// timed run over). Showing it pays the level at once and once per showing of the scene's panel: it
// counts the pass (or, for a run that ended on time, the failure; PlayCounters), adds the coins to
// the balance and the experience points, and fills its labels with what it paid, so the player
// reads the time taken, the count made (pieces delivered), the coins and the experience, and the
// money display shows the new balance. What it pays for a count is what the level's own counter
// label shows; where the level itself shows what a run earned (a game-over panel's money), it pays
// that figure. Its continue button moves on to the next level of its map and reloads the scene.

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
  // second): the level a pass is counted for, and the one Continue raises. Empty on a scene that is one
  // level (its pass is counted as level 0).
  std::string levelKey{KitKeys::truckLevelId};
  engine::Handle<ui::Text> loadingText;  // the loading text label, set while the next scene loads
  engine::Handle<ui::Text> rewardText;   // the coins paid ("+100 $"), when set
  engine::Handle<ui::Text> xpText;       // the experience points brought ("+10"), when set
  engine::Handle<ui::Text> timeText;     // the time the level took ("0:38", the level's ParTime clock)
  engine::Handle<ui::Text> countText;    // the count paid for ("3"), when set
  // The level's counter label (pieces delivered, drops): the count is the number it shows when the
  // panel shows (0 without one).
  engine::Handle<ui::Text> countFrom;
  // A label of the level that shows what the run earned ("Earned 70 $"): when set, the coins paid
  // are the number it shows, instead of coinReward and coinsPerCount.
  engine::Handle<ui::Text> paidFrom;
  int coinReward = 100;   // coins a passed level pays
  int xpReward = 10;      // experience points a passed level brings
  int coinsPerCount = 0;  // coins for each counted piece
  int xpPerCount = 0;     // experience points for each counted piece
  // False on a panel that ends a run on time (a countdown ran out): the showing counts a failed
  // level, not a pass; it still pays what the run earned.
  bool passed = true;
  int levelCount = 0;  // levels of the map; past the last one Continue goes back to 0 (0: no end)

  // Continue: the loading text, the level key raised by 1 (back to 0 past the map's last level, so
  // the reloaded map has a level to play), then the active scene reloads.
  void Continue();
  // Shows the loading text on the label (nothing without one).
  void showLoading();

  // Shown: pays the level the first time only, and shows what it paid.
  void onSwitchOn() override;

  // What the panel pays for a count of `count`.
  int coinsFor(int count) const;
  int xpFor(int count) const;

  static void describe(engine::TypeBuilder<LevelCompletePanel>& t);

 private:
  bool recorded_ = false;
};

}  // namespace kit
