/*
 * Draws the fork's outline at each of its two end points in the debug overlay and moves nothing.
 */
#include "driving/HelpedFork.h"

void HelpedFork::drawGizmos(engine::DebugDraw& draw) const {
  const engine::Transform* placed = fork.get();
  // The outline takes the fork's local scale, or 1 when no fork is set.
  const glm::vec3 scale = placed ? placed->localScale() : glm::vec3(1.0f);
  // The identity rotation (w comes first), so turning an end point does not turn its outline.
  const glm::quat straight(1.0f, 0.0f, 0.0f, 0.0f);
  if (startPos) draw.wireMesh(platformMesh, startPos->position(), straight, scale, engine::DebugDraw::green);
  if (endPos) draw.wireMesh(platformMesh, endPos->position(), straight, scale, engine::DebugDraw::red);
}

void HelpedFork::describe(engine::TypeBuilder<HelpedFork>& t) {
  t.name("HelpedFork");
  t.about(
      "A level-building aid: the debug overlay shows the fork's two end positions; it does nothing in the "
      "game.");
  t.field("platformMesh", &HelpedFork::platformMesh);
  t.field("fork", &HelpedFork::fork);
  t.field("startPos", &HelpedFork::startPos);
  t.field("endPos", &HelpedFork::endPos);
}
