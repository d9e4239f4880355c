#pragma once
// Marks a scene's loading bar for the vehicle-selection screen, which finds it by type and shows the
// bar before it loads a scene. No behaviour of its own.

#include "platform/engine/TypeBuilder.h"
#include "platform/kit/LoadingBarOwner.h"

class LoadActive : public kit::LoadingBarOwner {
 public:
  static void describe(engine::TypeBuilder<LoadActive>& t);
};
