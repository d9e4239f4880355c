#pragma once
// Switches on the one level of the first map that the player chose ("TruckLevelID") and every other
// level off. A stored index outside the list leaves all levels off.

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

// Deactivates every level in list order, then activates the one at `chosen` when it is in the list.
void showOnlyLevel(const std::vector<engine::Handle<engine::SceneObject>>& levels, int chosen);

class LevelLoader : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> Levels;  // by level index

  void onStart() override;

  static void describe(engine::TypeBuilder<LevelLoader>& t);
};
