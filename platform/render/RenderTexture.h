#pragma once
// A square picture that a camera renders into (a mirror's reflection, say). Shared by the materials
// that show it; the owner destroys it at once when done (destroyNow), after which cameras no longer
// render into it and the window frees its graphics memory.

#include <string>

#include "platform/render/Persistence.h"
#include "platform/render/Texture.h"

namespace render {

class RenderTexture : public Texture {
 public:
  // Sides outside [1, maxSide] are taken as the nearest limit, so a bad size in a scene never
  // asks the graphics side for an impossible texture.
  static constexpr int maxSide = 8192;

  // A square texture of `side` pixels with a depth buffer of `depthBits` (0, 16 or 24; others are
  // taken as 24, or 0 when not positive).
  RenderTexture(int side, int depthBits);

  int depthBits() const { return depthBits_; }
  // Marks the texture as meant to be power-of-two sized (mipmaps and wrapping on older devices).
  bool isPowerOfTwo() const { return powerOfTwo_; }
  void setPowerOfTwo(bool powerOfTwo) { powerOfTwo_ = powerOfTwo; }
  Persistence persistence() const { return persistence_; }
  void setPersistence(Persistence persistence) { persistence_ = persistence; }

  // Frees the texture at once; it stays a valid (empty) object for whoever still holds it.
  void destroyNow() { destroyed_ = true; }
  bool isDestroyed() const { return destroyed_; }

  static int clampSide(int side) { return side < 1 ? 1 : (side > maxSide ? maxSide : side); }

 private:
  int depthBits_ = 0;
  bool powerOfTwo_ = false;
  bool destroyed_ = false;
  Persistence persistence_;
};

}  // namespace render
