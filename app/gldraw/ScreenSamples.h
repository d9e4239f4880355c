#pragma once
// Anti-aliasing for the screen's views: they draw into a multisampled buffer of the screen's size,
// which is resolved onto the screen once they are done. Without samples (or where the driver
// offers none) the views draw straight onto the screen.

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace app {

class ScreenSamples {
 public:
  ScreenSamples() = default;
  ScreenSamples(const ScreenSamples&) = delete;
  ScreenSamples& operator=(const ScreenSamples&) = delete;
  ~ScreenSamples() { release(); }

  // The framebuffer the screen's views draw into this frame (0: the screen itself).
  GLuint prepare(const glm::ivec2& screen, int samples);
  // Copies the samples' average onto the screen (nothing when drawing went straight there).
  void resolve() const;
  int samples() const { return samples_; }

 private:
  void release();

  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
  glm::ivec2 size_{0};
  int samples_ = 0;
};

}  // namespace app
