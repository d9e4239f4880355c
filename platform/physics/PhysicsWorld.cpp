/*
 * Passes the engine's step and frame calls on to the Bullet scene it owns, converting gravity
 * between glm and Bullet types.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/World.h"
#include "platform/physics/BulletScene.h"

namespace physics {

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<BulletScene>()) {}

// Defined here because unique_ptr needs the complete BulletScene to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  scene_->dynamics().setGravity(toBt(gravity));
}

glm::vec3 PhysicsWorld::gravity() const {
  return toGlm(scene_->dynamics().getGravity());
}

long long PhysicsWorld::stepCount() const {
  return scene_->stepCount();
}

float PhysicsWorld::impactSpeed() const {
  return scene_->impactSpeed();
}

void PhysicsWorld::stepPhysics(engine::World& world, float stepSeconds) {
  scene_->step(world, stepSeconds);
}

void PhysicsWorld::beforeFrame(engine::World& world) {
  const engine::Time& time = world.time();
  // The share of a step already accumulated: 0.005 s of a 0.02 s step gives 0.25. Without a step
  // length it is 1, which avoids dividing by zero.
  float alpha =
      time.physicsStep > 0.0f ? static_cast<float>(time.physicsAccumulator / time.physicsStep) : 1.0f;
  scene_->writeInterpolated(alpha);
}

}  // namespace physics
