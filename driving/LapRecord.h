#pragma once
// A lap of a checkpoint route as the ghost keeps it: its time, the time at each gate, and the truck's
// placement every `step` seconds from the lap's start. Stored as one line of text under the key
// "BestLap/<scene>" ("lap 1 <time> <step> <gates> <gate times...> <placements> <x y z qx qy qz qw>...");
// a text that does not read as one is no lap.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct LapRecord {
  struct Placement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  static constexpr std::size_t maxPlacements = 20000;  // a lap of over half an hour at ten a second

  float seconds = 0.0f;
  float step = 0.1f;
  std::vector<float> gates;  // seconds from the start at which each gate was passed
  std::vector<Placement> placements;

  std::string text() const;
  static std::optional<LapRecord> parse(std::string_view text);
  // Where the truck was `since` seconds into the lap (between two placements, in between).
  Placement at(float since) const;
};
