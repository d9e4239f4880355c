#pragma once
// Controls that show a setting as the game has it now, so no screen shows one graphics level while
// another is applied: QualityShown keeps a dropdown (or a label) on the engine's graphics level, and
// ResolutionChoices lists the window sizes the display offers in a dropdown.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace kit {

class QualityShown : public engine::Component {
 public:
  engine::Handle<ui::Dropdown> dropdown;  // its value follows the level, without raising its change event
  engine::Handle<ui::Text> label;         // shows the level's name

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(engine::TypeBuilder<QualityShown>& t);
};

class ResolutionChoices : public engine::Component {
 public:
  engine::Handle<ui::Dropdown> dropdown;  // filled with "1280 x 720" ... before anything starts

  void onCreate() override { fill(); }
  // Again as the scene starts: a window opened after the scene was built knows its display's sizes.
  void onStart() override { fill(); }
  // Until the player has chosen a size, the list shows the window's own.
  void onFrame() override;
  void fill();

  static void describe(engine::TypeBuilder<ResolutionChoices>& t);
};

}  // namespace kit
