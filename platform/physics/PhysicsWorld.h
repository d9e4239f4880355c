#pragma once
// The physics of one world, on Bullet: steps the simulation in the frame's physics steps, writes body
// placements back to their objects and delivers trigger events. Components reach it with
// world().of<PhysicsWorld>() (the game sets up its worlds with one; a test installs its own).
//
// One physics step, in order: bodies, colliders, wheels and joints added or removed since the last
// step are built; placements moved by game code are taken over (a dynamic body placed by code is
// teleported, a kinematic one moves there); kinematic moves and wheel commands are applied; Bullet
// takes one fixed step; placements are written back and wheel contacts read; trigger enter, stay and
// exit events go to the components of both objects of each contact, then collision enters do.
//
// Collisions: two solid colliders touch from the first contact point Bullet finds between them (a few
// centimetres before the shapes meet) until the last one is gone; onCollisionBegin comes once, when
// they begin. Only pairs where one side's object (or its body's object) has a live component that
// overrides onCollisionBegin are tracked, so a world without such components pays nothing for them.

#include <memory>

#include <glm/glm.hpp>

#include "platform/engine/Backend.h"

namespace engine {
class World;
}  // namespace engine

namespace physics {

class BulletScene;

class PhysicsWorld final : public engine::Backend {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  // Gravity in m/s^2 (default (0, -9.81, 0)).
  void setGravity(const glm::vec3& gravity);
  glm::vec3 gravity() const;

  // Physics steps taken so far.
  long long stepCount() const;
  // Inside onCollisionBegin: how fast the two colliders met, along the contact normal, m/s (the
  // fastest point of their first contact); 0 anywhere else.
  float impactSpeed() const;

  void stepPhysics(engine::World& world, float stepSeconds) override;
  // Writes the drawn placement of interpolating bodies between the last two steps.
  void beforeFrame(engine::World& world) override;

  // The Bullet side; only platform/physics sources know its type.
  BulletScene& scene() { return *scene_; }

 private:
  std::unique_ptr<BulletScene> scene_;
};

}  // namespace physics
