/*
 * Records the object's path as a bounded list of points, oldest first. Starting resets the list
 * and the start time, and late frames extend it; opacityAt() works out the fade from that same
 * start time.
 */
#include "platform/kit/TrailMark.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace kit {

void TrailMark::onStart() {
  points.clear();
  points.push_back(transform().position());
  startedAt = world().time().time;
  if (lifetime > 0.0f) world().destroy(object(), lifetime);
}

void TrailMark::onLateFrame() {
  const glm::vec3 here = transform().position();
  // Steps shorter than minSegment are measured from the last kept point, so slow movement still
  // adds up to a new one.
  if (!points.empty() && glm::distance(points.back(), here) < minSegment) return;
  points.push_back(here);
  // At least two points are kept, the fewest that make a segment; the excess goes from the oldest
  // end.
  const auto limit = static_cast<std::size_t>(maxPoints > 1 ? maxPoints : 2);
  if (points.size() > limit) points.erase(points.begin(), points.begin() + (points.size() - limit));
}

float TrailMark::opacityAt(double now, float fade) const {
  if (lifetime <= 0.0f || fade <= 0.0f) return 1.0f;
  // With a lifetime of 10 and a fade of 2, 9 seconds after the start leaves 1, so the opacity is
  // 0.5.
  const double left = static_cast<double>(lifetime) - (now - startedAt);
  return static_cast<float>(std::clamp(left / static_cast<double>(fade), 0.0, 1.0));
}

void TrailMark::describe(engine::TypeBuilder<TrailMark>& t) {
  t.name("TrailMark");
  t.about(
      "A trail that its object leaves on the ground as it moves (a skid mark), fading out at the end of its "
      "lifetime when it has one.");
  t.field("width", &TrailMark::width);
  t.field("minSegment", &TrailMark::minSegment);
  t.field("maxPoints", &TrailMark::maxPoints);
  t.field("lifetime", &TrailMark::lifetime);
}

}  // namespace kit
