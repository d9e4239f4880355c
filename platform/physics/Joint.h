#pragma once
// The joints' common part: ties the rigid body on this object to a connected body (or, with none,
// to the world) at an anchor. Built when both bodies are in the physics; gone while either is
// disabled, and built afresh when it comes back. Collisions between the two bodies can be switched on
// and off at any time.

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/physics/PhysicsLink.h"

namespace physics {

class RigidBody;
struct JointRecord;

enum class JointKind { point, hinge, fixed };

class Joint : public engine::Component {
 public:
  // The other body; empty: the joint holds this body to the world.
  RigidBody* otherBody() const { return otherBody_.get(); }
  void setOtherBody(RigidBody* body);
  // The joint's point in this object's local coordinates; the connected body is held at the world
  // point where it is when the joint is built.
  const glm::vec3& anchor() const { return anchor_; }
  void setAnchor(const glm::vec3& local);
  // Whether the two jointed bodies collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool enable);

  // Built into the physics (both bodies present).
  bool isBuilt() const;
  virtual JointKind kind() const = 0;

  void onSwitchOn() override;
  void onSwitchOff() override;

  // The fields every joint shares (otherBody, anchor, enableCollision); the joints include them.
  static void describe(engine::TypeBuilder<Joint>& t);

 protected:
  void settingsChanged();

 private:
  friend class BulletBuilder;

  // The connected body as scene files and the console name it: a reference to a RigidBody.
  engine::Handle<RigidBody> otherBodyHandle() const { return otherBody_; }
  void setOtherBodyHandle(engine::Handle<RigidBody> body);

  engine::Handle<RigidBody> otherBody_;
  glm::vec3 anchor_{0.0f};
  bool enableCollision_ = false;
  PhysicsLink<JointRecord> record_;
};

}  // namespace physics
