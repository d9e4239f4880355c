#pragma once
// A truck's licence plate: shows the stored plate text when it starts (nothing when none is stored).

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text3D.h"

class plakacek : public engine::Component {
 public:
  engine::Handle<ui::Text3D> plaka;  // the text on the plate

  void onStart() override;

  static void describe(engine::TypeBuilder<plakacek>& t);
};
