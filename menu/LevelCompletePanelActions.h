#pragma once
// The game's buttons on the kit's level-complete panel; it sits beside the LevelCompletePanel on the
// panel's object. Lowest graphics quality, the next level of the second map, the garage, the drift
// scene, and the store pages of another app and of the developer.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class LevelCompletePanelActions : public engine::Component {
 public:
  std::string storeHost;                                  // set by the scene; empty opens nothing
  std::string otherAppPackage = "com.truckgame.offroad";  // the app `oyver` opens
  std::string developerId = "TruckGameStudio";            // the developer page `more` opens

  void kalitele();
  // The panel's loading text, "TruckLevelIDmap2" raised by 1 (back to 0 past the last level of the
  // scene's Levelloaderiki), then the active scene reloads by name.
  void Continuemap2();
  void anamenu();
  void oyungir();
  void drift();
  void oyver();
  void more();

  static void describe(engine::TypeBuilder<LevelCompletePanelActions>& t);
};
