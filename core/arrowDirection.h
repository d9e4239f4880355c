#pragma once
// The guide arrow of a cargo level: it turns toward the target zone while cargo is carried and
// toward the cargo piece while it waits. Other components reach it through Instance.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

class arrowDirection : public engine::Component {
 public:
  // The arrow of the running level (the last one created).
  static engine::Handle<arrowDirection> Instance;

  bool isFinish = false;  // true: point at the target zone ("Finish"); false: at the cargo ("Cargo")
  engine::Handle<engine::Transform> target;

  void onCreate() override;
  // Takes the active object of the wanted tag as the target (keeping the target when there is
  // none), then faces it.
  void onFrame() override;

  static void describe(engine::TypeBuilder<arrowDirection>& t);
};
