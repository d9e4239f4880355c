#pragma once
// Registers the car-physics package's controllers for scene files and the console: CarPhysics (with
// its panel actions gazver, gazkes, motordurdur and motorcalistir) and AiCarDriver (its waypoints a
// list of references to placements). Safe to call more than once.
//
// Order: needs no other registration first; these types use only built-in kinds.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace carphysics {

void registerCarPhysicsTypes(engine::ComponentRegistry& registry);

}  // namespace carphysics
