#pragma once
// What a garage row tells beside each variant's button: "Fitted" on the variant the truck on display
// wears, "Fit" on the others it owns, whose price label goes (they are no longer for sale); a locked
// variant keeps its price and its lock (its mark is hidden). Read from the store after every frame, so a
// purchase or a fit shows at once. It sits on the row's object, beside the row's selection.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

class AccessoryMarks : public engine::Component {
 public:
  std::vector<engine::Handle<ui::Text>> marks;  // one label a variant, in the row's order
  std::string fittedLine = "Fitted";
  std::string fitLine = "Fit";

  void onLateFrame() override;

  static void describe(engine::TypeBuilder<AccessoryMarks>& t);
};
