#pragma once
// What the driver reads of a level's own objects: the ground a trigger volume covers, whether a
// result panel shows, the button a level asks to be pressed.

#include <optional>
#include <string>
#include <vector>

#include "app/driver/PathPlanner.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace driver {

// The ground covered by the object's trigger box (or its first box), shrunk by `inset` metres on
// every side (never below a quarter of the box); none when it has no box.
std::optional<GoalRegion> regionOf(const engine::SceneObject& volume, float inset);

// The top of the object's box, world height; none without a box.
std::optional<float> topOf(const engine::SceneObject& object);

// The result panels of the level: the panels its goal handlers (`win`) show, and every panel that
// pays the level's result (the kit's LevelCompletePanel: a goal of pieces, a lap's end, a timed run
// over).
std::vector<engine::SceneObject*> resultPanels(const engine::World& world);
// One of them shows.
bool resultShown(const engine::World& world);

// The active object of that name or path that holds a button, or nullptr.
engine::SceneObject* buttonNamed(const engine::World& world, std::string_view name);

}  // namespace driver
