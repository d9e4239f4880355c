#pragma once
// The truck and the trailer as object templates, built in code from small tables. The root object
// sits at the height of the wheel centres (spring at rest); +z is the front.
//
//   Truck (tag "Player"): RigidBody, VehicleDrive, chassis and cab boxes
//     wheels "Wheel FL/FR" (steered) and "Wheel ML/MR/RL/RR" (driven)
//     "Fork" (tag "ForkPlatform"): ForkPlatform, platform and back-plate boxes
//   Trailer: RigidBody, bed box, four wheels

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace physics {
class PointJoint;
}  // namespace physics

namespace kit {

struct WheelPlacement {
  std::string name;
  glm::vec3 position;  // wheel centre in the root's frame
  bool steered = false;
  bool driven = false;
};

struct BoxPlacement {
  glm::vec3 center;
  glm::vec3 size;
};

struct TruckLayout {
  float mass = 6000.0f;
  glm::vec3 centerOfMass{0.0f, 0.4f, 0.0f};
  std::vector<BoxPlacement> body{
      {{0.0f, 0.9f, -0.4f}, {2.4f, 0.8f, 6.4f}},  // chassis and load bed
      {{0.0f, 2.0f, 1.9f}, {2.4f, 1.4f, 1.8f}},   // cab
  };
  float wheelRadius = 0.5f;
  float suspensionDistance = 0.3f;
  std::vector<WheelPlacement> wheels{
      {"Wheel FL", {-1.1f, 0.0f, 2.2f}, true, false},  {"Wheel FR", {1.1f, 0.0f, 2.2f}, true, false},
      {"Wheel ML", {-1.1f, 0.0f, -1.3f}, false, true}, {"Wheel MR", {1.1f, 0.0f, -1.3f}, false, true},
      {"Wheel RL", {-1.1f, 0.0f, -2.6f}, false, true}, {"Wheel RR", {1.1f, 0.0f, -2.6f}, false, true},
  };
  // The platform object at its lowest: the tines' undersides a few centimetres above the ground, so
  // they slip under a pallet and leave it standing when lowered.
  glm::vec3 forkPosition{0.0f, -0.36f, 3.1f};
  std::vector<BoxPlacement> fork{
      {{-0.4f, 0.0f, 0.75f}, {0.2f, 0.08f, 1.5f}},  // left tine
      {{0.4f, 0.0f, 0.75f}, {0.2f, 0.08f, 1.5f}},   // right tine
      {{0.0f, 0.6f, 0.0f}, {1.8f, 1.1f, 0.1f}},     // back plate, so a load does not slide onto the cab
  };
  glm::vec3 hitch{0.0f, 0.4f, -3.8f};  // where a trailer couples
};

struct TrailerLayout {
  float mass = 2500.0f;
  glm::vec3 centerOfMass{0.0f, 0.4f, 0.0f};
  std::vector<BoxPlacement> body{
      {{0.0f, 1.0f, 0.0f}, {2.4f, 0.8f, 6.0f}},  // bed
  };
  float wheelRadius = 0.5f;
  float suspensionDistance = 0.3f;
  std::vector<WheelPlacement> wheels{
      {"Wheel FL", {-1.1f, 0.0f, -1.2f}},
      {"Wheel FR", {1.1f, 0.0f, -1.2f}},
      {"Wheel RL", {-1.1f, 0.0f, -2.3f}},
      {"Wheel RR", {1.1f, 0.0f, -2.3f}},
  };
  glm::vec3 hitch{0.0f, 0.4f, 3.6f};  // the tow eye, joined to the truck's hitch
};

engine::SceneObject& buildTruckTemplate(engine::World& world, const TruckLayout& layout = TruckLayout{});
engine::SceneObject& buildTrailerTemplate(engine::World& world,
                                          const TrailerLayout& layout = TrailerLayout{});

// Where a trailer's root goes so that its tow eye meets the truck's hitch (both placed at `truck`'s
// rotation).
glm::vec3 trailerPositionBehind(const engine::SceneObject& truck,
                                const TruckLayout& truckLayout = TruckLayout{},
                                const TrailerLayout& trailerLayout = TrailerLayout{});
// Joins a placed trailer to a truck at the trailer's tow eye, without collisions between the two.
physics::PointJoint& coupleTrailer(engine::SceneObject& trailer, engine::SceneObject& truck,
                                   const TrailerLayout& trailerLayout = TrailerLayout{});

}  // namespace kit
