#pragma once
// As the scene starts, raises a dropdown's change event with the entry it shows, so what the
// dropdown chooses (a level's weather, say) begins as the dropdown says and the two never disagree,
// even while the dropdown waits on a closed panel. Without a dropdown it does nothing.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"

namespace ui {

class Dropdown;

class ChoiceAtStart : public engine::Component {
 public:
  engine::Handle<Dropdown> dropdown;

  void onStart() override;

  static void describe(engine::TypeBuilder<ChoiceAtStart>& t);
};

}  // namespace ui
