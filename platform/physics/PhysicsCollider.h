#pragma once
// The shapes' common part: a collider belongs to the nearest rigid body at or above its object, or,
// without one, is fixed in the world where its object is. A trigger collider reports contacts
// (trigger events) and pushes nothing. Built at the next physics step after it is enabled; removing
// or disabling it ends its contacts without an exit event.

#include <glm/glm.hpp>

#include "platform/engine/Collider.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/physics/PhysicsLink.h"

namespace physics {

struct ColliderRecord;
struct ShapeData;
class RigidBody;

class PhysicsCollider : public engine::Collider {
 public:
  // Offset of the shape in the object's local coordinates.
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center);
  // Friction of a collider fixed in the world (a body's colliders use the body's friction).
  float friction() const { return friction_; }
  void setFriction(float friction);

  // The rigid body this collider is part of (or, before it is built, will be), or nullptr when fixed.
  RigidBody* body() const;
  // Built into the physics.
  bool isInPhysics() const;

  void onSwitchOn() override;
  void onSwitchOff() override;

  // Fills `out` with the Bullet shape, scaled by the object's world scale (physics internal).
  virtual void buildShape(ShapeData& out, const glm::vec3& scale) const = 0;
  // Shapes that only a fixed collider can have (planes, triangle meshes).
  virtual bool fixedOnly() const { return false; }

  // The fields every shape shares (isTrigger, center, friction); the shapes include them.
  static void describe(engine::TypeBuilder<PhysicsCollider>& t);

 protected:
  // A setter changed the shape: the physics builds it again.
  void shapeChanged();
  void triggerChanged() override;

 private:
  friend class BulletBuilder;

  glm::vec3 center_{0.0f};
  float friction_ = 0.8f;
  PhysicsLink<ColliderRecord> record_;
};

}  // namespace physics
