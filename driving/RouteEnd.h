#pragma once
// The end of a lap level: the lap runs from the advance that shows the route's first gate to the
// advance past its last, and its end shows the level's result panel (once). The level's clock for
// the result (ParTime) starts again when the lap starts, so the result tells the lap's time.

#include <climits>

#include "driving/CheckpointManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/ParTime.h"

class RouteEnd : public engine::Component {
 public:
  engine::Handle<CheckpointManager> route;
  engine::Handle<engine::SceneObject> panel;  // the result panel
  engine::Handle<kit::ParTime> clock;         // started again at the lap's start (optional)

  void onFrame() override;

  static void describe(engine::TypeBuilder<RouteEnd>& t);

 private:
  int seen_ = INT_MIN;  // the route's gate when last looked at
  bool started_ = false;
  bool ended_ = false;
};
