/*
 * Stores a placement relative to its parent and works out world values on request by climbing the
 * parent chain, so moving a parent needs no update of its descendants. World setters go the other
 * way: they convert into the parent's space and store the local result. Writes to the placement
 * also raise the watcher's flag through changed(). Parent and child pointers mirror each other and
 * must stay free of cycles, since the climbing functions stop at a null parent.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/SceneObject.h"

namespace engine {

namespace {

// Maps an angle into [0, 360): 725 gives 5. fmod keeps the sign of its input, so -90 stays -90
// until 360 is added, giving 270.
float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a tiny negative value can round up to exactly 360.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat angleAxis(float degrees, const glm::vec3& axis) {
  float length = glm::length(axis);
  if (length <= 0.0f) return glm::quat(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), axis / length);
}

glm::quat quatFromEuler(const glm::vec3& degrees) {
  return angleAxis(degrees.y, {0, 1, 0}) * angleAxis(degrees.x, {1, 0, 0}) * angleAxis(degrees.z, {0, 0, 1});
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
  // R = Ry(yaw) * Rx(pitch) * Rz(roll); glm matrices are indexed [column][row].
  glm::mat3 r = glm::mat3_cast(glm::normalize(q));
  // This element is -sin(pitch). Rounding can push it slightly past 1, where asin would return
  // NaN, hence the clamp.
  float sinPitch = std::clamp(-r[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  // Both atan2 calls divide out cos(pitch), which vanishes near 90 degrees. Since asin covers only
  // -90 to 90, angles may return in another form: (100, 0, 0) comes back as (80, 180, 180), the
  // same rotation.
  if (std::abs(sinPitch) < 0.9999f) {
    yaw = std::atan2(r[2][0], r[2][2]);
    roll = std::atan2(r[0][1], r[1][1]);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
    yaw = std::atan2(-r[0][2], r[0][0]);
  }
  return {wrapDegrees(glm::degrees(pitch)), wrapDegrees(glm::degrees(yaw)), wrapDegrees(glm::degrees(roll))};
}

glm::quat rotationFacing(const glm::vec3& forward, const glm::vec3& up) {
  float length = glm::length(forward);
  if (length <= 1e-6f) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = forward / length;
  glm::vec3 r = glm::cross(up, f);
  if (glm::length(r) <= 1e-6f) {
    // `up` is parallel to the view: pick any right-angle axis.
    r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
  }
  // The cross product's length is the sine of the angle between its inputs, so it must be
  // normalized before serving as a matrix column.
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

// Parent, children and change flag are left out: a copy starts as an unwatched root, and no other
// transform's child list changes.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::setLocalAngles(const glm::vec3& degrees) {
  localRotation_ = quatFromEuler(degrees);
  changed();
}

glm::mat4 Transform::toWorldMatrix() const {
  // Translation * rotation * scale written out: the rotation's columns scaled, then the position.
  // The same numbers as the three matrix products, at a fraction of their cost.
  glm::mat4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = glm::vec4(localPosition_, 1.0f);
  return parent_ ? parent_->toWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
  return parent_ ? parent_->toWorld(localPosition_) : localPosition_;
}

void Transform::setPosition(const glm::vec3& p) {
  localPosition_ = parent_ ? parent_->toLocal(p) : p;
  changed();
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const glm::quat& q) {
  glm::quat world = glm::normalize(q);
  // World rotation is parent * local, so the inverse of the parent's rotation goes on the left.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
  changed();
}

glm::vec3 Transform::angles() const {
  return eulerFromQuat(rotation());
}
void Transform::setAngles(const glm::vec3& degrees) {
  setRotation(quatFromEuler(degrees));
}

void Transform::setPose(const glm::vec3& p, const glm::quat& q) {
  setPosition(p);
  setRotation(q);
}

glm::vec3 Transform::worldScale() const {
  return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

glm::vec3 Transform::toWorld(const glm::vec3& p) const {
  return glm::vec3(toWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::toLocal(const glm::vec3& p) const {
  return glm::vec3(toLocalMatrix() * glm::vec4(p, 1.0f));
}

void Transform::turnAbout(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  glm::quat turn = angleAxis(degrees, axis);
  // Turning 90 degrees about y through (1, 0, 0) takes position (2, 0, 0) to (1, 0, -1).
  setPosition(point + turn * (position() - point));
  setRotation(turn * rotation());
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& up) {
  glm::vec3 direction = target - position();
  if (glm::length(direction) <= 1e-6f) return;
  setRotation(rotationFacing(direction, up));
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  // Hanging a transform below its own descendant would close a loop, and root() would never end.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // World values must be read before parent_ changes, as they are computed through it.
  glm::vec3 worldPosition = position();
  glm::quat worldRotation = rotation();
  glm::vec3 oldScale = worldScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  changed();
  if (keepWorld) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    glm::vec3 parentScale = parent_ ? parent_->worldScale() : glm::vec3(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 2 under a parent of scale 4 gives local scale 0.5. An axis the parent scales
      // to 0 cannot be divided out and keeps its local scale.
      if (parentScale[axis] != 0.0f) localScale_[axis] = oldScale[axis] / parentScale[axis];
    }
  }
  object().parentChanged();
}

bool Transform::watchChanges(bool* flag) {
  // Repeating the call with the same flag succeeds. The flag is held as a raw pointer, so it must
  // outlive the watch.
  if (changeFlag_ && changeFlag_ != flag) return false;
  changeFlag_ = flag;
  return true;
}

// Descends one name at a time; among siblings of the same name the first wins. An empty path gives
// nullptr, not this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_) {
      if (c->object().name() == part) {
        next = c;
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

// Counts the transform itself as its own child, because the walk starts at this.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = this; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine
