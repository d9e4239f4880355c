/*
 * Searches for a drivable way over poses of the rear axle, in the manner of A* with arcs as moves.
 * plan() first gets a distance to the goal for the map's cells from distancesToGoal(), which
 * steers the search and shows early when there is no way. Moves are tested with roomAtLeast(),
 * which covers the truck's outline with circles and looks up the clearance at their centres. Near
 * a goal with a wanted heading, a Dubins curve may finish the way in one piece. The chain of poses
 * found is then shortened by straightened().
 */
#include "app/driver/PathPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <unordered_map>

#include "app/driver/DriveMath.h"
#include "app/driver/DubinsPath.h"
#include "app/driver/ObstacleMap.h"

namespace driver {

namespace {

// Bins of 5 degrees: poses in the same cell, bin and direction count as the same place in the
// search.
constexpr int headingBins = 72;
constexpr float reversePenalty = 2.5f;  // a metre backwards costs this many forwards
constexpr float switchPenalty = 5.0f;   // metres' worth for stopping to change direction
constexpr float steerPenalty = 0.15f;   // per metre at full lock
constexpr float steerChangePenalty = 0.4f;
// Above 1 the search runs more directly at the goal and expands fewer poses, but the way it finds
// need not be the cheapest.
constexpr float greed = 1.8f;  // the search trusts its distance estimate this much
constexpr float unreachable = std::numeric_limits<float>::infinity();
// Far larger than a real distance, yet finite, so poses without a known way can still be ordered
// among themselves.
constexpr float unreachablePenalty = 1.0e6f;  // in the estimate of a place no way leads from
constexpr float shotRange = 35.0f;            // from this near the goal pose, try to land on it in one curve
constexpr float reverseShotRange = 12.0f;     // ... and backwards from this near

// A pose reached by the search. `parent` is an index into the node list, -1 for the start, and
// `cost` is what was spent so far, without the estimate.
struct Node {
  PathPoint pose;
  float cost = 0.0f;
  float steer = 0.0f;
  int parent = -1;
};

// The pose after driving `distance` (negative: backwards) with the curvature `curvature` (1/m,
// positive to the right).
PathPoint advance(const PathPoint& from, float distance, float curvature) {
  PathPoint to;
  to.reverse = distance < 0.0f;
  // A straight move has no turning centre, and 1 / curvature would blow up.
  if (std::abs(curvature) < 1e-5f) {
    to.position = from.position + headingVector(from.heading) * distance;
    to.heading = from.heading;
    return to;
  }
  const float turn = distance * curvature;
  // Signed: a negative curvature puts the centre on the left with the same formulas.
  const float radius = 1.0f / curvature;
  // The turning centre lies to the right of the heading for a positive curvature.
  const glm::vec2 forward = headingVector(from.heading);
  const glm::vec2 right(forward.y, -forward.x);
  const glm::vec2 centre = from.position + right * radius;
  // Not wrapped to one turn, so headings can grow past a full circle; keyOf() wraps them for its
  // bins. A metre forward at curvature 0.1 turns the truck by 0.1 rad round a centre 10 m away.
  to.heading = from.heading + turn;
  const glm::vec2 newForward = headingVector(to.heading);
  const glm::vec2 newRight(newForward.y, -newForward.x);
  to.position = centre - newRight * radius;
  return to;
}

}  // namespace

// Measures the point in the box's own axes: y of halfSize goes along boxHeading, x across it. The
// edge counts as inside.
bool GoalRegion::containsPoint(glm::vec2 point) const {
  const glm::vec2 along = headingVector(boxHeading);
  const glm::vec2 d = point - centre;
  const float a = glm::dot(d, along);
  const float c = rightOf(glm::vec2(0.0f), along, d);
  return std::abs(a) <= halfSize.y && std::abs(c) <= halfSize.x;
}

bool GoalRegion::reachedBy(glm::vec2 rearAxle, float truckHeading) const {
  if (wantHeading && std::abs(turnBetween(heading, truckHeading)) > headingTolerance) return false;
  return containsPoint(rearAxle + headingVector(truckHeading) * ahead);
}

// Covers the outline with a row of equal circles. The end ones are set in so that they pass
// through the corners, and neighbours are at most two insets apart, so the sides stay covered
// between them. With a half width of 1 m the radius is 1.1 and the inset about 0.46; centres
// spanning 6 m then need 8 circles. The map is held by reference and must outlive the planner.
PathPlanner::PathPlanner(const ObstacleMap& map, const TruckShape& shape, const PlanLimits& limits)
    : map_(map), shape_(shape), limits_(limits) {
  const float hw = shape.halfWidth;
  circleRadius_ = hw * 1.1f;
  const float inset = std::sqrt(circleRadius_ * circleRadius_ - hw * hw);
  const float front = shape.front + limits.extraAhead - shape.rearAxle - inset;
  const float back = shape.back - limits.extraBehind - shape.rearAxle + inset;
  // At least two, since the spacing below divides by count - 1.
  const int count = std::max(2, static_cast<int>(std::ceil((front - back) / (2.0f * inset))) + 1);
  for (int i = 0; i < count; ++i)
    circles_.push_back(back + (front - back) * static_cast<float>(i) / static_cast<float>(count - 1));
}

float PathPlanner::room(glm::vec2 rearAxle, float heading) const {
  const glm::vec2 forward = headingVector(heading);
  float least = std::numeric_limits<float>::max();
  for (float along : circles_) least = std::min(least, map_.clearance(rearAxle + forward * along));
  return least - circleRadius_;
}

bool PathPlanner::roomAtLeast(glm::vec2 rearAxle, float heading, float needed) const {
  const glm::vec2 forward = headingVector(heading);
  // Adding the radius once gives the same answer as comparing room() with `needed`.
  const float wanted = needed + circleRadius_;
  for (float along : circles_) {
    if (map_.clearance(rearAxle + forward * along) < wanted) return false;
  }
  return true;
}

// Dijkstra's search outward from the goal over the eight neighbours of a cell. The result is in
// metres, indexed row by row like the map; cells that cannot be reached stay infinite.
std::vector<float> PathPlanner::distancesToGoal(const GoalRegion& goal) const {
  const int w = map_.width();
  const int h = map_.height();
  std::vector<float> distance(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), unreachable);
  auto at = [w](int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
  };
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  // Seeds: every cell of the goal box.
  const float reach = std::max(goal.halfSize.x, goal.halfSize.y) * 1.5f + map_.cell();
  const glm::ivec2 low = glm::max(map_.cellOf(goal.centre - reach), glm::ivec2(0));
  const glm::ivec2 high = glm::min(map_.cellOf(goal.centre + reach), glm::ivec2(w - 1, h - 1));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      if (!goal.containsPoint(map_.centreOf({x, y}))) continue;
      distance[at(x, y)] = 0.0f;
      open.push({0.0f, y * w + x});
    }
  }
  // A box smaller than a cell may hold no cell centre. The cell at its centre, or the nearest one
  // on the map, then serves as the seed.
  if (open.empty()) {
    const glm::ivec2 c = glm::clamp(map_.cellOf(goal.centre), glm::ivec2(0), glm::ivec2(w - 1, h - 1));
    distance[at(c.x, c.y)] = 0.0f;
    open.push({0.0f, c.y * w + c.x});
  }
  // A point passes where half the truck fits: the estimate must never be longer than a real way.
  const float passable = shape_.halfWidth * 0.5f;
  const float cell = map_.cell();
  constexpr std::array<std::array<int, 2>, 8> steps{
      {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
  while (!open.empty()) {
    auto [d, i] = open.top();
    open.pop();
    const int x = i % w;
    const int y = i / w;
    // A cell is queued again whenever a shorter way to it turns up; its older, longer entries are
    // dropped here.
    if (d > distance[at(x, y)]) continue;
    for (const auto& s : steps) {
      const int nx = x + s[0];
      const int ny = y + s[1];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      if (map_.clearanceAt({nx, ny}) < passable) continue;
      const float next = d + cell * ((s[0] != 0 && s[1] != 0) ? 1.41421f : 1.0f);
      if (next < distance[at(nx, ny)]) {
        distance[at(nx, ny)] = next;
        open.push({next, ny * w + nx});
      }
    }
  }
  return distance;
}

// Builds the distance table, checks that a way can exist, then expands the most promising pose
// until one reaches the goal or a curve lands on it. A start already at the goal gives a path of
// one pose.
std::optional<Path> PathPlanner::plan(const PathPoint& start, const GoalRegion& goal) const {
  if (goal.reachedBy(start.position, start.heading)) return Path{start};
  const std::vector<float> toGoal = distancesToGoal(goal);
  const int w = map_.width();
  // A goal facing a given way: the rear axle's pose there, which a curve from near it lands on.
  PathPoint target;
  target.heading = goal.heading;
  // The goal box is for the truck's point `ahead` of the axle, so the axle itself belongs that far
  // behind the centre.
  target.position = goal.centre - headingVector(goal.heading) * goal.ahead;
  // 15 percent wider than the tightest turn allowed, so a landing curve does not need all the
  // permitted lock.
  const float shotRadius =
      shape_.wheelBase() / std::tan(shape_.maxSteer * std::clamp(limits_.steer, 0.1f, 1.0f)) * 1.15f;
  auto shotFrom = [&](const PathPoint& from, bool backwards) -> std::optional<std::vector<PathPoint>> {
    std::optional<DubinsPath> shot = dubinsPath(from, target, shotRadius, 0.4f, backwards);
    // Refuses curves longer than 87.5 m, which would loop widely to gain the heading.
    if (!shot || shot->length > 2.5f * shotRange) return std::nullopt;
    for (const PathPoint& p : shot->poses) {
      if (!roomAtLeast(p.position, p.heading, limits_.margin)) return std::nullopt;
    }
    // The end is tested like any other pose, so a landing never counts as success on the curve's
    // word alone.
    if (shot->poses.empty() || !goal.reachedBy(shot->poses.back().position, shot->poses.back().heading))
      return std::nullopt;
    // Every other pose: about as far apart as the search's.
    std::vector<PathPoint> poses;
    for (std::size_t i = 1; i < shot->poses.size(); i += 2) poses.push_back(shot->poses[i]);
    // Skipping can miss the last pose, which has to stay: of five poses, 1 and 3 are kept and 4 is
    // added here.
    if (poses.empty() || poses.back().position != shot->poses.back().position)
      poses.push_back(shot->poses.back());
    return poses;
  };

  auto estimate = [&](const PathPoint& p) {
    // The table holds distances for the truck's goal point, not for the rear axle.
    const glm::vec2 point = p.position + headingVector(p.heading) * goal.ahead;
    const glm::ivec2 c = map_.cellOf(point);
    float d = unreachable;
    if (c.x >= 0 && c.y >= 0 && c.x < w && c.y < map_.height())
      d = toGoal[static_cast<std::size_t>(c.y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(c.x)];
    // Off the map or cut off: the straight distance still ranks such poses, behind those with a
    // known way.
    if (!std::isfinite(d)) d = glm::length(point - goal.centre) * 3.0f + 50.0f + unreachablePenalty;
    if (goal.wantHeading) {
      // The way there must also end facing the goal's way.
      float turning = dubinsLength(p, target, shotRadius);
      if (limits_.reverse) {
        PathPoint back = p;
        // Driving backwards is driving forwards with both headings turned round, so the same
        // length function serves, weighted by the cost of reversing.
        back.heading += pi;
        PathPoint backTarget = target;
        backTarget.heading += pi;
        turning = std::min(turning, dubinsLength(back, backTarget, shotRadius) * reversePenalty);
      }
      // The larger of the two counts: one knows the obstacles, the other the turning circle.
      if (std::isfinite(turning)) d = std::max(d, turning);
    }
    return d;
  };

  // Not even a point gets there from anywhere near the truck (which may stand against something):
  // no use searching.
  bool reachable = false;
  // Tries the start and eight points 3 m round it, 45 degrees apart.
  for (int i = 0; i <= 8 && !reachable; ++i) {
    PathPoint near = start;
    if (i > 0) near.position += headingVector(static_cast<float>(i) * pi / 4.0f) * 3.0f;
    reachable = estimate(near) < unreachablePenalty;
  }
  if (!reachable) return std::nullopt;

  const float cell = std::max(map_.cell(), 0.5f);
  // One and a half cells is more than a cell's diagonal, so a straight move ends in a different
  // cell and is not dropped as a repeat of its own start.
  const float stride = std::max(1.0f, cell * 1.5f);
  const float curvature =
      std::tan(shape_.maxSteer * std::clamp(limits_.steer, 0.1f, 1.0f)) / shape_.wheelBase();
  const std::array<float, 7> steers{-1.0f, -0.6f, -0.3f, 0.0f, 0.3f, 0.6f, 1.0f};
  // Poses tested along a move lie at most 0.35 m apart; a 1 m stride gets three.
  const int samples = std::max(2, static_cast<int>(std::ceil(stride / 0.35f)));

  // A start that already touches something (the truck against a piece, say) may move off it.
  const float startRoom = room(start.position, start.heading);
  // Asks for 5 cm less than the start has, when that is below the margin. A start with 0.1 m of
  // room needs only 0.05 nearby, and one that overlaps something gets a negative limit.
  const float looseRoom = std::min(limits_.margin, startRoom - 0.05f);
  auto keyOf = [&](const PathPoint& p, bool reverse) {
    const glm::ivec2 c = glm::ivec2(glm::floor((p.position - map_.origin()) / cell));
    int bin = static_cast<int>(std::floor(p.heading / (2.0f * pi) * headingBins)) % headingBins;
    // The remainder keeps its sign in C++: a heading of -0.1 rad gives bin -2, which becomes 70.
    if (bin < 0) bin += headingBins;
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x)) << 40) ^
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.y)) << 16) ^
           (static_cast<std::uint64_t>(bin) << 1) ^ (reverse ? 1u : 0u);
  };

  std::vector<Node> nodes;
  nodes.push_back({start, 0.0f, 0.0f, -1});
  std::unordered_map<std::uint64_t, float> best;
  best[keyOf(start, start.reverse)] = 0.0f;
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.push({greed * estimate(start), 0});
  int expansions = 0;
  int found = -1;
  std::vector<PathPoint> landing;
  while (!open.empty() && expansions < limits_.maxExpansions) {
    const int index = open.top().second;
    open.pop();
    // A copy, not a reference: push_back() below may move the nodes in memory.
    const Node node = nodes[static_cast<std::size_t>(index)];
    // A cheaper way to the same key was found after this entry was queued. Such entries do not use
    // up the expansion limit.
    if (node.cost > best[keyOf(node.pose, node.pose.reverse)] + 1e-4f) continue;
    ++expansions;
    if (goal.reachedBy(node.pose.position, node.pose.heading)) {
      found = index;
      break;
    }
    if (goal.wantHeading && glm::length(node.pose.position - target.position) < shotRange) {
      std::optional<std::vector<PathPoint>> shot = shotFrom(node.pose, false);
      // Backing all the way there only from near it: a long way backwards is seldom the good one.
      if (!shot && limits_.reverse && glm::length(node.pose.position - target.position) < reverseShotRange)
        shot = shotFrom(node.pose, true);
      if (shot) {
        found = index;
        landing = std::move(*shot);
        break;
      }
    }
    const float fromStart = glm::length(node.pose.position - start.position);
    for (int direction = 0; direction < (limits_.reverse ? 2 : 1); ++direction) {
      const bool reverse = direction == 1;
      for (float steer : steers) {
        const float k = curvature * steer;
        const float distance = reverse ? -stride : stride;
        bool clear = true;
        PathPoint pose = node.pose;
        for (int s = 1; s <= samples && clear; ++s) {
          // Worked out from the node's pose each time, so errors do not add up. The last sample is
          // the move's end pose.
          pose = advance(node.pose, distance * static_cast<float>(s) / static_cast<float>(samples), k);
          const bool nearStart = fromStart + stride < 4.0f;
          clear = roomAtLeast(pose.position, pose.heading, nearStart ? looseRoom : limits_.margin);
        }
        if (!clear) continue;
        // A straight metre forward costs 1, a straight metre backwards 2.5. Going from straight to
        // full lock costs 1 + 0.15 + 0.4 = 1.55 for the metre.
        float cost = node.cost + stride * (reverse ? reversePenalty : 1.0f) +
                     stride * steerPenalty * std::abs(steer) +
                     steerChangePenalty * std::abs(steer - node.steer);
        // The first move may go either way without this cost, since the truck has not set off yet.
        if (node.parent >= 0 && reverse != node.pose.reverse) cost += switchPenalty;
        const std::uint64_t key = keyOf(pose, reverse);
        auto it = best.find(key);
        // Only the cheapest arrival at a key goes on; an equal one is dropped too, which keeps the
        // search finite.
        if (it != best.end() && it->second <= cost) continue;
        best[key] = cost;
        nodes.push_back({pose, cost, steer, index});
        open.push({cost + greed * estimate(pose), static_cast<int>(nodes.size() - 1)});
      }
    }
  }
  if (found < 0) return std::nullopt;
  Path path;
  // Parents lead from the end back to the start, so the chain is turned round before the landing
  // curve is appended.
  for (int i = found; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent)
    path.push_back(nodes[static_cast<std::size_t>(i)].pose);
  std::reverse(path.begin(), path.end());
  path.insert(path.end(), landing.begin(), landing.end());
  return straightened(path, goal.wantHeading ? 8.0f : 0.0f);
}

// Walks along the path and, from each pose it keeps, jumps to the furthest later one that a clear
// straight line reaches.
Path PathPlanner::straightened(const Path& path, float keep) const {
  if (path.size() < 3) return path;
  // Where the kept end begins.
  std::size_t kept = path.size() - 1;
  // Steps back from the end until at least `keep` metres lie behind. With 21 poses a metre apart
  // and 8 m kept, it stops at index 12; with 0 the whole path may be straightened.
  for (float left = 0.0f; kept > 0 && left < keep; --kept)
    left += glm::length(path[kept].position - path[kept - 1].position);
  constexpr float mostTurn = 0.45f;  // radians between a straight line and the way at its ends
  auto clear = [&](const PathPoint& a, const PathPoint& b, float heading, bool reverse) {
    const float length = glm::length(b.position - a.position);
    // Only the points between the ends are tested, as the ends are poses of the path itself.
    // `heading` is the way of travel, which the truck faces away from when backing.
    for (float d = 0.5f; d < length; d += 0.5f) {
      const glm::vec2 p = a.position + (b.position - a.position) * (d / length);
      if (!roomAtLeast(p, reverse ? heading + pi : heading, limits_.margin)) return false;
    }
    return true;
  };
  Path out{path.front()};
  std::size_t a = 0;
  while (a + 1 < path.size()) {
    std::size_t best = a + 1;
    if (a < kept) {
      for (std::size_t j = a + 2; j <= kept; ++j) {
        if (path[j].reverse != path[a + 1].reverse) break;  // a run ends where the direction changes
        const glm::vec2 d = path[j].position - path[a].position;
        // Poses in the same place give no direction for a line, so a later one is tried.
        if (glm::length(d) < 1e-3f) continue;
        const bool reverse = path[j].reverse;
        const float line = reverse ? headingOf(-d) : headingOf(d);
        // Goes on rather than stopping: behind an S-bend a later pose may line up again. A blocked
        // line, in contrast, ends the attempt.
        if (std::abs(turnBetween(line, path[a].heading)) > mostTurn ||
            std::abs(turnBetween(line, path[j].heading)) > mostTurn)
          continue;
        if (!clear(path[a], path[j], headingOf(d), reverse)) break;
        best = j;
      }
    }
    if (best > a + 1) {
      // The straight line, a metre at a time.
      const glm::vec2 d = path[best].position - path[a].position;
      const float length = glm::length(d);
      const bool reverse = path[best].reverse;
      const float heading = reverse ? headingOf(-d) : headingOf(d);
      // Stops half a metre short so that no pose crowds the end point. A line of 3.2 m gets poses
      // at 1 and 2 m, then its end.
      for (float s = 1.0f; s < length - 0.5f; s += 1.0f)
        out.push_back({path[a].position + d * (s / length), heading, reverse});
    }
    // The pose itself is kept with its own heading and flag, so changes of direction survive for
    // whoever follows the path.
    out.push_back(path[best]);
    a = best;
  }
  return out;
}

}  // namespace driver
