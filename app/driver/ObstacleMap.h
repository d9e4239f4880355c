#pragma once
// What stands in the truck's way, as a grid over the ground: every solid collider of the level that
// rises above what the truck drives over and below what it passes under, fixed ones and, where
// asked, bodies resting in the level (cargo, a parked car, cones). Moving platforms are left out:
// whoever drives over one watches it (PlatformWatch). The grid holds, for every cell, the distance
// to the nearest obstacle, so asking whether the truck fits somewhere costs a look-up.

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace driver {

class ObstacleMap {
 public:
  struct Options {
    glm::vec2 min{-50.0f};  // the area mapped, on the ground plane; outside it counts as blocked
    glm::vec2 max{50.0f};
    float cell = 0.5f;          // the finest cell; larger areas get larger cells
    float groundHeight = 0.0f;  // the height the truck drives at
    float stepHeight = 0.35f;   // what rises less above the ground is driven over
    float clearHeight = 4.2f;   // what starts higher above the ground is driven under
    bool restingBodies = true;  // bodies moved by physics count too (not only fixed colliders)
    // Objects whose bodies never count: the truck itself, a piece it carries, a trailer it pulls.
    std::vector<const engine::SceneObject*> ignore;
  };

  ObstacleMap() = default;
  static ObstacleMap build(const engine::World& world, const Options& options);

  // Distance from `point` to the nearest obstacle, metres; 0 inside one or outside the area.
  float clearance(glm::vec2 point) const;
  bool inside(glm::vec2 point) const;

  // The cells, for searches over them.
  int width() const { return width_; }
  int height() const { return height_; }
  float cell() const { return cell_; }
  glm::vec2 origin() const { return origin_; }
  glm::ivec2 cellOf(glm::vec2 point) const;
  glm::vec2 centreOf(glm::ivec2 cell) const;
  float clearanceAt(glm::ivec2 cell) const;

  // A convex outline on the ground that counts as an obstacle (tests, and what the world does not
  // show as a collider). Call before finish().
  void addOutline(const std::vector<glm::vec2>& corners);

 private:
  void start(const Options& options);
  void finish();
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  glm::vec2 origin_{0.0f};
  float cell_ = 1.0f;
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> blocked_;
  std::vector<float> distance_;  // metres from the cell's centre to the nearest blocked cell's
};

}  // namespace driver
