#pragma once
// The generated pictures (SurfacePatterns) as mipmapped OpenGL textures, made once when the window
// starts, with each picture's mean colour: a surface shows its material's colour, varied as the
// picture varies about its mean.

#include <array>
#include <optional>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/look/SurfacePatterns.h"
#include "platform/render/Material.h"

namespace app {

class SurfaceTextures {
 public:
  struct Entry {
    GLuint texture = 0;
    glm::vec3 mean{1.0f};
    float tile = 1.0f;  // metres of surface one picture covers (a road: along it)
  };

  SurfaceTextures() = default;
  SurfaceTextures(const SurfaceTextures&) = delete;
  SurfaceTextures& operator=(const SurfaceTextures&) = delete;
  ~SurfaceTextures();

  void make();
  const Entry& of(Pattern pattern) const { return entries_[static_cast<std::size_t>(pattern)]; }
  // The picture a surface wears, if any.
  static std::optional<Pattern> patternOf(render::Surface surface);

 private:
  std::array<Entry, patternCount> entries_{};
};

}  // namespace app
