#pragma once
// Switches on the one level of the second map that the player chose ("TruckLevelIDmap2") and every
// other level off. A stored index outside the list leaves all levels off.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

class Levelloaderiki : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> Levels;  // by level index

  void onStart() override;

  static void describe(engine::TypeBuilder<Levelloaderiki>& t);
};
