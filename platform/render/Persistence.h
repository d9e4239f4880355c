#pragma once
// How long-lived and how visible the things the game makes for itself at run time are (a mirror's
// texture and cameras): hidden from the object listings that tools show, and never written when a
// scene is saved.
//
// Objects carry theirs in an ObjectPersistence component (setPersistence adds one when needed), so
// objects without it pay nothing; textures carry it directly (RenderTexture).

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace render {

struct Persistence {
  bool hidden = false;    // left out of object listings
  bool notSaved = false;  // never written into a scene file

  friend bool operator==(const Persistence&, const Persistence&) = default;
};

// The persistence of its object. Final: a component of exactly this type is the one to read.
class ObjectPersistence final : public engine::Component {
 public:
  bool hidden = false;
  bool notSaved = false;

  static void describe(engine::TypeBuilder<ObjectPersistence>& t) {
    t.name("ObjectPersistence");
    t.about(
        "Marks an object the game made for itself at run time (a mirror's cameras): left out of object "
        "listings, never written into a scene file.");
    t.field("hidden", &ObjectPersistence::hidden);
    t.field("notSaved", &ObjectPersistence::notSaved);
  }
};

// Sets the persistence of `object` (adding an ObjectPersistence component when it has none).
inline void setPersistence(engine::SceneObject& object, Persistence persistence) {
  ObjectPersistence* own = object.component<ObjectPersistence>();
  if (!own) own = &object.add<ObjectPersistence>();
  own->hidden = persistence.hidden;
  own->notSaved = persistence.notSaved;
}
// The persistence of `object` (neither flag without an ObjectPersistence component).
inline Persistence persistenceOf(const engine::SceneObject& object) {
  const ObjectPersistence* own = object.component<ObjectPersistence>();
  return own ? Persistence{own->hidden, own->notSaved} : Persistence{};
}

}  // namespace render
