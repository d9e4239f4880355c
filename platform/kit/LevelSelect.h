#pragma once
// The level-selection screen: a level button writes the chosen index under the map's level key
// ("TruckLevelID" by default), shows the loading bar and loads the map scene, whose level loader
// switches that level on. A screen with both maps carries one of these per map.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/KitKeys.h"

namespace kit {

class LevelSelect : public engine::Component {
 public:
  // int: the chosen level of the map ("TruckLevelID" for the first map, "TruckLevelIDmap2" for the
  // second).
  std::string levelKey{KitKeys::truckLevelId};
  std::string mapScene;  // the map that holds the levels
  int levelCount = 0;    // levels on the map; an index outside 0..levelCount-1 is refused
  engine::Handle<engine::SceneObject> loadingBar;

  // A level button: level `index` of the map.
  void selectLevel(int index);

  static void describe(engine::TypeBuilder<LevelSelect>& t);
};

}  // namespace kit
