#pragma once
// Internal to platform/physics: placements without scale, and the conversions between our math
// types and Bullet's.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}  // namespace engine

namespace physics {

inline btVector3 toBt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 toGlm(const btVector3& v) {
  return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion toBt(const glm::quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat toGlm(const btQuaternion& q) {
  return glm::quat(q.w(), q.x(), q.y(), q.z());
}

// A placement without scale.
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  friend bool operator==(const Pose&, const Pose&) = default;
};
inline btTransform toBt(const Pose& p) {
  return btTransform(toBt(p.rotation), toBt(p.position));
}
// A move by `v` without turning.
inline btTransform translation(const glm::vec3& v) {
  return btTransform(btQuaternion::getIdentity(), toBt(v));
}
inline Pose toPose(const btTransform& t) {
  return Pose{toGlm(t.getOrigin()), toGlm(t.getRotation())};
}
inline Pose compose(const Pose& a, const Pose& b) {
  return Pose{a.position + a.rotation * b.position, a.rotation * b.rotation};
}
inline Pose inverse(const Pose& p) {
  glm::quat r = glm::inverse(p.rotation);
  return Pose{r * -p.position, r};
}
// World placement of an object.
Pose worldPose(const engine::Transform& t);
// Placement of `t` in the frame of its ancestor `ancestor` (scale of the chain applied to positions).
Pose poseInAncestor(const engine::Transform& t, const engine::Transform& ancestor);

}  // namespace physics
