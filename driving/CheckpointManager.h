#pragma once
// A route of checkpoint gates driven in order: exactly one gate is shown at a time, and each advance
// (a gate passed, the trailer coupled) hides them all and shows the next. A guide light, when there
// is one, flashes toward the gate just shown.

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/CheckpointRoute.h"
#include "platform/kit/GuideLight.h"

class CheckpointManager : public kit::CheckpointRoute {
 public:
  int currentCheckpoint = 0;  // the gate shown last; the next advance shows the one after it
  std::vector<engine::Handle<engine::SceneObject>> checkpoints;  // in driving order

  // Advances the route by one gate.
  void NextCheckpoint();
  void advanceRoute() override { NextCheckpoint(); }

  // The guide light is the one set with the scene, else the first in the level.
  kit::GuideLight* guideLight() const { return fLight.get(); }
  void onStart() override;

  static void describe(engine::TypeBuilder<CheckpointManager>& t);

 private:
  void hideAll();

  engine::Handle<kit::GuideLight> fLight;
};
