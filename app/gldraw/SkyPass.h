#pragma once
// The sky behind a view: a gradient from the horizon to the colour overhead, the sun's disc and
// glow, and clouds drifting on a high layer, all after the sky's look (SkyLook).

#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/gldraw/GlProgram.h"
#include "app/look/SkyLook.h"

namespace app {

class SkyPass {
 public:
  SkyPass() = default;
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;
  ~SkyPass();

  bool init(std::string& error);
  // Fills the view where nothing else was drawn (on the far plane, writing no depth): drawn after
  // the opaque things, so only the sky that shows is shaded. `clouds` is the cloud noise texture.
  void draw(const SkyLook& look, const glm::mat4& viewProjection, GLuint clouds);

 private:
  GlProgram program_;
  GLint uInverse_ = -1, uZenith_ = -1, uHorizon_ = -1, uToSun_ = -1, uSunColour_ = -1, uSunStrength_ = -1;
  GLint uClouds_ = -1, uCloudCover_ = -1, uFogColour_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace app
