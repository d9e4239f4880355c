/*
 * Builds small physics scenes for the tests and runs them in fixed frames. A test places objects
 * through the builders, adds a log component where it wants to see callbacks, advances time with
 * steps() or seconds(), then checks placements and logged lines. The logs write into vectors the
 * test passes in, so several can share one and show the order of their callbacks.
 */
#pragma once
// A fresh world with physics, a ground and small builders for bodies and triggers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

// Writes "<phase> <other object's name>" for each trigger callback it gets.
class TriggerLog : public engine::Component {
 public:
  explicit TriggerLog(std::vector<std::string>& lines) : lines_(&lines) {}
  void onTriggerBegin(engine::Collider& other) override { note("begin", other); }
  void onTriggerTouch(engine::Collider& other) override { note("touch", other); }
  void onTriggerEnd(engine::Collider& other) override { note("end", other); }

 private:
  void note(const char* phase, engine::Collider& other) {
    lines_->push_back(std::string(phase) + " " + other.object().name());
  }
  // The test's own vector, touched only inside a callback: it must outlive the last step, not this
  // component.
  std::vector<std::string>* lines_;
};

// Writes "collide <other object's name>" for each collision enter, and keeps the impact speeds.
class CollisionLog : public engine::Component {
 public:
  explicit CollisionLog(std::vector<std::string>& lines) : lines_(&lines) {}
  void onCollisionBegin(engine::Collider& other) override {
    lines_->push_back("collide " + other.object().name());
    // Read during the callback, while the speed belongs to this contact; once the steps are over
    // it reads 0.
    speeds.push_back(world().of<physics::PhysicsWorld>().impactSpeed());
  }
  std::vector<float> speeds;

 private:
  std::vector<std::string>* lines_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  engine::World world;
  // Must stay declared after world: members are initialised in that order, and install() needs a
  // live world.
  physics::PhysicsWorld& physics = world.install(std::make_unique<physics::PhysicsWorld>());

  engine::SceneObject& ground(const std::string& name = "ground") {
    engine::SceneObject& g = world.createObject(name);
    g.add<physics::PlaneCollider>();
    return g;
  }
  engine::SceneObject& box(const std::string& name, const glm::vec3& at, const glm::vec3& size, float mass) {
    engine::SceneObject& b = world.createObject(name);
    b.transform().setPosition(at);
    physics::RigidBody& body = b.add<physics::RigidBody>();
    body.setMass(mass);
    // Full edge lengths: a 1 m box placed at y = 0.5 just stands on the ground at 0.
    b.add<physics::BoxCollider>().setSize(size);
    return b;
  }
  engine::SceneObject& ball(const std::string& name, const glm::vec3& at, float radius) {
    engine::SceneObject& b = world.createObject(name);
    b.transform().setPosition(at);
    b.add<physics::RigidBody>();
    b.add<physics::SphereCollider>().setRadius(radius);
    return b;
  }
  engine::SceneObject& triggerBox(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
    engine::SceneObject& t = world.createObject(name);
    t.transform().setPosition(at);
    auto& collider = t.add<physics::BoxCollider>();
    collider.setSize(size);
    collider.setTrigger(true);
    return t;
  }
  // Runs whole physics steps (one frame each).
  void steps(int count) {
    for (int i = 0; i < count; ++i) world.step(world.time().physicsStep);
  }
  // Adding 0.5 rounds to the nearest step: 0.5 s in 0.02 s steps is 25, but a quotient a hair
  // below would be cut to 24.
  void seconds(float s) { steps(static_cast<int>(s / world.time().physicsStep + 0.5f)); }
};

}  // namespace physics_test
