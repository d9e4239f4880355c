#pragma once
// A level-building aid: the debug overlay shows where the forklift's fork sits at its two end
// positions (its outline green at the start, red at the end). It does nothing in the game.

#include "platform/engine/Component.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

class HelpedFork : public engine::Component, public engine::DrawsGizmos {
 public:
  void drawGizmos(engine::DebugDraw& draw) const override;

  static void describe(engine::TypeBuilder<HelpedFork>& t);

  // Set with the scene.
  engine::WireMesh platformMesh;
  engine::Handle<engine::Transform> fork;
  engine::Handle<engine::Transform> startPos;
  engine::Handle<engine::Transform> endPos;
};
