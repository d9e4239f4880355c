#pragma once
// The level-selection screen: a level button writes the chosen index under "TruckLevelID", shows
// the loading bar and loads the map scene, whose level loader switches that level on.

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"

namespace engine {

class LevelSelect : public Component {
 public:
  static constexpr std::string_view levelKey = "TruckLevelID";

  std::string mapScene;  // the map that holds the levels
  int levelCount = 0;    // levels on the map; an index outside 0..levelCount-1 is refused
  Handle<GameObject> loadingBar;

  // A level button: level `index` of the map.
  void selectLevel(int index);

  static void describe(TypeBuilder<LevelSelect>& t);
};

}  // namespace engine
