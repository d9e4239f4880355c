/*
 * Keeps a multisampled colour and depth buffer that matches the screen, remade when the size or
 * sample count changes. In a frame prepare() comes first and names the framebuffer to draw into,
 * then resolve() blits it to the screen.
 */
#include "app/gldraw/ScreenSamples.h"

#include <algorithm>

namespace app {

void ScreenSamples::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  samples_ = 0;
  size_ = glm::ivec2(0);
}

GLuint ScreenSamples::prepare(const glm::ivec2& screen, int samples) {
  GLint most = 0;
  if (samples > 0) glGetIntegerv(GL_MAX_SAMPLES, &most);
  // When no samples are asked for the limit stays 0, which leads to the release below; 8 wanted
  // with a limit of 4 gives 4.
  samples = std::min(samples, static_cast<int>(most));
  if (samples < 2 || screen.x <= 0 || screen.y <= 0) {
    release();
    return 0;
  }
  if (framebuffer_ && samples == samples_ && screen == size_) return framebuffer_;
  release();
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, screen.x, screen.y);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, screen.x, screen.y);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // With the size and count back at zero, the next call tries again.
  if (!complete) {
    release();
    return 0;
  }
  samples_ = samples;
  size_ = screen;
  return framebuffer_;
}

void ScreenSamples::resolve() const {
  if (!framebuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Resolving samples needs both rectangles to be the same size.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace app
