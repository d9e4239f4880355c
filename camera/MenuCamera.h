#pragma once
// A camera that belongs to the menus only: it switches its object off when it starts in a scene
// whose name contains "Garage".

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class MenuCamera : public engine::Component {
 public:
  void onStart() override;

  static void describe(engine::TypeBuilder<MenuCamera>& t);
};
