#pragma once
// A label that shows a stored whole number, a key the scene names, as it is every frame: a level's
// counter that its scripts keep in the store (the pieces set down in a drop-off zone) is read by the
// player, and by the level's goal and result panel through the label.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace kit {

class StoredNumberShown : public engine::Component {
 public:
  engine::Handle<ui::Text> label;
  std::string key;  // int: the number shown (0 when none is stored)

  void onFrame() override;

  static void describe(engine::TypeBuilder<StoredNumberShown>& t);
};

}  // namespace kit
