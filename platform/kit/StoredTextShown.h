#pragma once
// An input field that shows a stored text when it starts, without raising its change event: the
// garage's plate field shows the plate text saved on an earlier visit.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/InputField.h"

namespace kit {

class StoredTextShown : public engine::Component {
 public:
  engine::Handle<ui::InputField> field;
  std::string key;  // the stored string it shows (empty when none is stored)

  void onStart() override;

  static void describe(engine::TypeBuilder<StoredTextShown>& t);
};

}  // namespace kit
