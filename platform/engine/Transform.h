#pragma once
// Placement of an object: local position, rotation and scale under an optional parent.
// Axes: x right, y up, z forward; a positive turn about y carries +z toward +x. Euler angles are
// (pitch about x, yaw about y, roll about z) in degrees, applied roll first, then pitch, then yaw.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"

namespace engine {

class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);

  // Local placement (relative to the parent).
  const glm::vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    changed();
  }
  const glm::quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    changed();
  }
  void setLocalAngles(const glm::vec3& degrees);
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    changed();
  }

  // World placement.
  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);
  glm::vec3 angles() const;
  void setAngles(const glm::vec3& degrees);
  void setPose(const glm::vec3& p, const glm::quat& q);
  glm::vec3 worldScale() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 toWorldMatrix() const;
  glm::mat4 toLocalMatrix() const { return glm::inverse(toWorldMatrix()); }
  glm::vec3 toWorld(const glm::vec3& p) const;
  glm::vec3 toLocal(const glm::vec3& p) const;
  glm::vec3 directionToWorld(const glm::vec3& d) const { return rotation() * d; }

  // Turns about a world axis through a world point: position and rotation both change.
  void turnAbout(const glm::vec3& point, const glm::vec3& axis, float degrees);
  // Points +z at `target`, keeping +y as close to `up` as possible.
  void lookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

  // Hierarchy. A new parent keeps the world placement unless keepWorld is false.
  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool keepWorld = true);
  void detach() { setParent(nullptr); }
  const std::vector<Transform*>& children() const { return children_; }
  // A descendant by a path of names separated by '/', or nullptr.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const;
  Transform& root();

  // From now on, every change of this placement (its local position, rotation or scale, or its
  // parent) sets `*flag`: the physics then looks at a resting body's placement only when it was
  // changed, instead of at every step. One watcher at a time: false when another one watches.
  bool watchChanges(bool* flag);
  // Stops `flag` watching (nothing when it does not).
  void stopWatching(const bool* flag) {
    if (changeFlag_ == flag) changeFlag_ = nullptr;
  }

 private:
  friend class World;
  friend class ObjectCopier;
  friend class Removals;

  void changed() {
    if (changeFlag_) *changeFlag_ = true;
  }

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  bool* changeFlag_ = nullptr;  // see watchChanges
};

// Rotation from Euler angles in degrees (roll, then pitch, then yaw) and back (angles in [0, 360)).
glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);
// Rotation of `degrees` about `axis`.
glm::quat angleAxis(float degrees, const glm::vec3& axis);
// Rotation that points +z along `forward` with +y toward `up`.
glm::quat rotationFacing(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

}  // namespace engine
