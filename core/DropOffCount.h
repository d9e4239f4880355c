#pragma once
// What a drop-off level has counted so far, told on a label as "2 / 3": the drop-off volume's count
// (the level's stored "sayi") against the drops that finish the level.

#include <string>

#include "core/kargosistem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

class DropOffCount : public engine::Component {
 public:
  engine::Handle<kargosistem> dropOff;
  engine::Handle<ui::Text> label;

  static std::string shown(int count, int needed);

  void onStart() override { onLateFrame(); }
  // After the frame's counting.
  void onLateFrame() override;

  static void describe(engine::TypeBuilder<DropOffCount>& t);
};
