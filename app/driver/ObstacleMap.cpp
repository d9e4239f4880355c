/*
 * Turns the box and sphere colliders of the world into a flat grid that tells how far a spot on
 * the ground is from the nearest blocked cell. The order matters: start() sizes the grid and walls
 * its edge, addOutline() marks cells blocked, and finish() turns the marks into distances in
 * metres. The clearance queries read those distances and not the marks, so an outline added after
 * finish() does not show until finish() runs again.
 */
#include "app/driver/ObstacleMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/driver/DriveMath.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace driver {

namespace {

constexpr int largestSide = 1400;  // cells along either side of the map
// Finite on purpose: with infinities, the subtraction in distanceAlong would give NaN for two
// unreached cells.
constexpr double far = 1.0e20;     // squared distance of a cell no obstacle reaches

// The convex hull of points on the ground (Andrew's monotone chain), counter-clockwise.
std::vector<glm::vec2> hullOf(std::vector<glm::vec2> points) {
  std::sort(points.begin(), points.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  std::vector<glm::vec2> hull(points.size() * 2);
  std::size_t k = 0;
  auto turn = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) { return cross(a - o, b - o); };
  // The lower chain, left to right. Popping on a zero turn as well as a right one drops points in
  // line and duplicates: the eight corners of an unrotated box fall on four ground points, twice
  // each.
  for (const glm::vec2& p : points) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  // The upper chain, back from right to left. `low` keeps its pops from eating into the finished
  // lower chain.
  for (std::size_t i = points.size() - 1, low = k + 1; i > 0; --i) {
    const glm::vec2& p = points[i - 1];
    while (k >= low && turn(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  // The upper chain ends on the point the lower one began with, so the last entry is a repeat.
  hull.resize(k - 1);
  return hull;
}

// Squared distances along one row or column (Felzenszwalb and Huttenlocher's lower envelope of
// parabolas); `v` and `z` are scratch of n and n + 1 entries.
void distanceAlong(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                   std::vector<double>& z) {
  const int n = static_cast<int>(f.size());
  auto at = [](const auto& values, int i) { return values[static_cast<std::size_t>(i)]; };
  // Where the parabolas rooted at q and r cross; q and r must differ. With f zero at 0 and 4 it
  // gives 16 / 8 = 2, halfway between them.
  auto meet = [&](int q, int r) {
    return ((at(f, q) + double(q) * q) - (at(f, r) + double(r) * r)) / (2.0 * q - 2.0 * r);
  };
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<double>::infinity();
  z[1] = std::numeric_limits<double>::infinity();
  for (int q = 1; q < n; ++q) {
    double s = meet(q, at(v, k));
    // A parabola that is overtaken before its own stretch begins is lowest nowhere and goes. The
    // minus infinity in z[0] ends the loop at k = 0.
    while (s <= at(z, k)) {
      --k;
      s = meet(q, at(v, k));
    }
    ++k;
    v[static_cast<std::size_t>(k)] = q;
    z[static_cast<std::size_t>(k)] = s;
    z[static_cast<std::size_t>(k) + 1] = std::numeric_limits<double>::infinity();
  }
  // Second pass: q only grows, so k never has to step back, and the whole row takes linear time.
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (at(z, k + 1) < q) ++k;
    const int r = at(v, k);
    d[static_cast<std::size_t>(q)] = double(q - r) * (q - r) + at(f, r);
  }
}

// Matches by address, so the list must hold the very object that carries the body, or the collider
// where there is no body.
bool ignored(const ObstacleMap::Options& options, const engine::SceneObject& object) {
  return std::find(options.ignore.begin(), options.ignore.end(), &object) != options.ignore.end();
}

}  // namespace

void ObstacleMap::start(const Options& options) {
  const glm::vec2 size = glm::max(options.max - options.min, glm::vec2(1.0f));
  // A large area gets coarser cells rather than more of them: 2800 m along the longer side makes
  // them at least 2 m.
  cell_ = std::max(options.cell, std::max(size.x, size.y) / static_cast<float>(largestSide));
  origin_ = options.min;
  // One more than the number of steps, because cell centres lie on both ends: 10 m in 0.5 m steps
  // needs 21.
  width_ = static_cast<int>(std::ceil(size.x / cell_)) + 1;
  height_ = static_cast<int>(std::ceil(size.y / cell_)) + 1;
  blocked_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  // The edge of the map is a wall: nothing is planned off it.
  for (int x = 0; x < width_; ++x) blocked_[index(x, 0)] = blocked_[index(x, height_ - 1)] = 1;
  for (int y = 0; y < height_; ++y) blocked_[index(0, y)] = blocked_[index(width_ - 1, y)] = 1;
}

ObstacleMap ObstacleMap::build(const engine::World& world, const Options& options) {
  ObstacleMap map;
  map.start(options);
  // A collider on a body is judged by that body: kinematic ones never count, the others only with
  // restingBodies set. Without a body, only the ignore list can excuse it.
  auto counts = [&](const physics::PhysicsCollider& collider) {
    if (collider.isTrigger()) return false;
    if (const physics::RigidBody* body = collider.body()) {
      if (body->isKinematic() || !options.restingBodies) return false;
      return !ignored(options, body->object());
    }
    return !ignored(options, collider.object());
  };
  auto addCorners = [&](const std::vector<glm::vec3>& corners) {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    std::vector<glm::vec2> ground;
    for (const glm::vec3& c : corners) {
      low = std::min(low, c.y);
      high = std::max(high, c.y);
      ground.push_back(flat(c));
    }
    // Low enough to drive over, or high enough to pass under. What lies between blocks its whole
    // outline, so a tilted box does so even where its low end meets the ground.
    if (high < options.groundHeight + options.stepHeight) return;
    if (low > options.groundHeight + options.clearHeight) return;
    map.addOutline(hullOf(ground));
  };
  for (const physics::BoxCollider* box : world.findAll<physics::BoxCollider>()) {
    if (!counts(*box)) continue;
    const engine::Transform& frame = box->object().transform();
    const glm::vec3 half = box->size() * 0.5f;
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
      // The bits of i pick the signs: 5 is binary 101, so +x, -y, +z.
      const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
      corners.push_back(frame.toWorld(box->center() + half * sign));
    }
    addCorners(corners);
  }
  for (const physics::SphereCollider* sphere : world.findAll<physics::SphereCollider>()) {
    if (!counts(*sphere)) continue;
    const engine::Transform& frame = sphere->object().transform();
    const glm::vec3 centre = frame.toWorld(sphere->center());
    const glm::vec3 scale = frame.worldScale();
    const float radius =
        sphere->radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // A sphere goes in as the cube round it: its top and bottom are exact for the height test,
    // while its outline reaches 1.41 radii at the corners.
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
      corners.push_back(centre + radius * sign);
    }
    addCorners(corners);
  }
  map.finish();
  return map;
}

void ObstacleMap::addOutline(const std::vector<glm::vec2>& corners) {
  if (corners.empty() || width_ == 0) return;
  glm::vec2 low = corners.front();
  glm::vec2 high = corners.front();
  for (const glm::vec2& c : corners) {
    low = glm::min(low, c);
    high = glm::max(high, c);
  }
  // A cell counts when the outline comes within half a cell of its centre.
  const float reach = cell_ * 0.5f;
  // Clamped to the grid; for an outline wholly off it, last falls below first and the loops do
  // nothing.
  const glm::ivec2 first = glm::max(cellOf(low - reach), glm::ivec2(0));
  const glm::ivec2 last = glm::min(cellOf(high + reach), glm::ivec2(width_ - 1, height_ - 1));
  const std::size_t n = corners.size();
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const glm::vec2 p = centreOf({x, y});
      bool in = true;
      // The corners must be convex and counter-clockwise, as hullOf gives them. The cross product
      // over the edge's length is the signed distance: for the edge (0,0) to (2,0), the point
      // (1,-0.3) gives -0.6 / 2, so it lies 0.3 outside.
      if (n >= 3) {
        for (std::size_t i = 0; i < n && in; ++i) {
          const glm::vec2 a = corners[i];
          const glm::vec2 b = corners[(i + 1) % n];
          const glm::vec2 edge = b - a;
          const float length = glm::length(edge);
          if (length < 1e-6f) continue;
          // Counter-clockwise: the outside of an edge lies to its right.
          in = -cross(edge, p - a) / length <= reach;
        }
      } else {
        in = glm::length(p - corners.front()) <= reach * 1.5f;
      }
      if (in) blocked_[index(x, y)] = 1;
    }
  }
}

// Two passes along single lines give the true straight distance: a cell 3 columns and 4 rows from
// an obstacle gets 16 from the column pass, then 16 + 9 = 25 from the row pass, so 5 cells.
void ObstacleMap::finish() {
  const std::size_t cells = blocked_.size();
  std::vector<double> squared(cells);
  for (std::size_t i = 0; i < cells; ++i) squared[i] = blocked_[i] ? 0.0 : far;
  const int longest = std::max(width_, height_);
  std::vector<double> f(static_cast<std::size_t>(longest));
  std::vector<double> d(static_cast<std::size_t>(longest));
  std::vector<int> v(static_cast<std::size_t>(longest));
  std::vector<double> z(static_cast<std::size_t>(longest) + 1);
  // Columns, then rows.
  f.resize(static_cast<std::size_t>(height_));
  d.resize(static_cast<std::size_t>(height_));
  for (int x = 0; x < width_; ++x) {
    for (int y = 0; y < height_; ++y) f[static_cast<std::size_t>(y)] = squared[index(x, y)];
    distanceAlong(f, d, v, z);
    for (int y = 0; y < height_; ++y) squared[index(x, y)] = d[static_cast<std::size_t>(y)];
  }
  // distanceAlong takes its length from f, so both must be resized for the rows; v and z already
  // fit the longer side.
  f.resize(static_cast<std::size_t>(width_));
  d.resize(static_cast<std::size_t>(width_));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) f[static_cast<std::size_t>(x)] = squared[index(x, y)];
    distanceAlong(f, d, v, z);
    for (int x = 0; x < width_; ++x) squared[index(x, y)] = d[static_cast<std::size_t>(x)];
  }
  distance_.resize(cells);
  for (std::size_t i = 0; i < cells; ++i)
    distance_[i] = static_cast<float>(std::sqrt(std::min(squared[i], far))) * cell_;
}

bool ObstacleMap::inside(glm::vec2 point) const {
  const glm::ivec2 c = cellOf(point);
  return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_;
}

glm::ivec2 ObstacleMap::cellOf(glm::vec2 point) const {
  // Rounds to the nearest centre. The floor matters below the origin, where a plain cast would
  // pull -0.3 up to cell 0 and count a point off the map as on it.
  const glm::vec2 at = (point - origin_) / cell_;
  return {static_cast<int>(std::floor(at.x + 0.5f)), static_cast<int>(std::floor(at.y + 0.5f))};
}

glm::vec2 ObstacleMap::centreOf(glm::ivec2 cell) const {
  return origin_ + glm::vec2(cell) * cell_;
}

float ObstacleMap::clearanceAt(glm::ivec2 cell) const {
  // Off the map reads as blocked, so callers need no bounds check of their own.
  if (cell.x < 0 || cell.y < 0 || cell.x >= width_ || cell.y >= height_) return 0.0f;
  return distance_[index(cell.x, cell.y)];
}

float ObstacleMap::clearance(glm::vec2 point) const {
  // A point anywhere in its cell: half a cell's diagonal nearer than the cell's centre at worst.
  return std::max(0.0f, clearanceAt(cellOf(point)) - cell_ * 0.71f);
}

}  // namespace driver
