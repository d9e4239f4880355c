#pragma once
// Flags for things the game makes for itself at run time (a mirror's texture and cameras): hidden
// from the scene hierarchy that tools list, and never written when a scene is saved.
//
// Objects carry their flags in an ObjectFlags component (setHideFlags adds one when needed), so
// objects without flags pay nothing; textures carry them directly (RenderTexture).

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace engine {

enum class HideFlags : std::uint8_t {
  none = 0,
  hideInHierarchy = 1,  // left out of hierarchy listings
  dontSave = 2,         // never written into a scene file
  hideAndDontSave = 3,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
// True when every flag of `wanted` is set in `flags`.
constexpr bool hasFlags(HideFlags flags, HideFlags wanted) {
  return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(wanted)) ==
         static_cast<std::uint8_t>(wanted);
}

// The hide flags of its object.
class ObjectFlags : public Component {
 public:
  HideFlags hideFlags = HideFlags::none;
};

// Sets the flags of `object` (adding an ObjectFlags component when it has none).
inline void setHideFlags(GameObject& object, HideFlags flags) {
  ObjectFlags* own = object.getComponent<ObjectFlags>();
  if (!own) own = &object.addComponent<ObjectFlags>();
  own->hideFlags = flags;
}
// The flags of `object` (none without an ObjectFlags component).
inline HideFlags hideFlagsOf(const GameObject& object) {
  const ObjectFlags* own = object.getComponent<ObjectFlags>();
  return own ? own->hideFlags : HideFlags::none;
}

}  // namespace engine
