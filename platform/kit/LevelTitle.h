#pragma once
// Names the level being played on the HUD: the label reads the title of the first shown of
// `levels` (a map switches on the one level the player chose), entry for entry with `titles`.
// With none shown the label keeps its own text.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace kit {

class LevelTitle : public engine::Component {
 public:
  engine::Handle<ui::Text> label;
  std::vector<engine::Handle<engine::SceneObject>> levels;
  std::vector<std::string> titles;  // "Map One: level 3", in the order of `levels`

  void onStart() override { onLateFrame(); }
  // After the frame's start steps, where the map switches its level on.
  void onLateFrame() override;

  static void describe(engine::TypeBuilder<LevelTitle>& t);
};

}  // namespace kit
