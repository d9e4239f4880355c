/*
 * Finds the shortest curve of three pieces, arcs or straights, that joins two poses at a fixed
 * turning radius, and samples it into poses to drive. Both entry points first pass through
 * normalise, which turns the problem so that the goal lies along +x and measures it in radii. Then
 * shortest tries six turn patterns and keeps the least total. dubinsLength stops there and scales
 * the total back to metres, while dubinsPath walks the chosen pieces one after another from the
 * start pose. The radius must be above zero, since lengths are divided by it.
 */
#include "app/driver/DubinsPath.h"

#include <array>
#include <cmath>
#include <limits>

#include "app/driver/DriveMath.h"

namespace driver {

namespace {

// In the usual plane frame (angles counter-clockwise from +x) with lengths in turning radii: L
// turns left (counter-clockwise), R right, S goes straight.
enum class Turn { left, straight, right };

// Lengths are in radii, so an arc's length is also its angle in radians. Check valid before
// total(): a word that does not fit keeps zero lengths and would look like the shortest of all.
struct Word {
  std::array<Turn, 3> turns;
  std::array<double, 3> lengths{0.0, 0.0, 0.0};
  bool valid = false;
  double total() const { return lengths[0] + lengths[1] + lengths[2]; }
};

// Brings an angle into one positive turn, because an arc can only be driven onward: -0.1 becomes
// about 6.18, nearly a full circle. fmod keeps the sign of its input, hence the added turn.
double wrap(double angle) {
  const double twoPi = 2.0 * 3.14159265358979323846;
  angle = std::fmod(angle, twoPi);
  return angle < 0.0 ? angle + twoPi : angle;
}

// The plane frame's angle of a heading (0 faces +z, positive toward +x).
double planeAngle(float heading) {
  // The same formula turns a plane angle back into a heading, which dubinsPath relies on when it
  // writes its poses.
  return 0.5 * 3.14159265358979323846 - static_cast<double>(heading);
}

// Each block solves one pattern in closed form. With alpha = beta = 0 and d = 5,
// left-straight-left gets p2 = 2 + 25 - 2 = 25, so its lengths are 0, 5, 0.
Word shortest(double alpha, double beta, double d) {
  const double sa = std::sin(alpha);
  const double sb = std::sin(beta);
  const double ca = std::cos(alpha);
  const double cb = std::cos(beta);
  const double cab = std::cos(alpha - beta);
  const double twoPi = 2.0 * 3.14159265358979323846;
  std::array<Word, 6> words;
  words[0].turns = {Turn::left, Turn::straight, Turn::left};
  if (double p2 = 2.0 + d * d - 2.0 * cab + 2.0 * d * (sa - sb); p2 >= 0.0) {
    const double t = std::atan2(cb - ca, d + sa - sb);
    words[0].lengths = {wrap(t - alpha), std::sqrt(p2), wrap(beta - t)};
    words[0].valid = true;
  }
  words[1].turns = {Turn::right, Turn::straight, Turn::right};
  if (double p2 = 2.0 + d * d - 2.0 * cab + 2.0 * d * (sb - sa); p2 >= 0.0) {
    const double t = std::atan2(ca - cb, d - sa + sb);
    words[1].lengths = {wrap(alpha - t), std::sqrt(p2), wrap(t - beta)};
    words[1].valid = true;
  }
  words[2].turns = {Turn::left, Turn::straight, Turn::right};
  // The straight crosses between two circles turning opposite ways. p2 goes negative when their
  // centres are less than two radii apart, and then no such line exists.
  if (double p2 = -2.0 + d * d + 2.0 * cab + 2.0 * d * (sa + sb); p2 >= 0.0) {
    const double p = std::sqrt(p2);
    const double t = std::atan2(-ca - cb, d + sa + sb) - std::atan2(-2.0, p);
    words[2].lengths = {wrap(t - alpha), p, wrap(t - wrap(beta))};
    words[2].valid = true;
  }
  words[3].turns = {Turn::right, Turn::straight, Turn::left};
  if (double p2 = -2.0 + d * d + 2.0 * cab - 2.0 * d * (sa + sb); p2 >= 0.0) {
    const double p = std::sqrt(p2);
    const double t = std::atan2(ca + cb, d - sa - sb) - std::atan2(2.0, p);
    words[3].lengths = {wrap(alpha - t), p, wrap(beta - t)};
    words[3].valid = true;
  }
  words[4].turns = {Turn::right, Turn::left, Turn::right};
  // Three arcs only work for poses close together, where the middle circle can touch both others.
  // With alpha = beta = 0, c is 1 - d * d / 8, so d may be at most 4.
  if (double c = (6.0 - d * d + 2.0 * cab + 2.0 * d * (sa - sb)) / 8.0; std::abs(c) <= 1.0) {
    const double phi = std::atan2(ca - cb, d - sa + sb);
    const double p = wrap(twoPi - std::acos(c));
    const double t = wrap(alpha - phi + wrap(p / 2.0));
    words[4].lengths = {t, p, wrap(alpha - beta - t + wrap(p))};
    words[4].valid = true;
  }
  words[5].turns = {Turn::left, Turn::right, Turn::left};
  if (double c = (6.0 - d * d + 2.0 * cab + 2.0 * d * (sb - sa)) / 8.0; std::abs(c) <= 1.0) {
    const double phi = std::atan2(ca - cb, d + sa - sb);
    const double p = wrap(twoPi - std::acos(c));
    const double t = wrap(-alpha - phi + p / 2.0);
    words[5].lengths = {t, p, wrap(wrap(beta) - alpha - t + wrap(p))};
    words[5].valid = true;
  }
  Word best;
  double shortestTotal = std::numeric_limits<double>::max();
  for (const Word& w : words) {
    // The strict comparison lets the earlier pattern win a tie. If nothing fits, best goes back
    // with valid still false.
    if (w.valid && w.total() < shortestTotal) {
      shortestTotal = w.total();
      best = w;
    }
  }
  return best;
}

struct Normalised {
  double alpha = 0.0;
  double beta = 0.0;
  double d = 0.0;
};

// Poses 25 m apart at a radius of 5 m give d = 5. Both angles are taken relative to the line from
// start to goal.
Normalised normalise(const PathPoint& from, const PathPoint& to, float radius) {
  const double dx = (to.position.x - from.position.x) / radius;
  const double dy = (to.position.y - from.position.y) / radius;
  const double theta = wrap(std::atan2(dy, dx));
  return {wrap(planeAngle(from.heading) - theta), wrap(planeAngle(to.heading) - theta),
          std::sqrt(dx * dx + dy * dy)};
}

}  // namespace

float dubinsLength(const PathPoint& from, const PathPoint& to, float radius) {
  const Normalised n = normalise(from, to, radius);
  const Word w = shortest(n.alpha, n.beta, n.d);
  // Infinity makes a missing way lose any comparison for the shorter one.
  return w.valid ? static_cast<float>(w.total()) * radius : std::numeric_limits<float>::infinity();
}

std::optional<DubinsPath> dubinsPath(const PathPoint& from, const PathPoint& to, float radius, float spacing,
                                     bool backwards) {
  // Backing up is driving forward with the truck turned round.
  PathPoint start = from;
  PathPoint end = to;
  if (backwards) {
    start.heading += pi;
    end.heading += pi;
  }
  const Normalised n = normalise(start, end, radius);
  const Word w = shortest(n.alpha, n.beta, n.d);
  if (!w.valid) return std::nullopt;
  DubinsPath path;
  path.length = static_cast<float>(w.total()) * radius;
  double x = start.position.x;
  double y = start.position.y;
  double phi = planeAngle(start.heading);
  // The spacing in radii, to match the word's lengths.
  const double step = static_cast<double>(spacing) / radius;
  for (int s = 0; s < 3; ++s) {
    const double length = w.lengths[static_cast<std::size_t>(s)];
    const Turn turn = w.turns[static_cast<std::size_t>(s)];
    // Rounding up keeps the poses no further apart than the spacing: a length of 5 with a step of
    // 0.4 gives 13 pieces. A piece of zero length still adds one pose, repeating the place where
    // it starts.
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
    const double x0 = x;
    const double y0 = y;
    const double phi0 = phi;
    for (int i = 1; i <= pieces; ++i) {
      // Measured from the piece's own start, so rounding does not build up from pose to pose, and
      // the last one lands on the piece's end, where the next begins.
      const double t = length * i / pieces;
      if (turn == Turn::straight) {
        x = x0 + t * std::cos(phi0) * radius;
        y = y0 + t * std::sin(phi0) * radius;
        phi = phi0;
      } else if (turn == Turn::left) {
        // From phi0 = 0, a quarter turn left moves the truck one radius along x and one along y.
        x = x0 + (std::sin(phi0 + t) - std::sin(phi0)) * radius;
        y = y0 + (-std::cos(phi0 + t) + std::cos(phi0)) * radius;
        phi = phi0 + t;
      } else {
        x = x0 + (-std::sin(phi0 - t) + std::sin(phi0)) * radius;
        y = y0 + (std::cos(phi0 - t) - std::cos(phi0)) * radius;
        phi = phi0 - t;
      }
      PathPoint pose;
      pose.position = {static_cast<float>(x), static_cast<float>(y)};
      // Takes the half turn added for backing up off again, so the pose holds the way the truck
      // itself faces.
      pose.heading = static_cast<float>(0.5 * 3.14159265358979323846 - phi) - (backwards ? pi : 0.0f);
      pose.reverse = backwards;
      path.poses.push_back(pose);
    }
  }
  return path;
}

}  // namespace driver
