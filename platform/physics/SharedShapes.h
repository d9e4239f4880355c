#pragma once
// Internal to platform/physics: one Bullet shape for all box colliders of the same size. A box shape
// holds nothing but its size, so colliders can share it; a yard of ten thousand crates then has one
// crate shape, as a hand-made Bullet world would, instead of ten thousand that every step reads.

#include <map>
#include <memory>
#include <tuple>

#include <btBulletDynamicsCommon.h>

namespace physics {

class SharedShapes {
 public:
  // The shape to use for `shape`: the one already made of the same box, or `shape` itself (kept for
  // the next one). Shapes other than boxes are their own.
  std::shared_ptr<btCollisionShape> share(std::shared_ptr<btCollisionShape> shape);

 private:
  using BoxKey = std::tuple<btScalar, btScalar, btScalar, btScalar>;  // half extents, margin
  std::map<BoxKey, std::weak_ptr<btCollisionShape>> boxes_;
  std::size_t sweptAt_ = 0;  // boxes_ held this many entries after the last sweep
};

}  // namespace physics
