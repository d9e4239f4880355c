#pragma once
// The licence-plate editor: stores the text typed into its field, exactly as typed, as the one plate
// text of every truck. The field holds at most plateLength characters (never bytes, so non-Latin
// text is neither cut mid-character nor counted short).

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/InputField.h"

class plakasistem : public engine::Component {
 public:
  engine::Handle<ui::InputField> yazi;  // where the player types the plate text
  int plateLength = 8;                  // characters the field takes; 0 for no limit

  // Gives the field its limit.
  void onCreate() override;
  // Stores the field's text under "username" and saves the store at once. Without a field nothing
  // is stored, so the saved plate is kept.
  void SaveUsername();

  static void describe(engine::TypeBuilder<plakasistem>& t);
};
