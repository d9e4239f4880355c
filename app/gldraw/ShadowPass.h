#pragma once
// The sun's shadow map: the depth of every shadow caster seen from the sun, drawn once a frame
// around the spot the screen's camera looks at, for the scene shader to test against.

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/gldraw/FrameSignature.h"
#include "app/gldraw/GlProgram.h"

namespace app {

class ShadowPass {
 public:
  struct Caster {
    GLuint vao = 0;
    GLsizei count = 0;
    glm::mat4 model{1.0f};
  };

  ShadowPass() = default;
  ShadowPass(const ShadowPass&) = delete;
  ShadowPass& operator=(const ShadowPass&) = delete;
  ~ShadowPass();

  bool init(std::string& error);
  // Draws the casters into a map of `side` pixels (made again when the side changes; 0 frees it)
  // through `lightMatrix` (world to the map's clip space); nothing when the casters and the matrix
  // are those of the map as it stands. Leaves the framebuffer unbound.
  void draw(const std::vector<Caster>& casters, const glm::mat4& lightMatrix, int side);
  GLuint depthTexture() const { return depth_; }
  int side() const { return side_; }

 private:
  void resize(int side);

  GlProgram program_;
  GLint uModel_ = -1, uLight_ = -1;
  GLuint framebuffer_ = 0;
  GLuint depth_ = 0;
  int side_ = 0;
  std::uint64_t drawn_ = 0;  // what the map shows (its casters and matrix)
  int drawnSide_ = 0;
};

}  // namespace app
