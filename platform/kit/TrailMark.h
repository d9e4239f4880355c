#pragma once
// A trail left on the ground as its object moves (a skid mark): the points it passed, which the
// window draws as a strip. It may remove itself after a while so old marks do not pile up.

#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class TrailMark : public engine::Component {
 public:
  float width = 0.3f;             // metres across
  float minSegment = 0.1f;        // a new point once the object has moved this far, metres
  int maxPoints = 512;            // the oldest points go first beyond this
  float lifetime = 0.0f;          // seconds until the mark removes itself; 0 or less: it stays
  std::vector<glm::vec3> points;  // world positions, oldest first
  double startedAt = 0.0;         // the game clock when the mark began

  // How much of the mark still shows: 1, fading to 0 over the last `fade` seconds of its lifetime.
  float opacityAt(double now, float fade) const;

  void onStart() override;
  void onLateFrame() override;

  static void describe(engine::TypeBuilder<TrailMark>& t);
};

}  // namespace kit
