#pragma once
// The level-complete panel, on the panel's own object: it is shown when a level is won. Showing it
// counts the pass (PlayCounters) and pays the level's coins, once per showing of the scene's panel;
// its continue button moves on to the next level of the first map and reloads the scene.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace engine {

class LevelCompletePanel : public Component {
 public:
  static constexpr std::string_view levelKey = "TruckLevelID";  // int: the chosen level of the first map
  static constexpr std::string_view loadingMessage = "Loading...";

  Handle<Text> loadingText;  // the loading text label, set while the next scene loads
  int coinReward = 100;      // coins a passed level pays
  int xpReward = 10;         // experience points a passed level brings

  // Continue: the loading text, "TruckLevelID" raised by 1, then the active scene reloads.
  void Continue();
  // Shows the loading text on the label (nothing without one).
  void showLoading();

  // Shown: counts the pass of the chosen level and pays the coins, the first time only.
  void onEnable() override;

  static void describe(TypeBuilder<LevelCompletePanel>& t);

 private:
  bool recorded_ = false;
};

}  // namespace engine
