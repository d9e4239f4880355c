/*
 * Writes a lap as one line of text, reads it back, and finds the truck's pose at any moment of it.
 * text() and parse() must agree on the order of the values; each list comes after its count, so
 * parse() can size it before reading. at() divides by step, which parse() only accepts above zero.
 */
#include "driving/LapRecord.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace {

// Reads the next number of `rest`; false at the end or on anything else.
template <class T>
bool next(std::string_view& rest, T& out) {
  // from_chars does not skip leading blanks itself.
  const std::size_t start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  rest.remove_prefix(start);
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), out);
  if (error != std::errc()) return false;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  // from_chars also reads "inf" and "nan" as numbers; those are refused here.
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

}  // namespace

std::string LapRecord::text() const {
  // Times are written so that they read back exactly, while poses are rounded to 3 and 4 decimals.
  std::string out = fmt::format("lap 1 {} {} {}", seconds, step, gates.size());
  for (float gate : gates) out += fmt::format(" {}", gate);
  out += fmt::format(" {}", placements.size());
  for (const Placement& p : placements) {
    out += fmt::format(" {:.3f} {:.3f} {:.3f} {:.4f} {:.4f} {:.4f} {:.4f}", p.position.x, p.position.y,
                       p.position.z, p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w);
  }
  return out;
}

std::optional<LapRecord> LapRecord::parse(std::string_view text) {
  if (text.substr(0, 6) != "lap 1 ") return std::nullopt;
  std::string_view rest = text.substr(6);
  LapRecord lap;
  std::size_t gates = 0;
  std::size_t placements = 0;
  if (!next(rest, lap.seconds) || !next(rest, lap.step) || !next(rest, gates)) return std::nullopt;
  // The count is limited before the resize, so a damaged text cannot ask for a huge list.
  if (lap.seconds <= 0.0f || lap.step <= 0.0f || gates > 1000) return std::nullopt;
  lap.gates.resize(gates);
  for (float& gate : lap.gates)
    if (!next(rest, gate)) return std::nullopt;
  if (!next(rest, placements) || placements == 0 || placements > maxPlacements) return std::nullopt;
  lap.placements.resize(placements);
  for (Placement& p : lap.placements) {
    glm::quat& q = p.rotation;
    if (!next(rest, p.position.x) || !next(rest, p.position.y) || !next(rest, p.position.z) ||
        !next(rest, q.x) || !next(rest, q.y) || !next(rest, q.z) || !next(rest, q.w))
      return std::nullopt;
    // Rounding leaves the length slightly off 1, which normalising mends; below 0.5 it is no
    // rounded rotation.
    if (glm::length(q) < 0.5f) return std::nullopt;
    q = glm::normalize(q);
  }
  // Anything but blanks after the last placement makes the whole text invalid.
  if (rest.find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
  return lap;
}

LapRecord::Placement LapRecord::at(float since) const {
  if (placements.empty()) return {};
  // With a step of 0.5, 1.25 s gives index 2.5: halfway between placements 2 and 3. Negative times
  // count as 0.
  const float index = std::max(since, 0.0f) / step;
  const auto first = static_cast<std::size_t>(index);
  // From the last placement on the truck stays there, which also keeps first + 1 within the list:
  // with four placements, index 3 or more returns the last.
  if (first + 1 >= placements.size()) return placements.back();
  const float along = index - static_cast<float>(first);
  const Placement& a = placements[first];
  const Placement& b = placements[first + 1];
  return {glm::mix(a.position, b.position, along), glm::slerp(a.rotation, b.rotation, along)};
}
