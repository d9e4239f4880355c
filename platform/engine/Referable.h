#pragma once
// The part that objects and components share: a unique signed id and the anchor that handles watch.

#include <memory>
#include <unordered_map>

namespace engine {

class World;
class Referable;
template <class T>
class Handle;

// The shared cell that handles look through; `target` is cleared when the entity is destroyed.
struct Anchor {
  Referable* target = nullptr;
};

class Referable {
 public:
  Referable() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
  // A copy (a template's copy) is a new entity: fresh anchor, id given by the world.
  Referable(const Referable&) : Referable() {}
  Referable& operator=(const Referable&) { return *this; }
  virtual ~Referable() { anchor_->target = nullptr; }

  // Unique signed id within the world; negative for everything the world creates.
  int id() const { return id_; }
  // False once destroyed (even while the memory is still kept until the end of the frame).
  bool isAlive() const { return anchor_->target != nullptr; }

 private:
  friend class World;
  friend class Removals;
  template <class T>
  friend class Handle;
  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }
  void markDestroyed() { anchor_->target = nullptr; }

  std::shared_ptr<Anchor> anchor_;
  int id_ = 0;
};

// Original -> copy, for every object and component of a copied hierarchy.
using CloneMap = std::unordered_map<const Referable*, Referable*>;

}  // namespace engine
