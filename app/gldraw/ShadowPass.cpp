#include "app/gldraw/ShadowPass.h"

#include <glm/gtc/type_ptr.hpp>

namespace app {

namespace {

constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLight;
void main() { gl_Position = uLight * uModel * vec4(aPosition, 1.0); }
)";

constexpr const char* fragmentSource = R"(#version 330 core
void main() {}
)";

}  // namespace

ShadowPass::~ShadowPass() {
  resize(0);
}

bool ShadowPass::init(std::string& error) {
  if (!program_.build("shadow", vertexSource, fragmentSource, error)) return false;
  program_.find({{&uModel_, "uModel"}, {&uLight_, "uLight"}});
  return true;
}

void ShadowPass::resize(int side) {
  if (side == side_) return;
  drawnSide_ = 0;  // a new map shows nothing yet
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_) glDeleteTextures(1, &depth_);
  framebuffer_ = depth_ = 0;
  side_ = 0;
  if (side <= 0) return;
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  // 16 bits are plenty over the box's depth, and half the memory to clear and read each frame.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, side, side, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               nullptr);
  // Compared in the sampler, filtered: each look-up already blends four texels' answers.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  side_ = side;
  if (!complete) resize(0);  // no shadows rather than a broken picture
}

void ShadowPass::draw(const std::vector<Caster>& casters, const glm::mat4& lightMatrix, int side) {
  resize(side);
  if (!side_) return;
  // The same casters in the same places, seen the same way: the map from last time still holds.
  FrameSignature drawn;
  drawn.add(lightMatrix);
  for (const Caster& caster : casters) {
    drawn.add(caster.vao);
    drawn.add(caster.count);
    drawn.add(caster.model);
  }
  if (drawn.value() == drawn_ && side_ == drawnSide_) return;
  drawn_ = drawn.value();
  drawnSide_ = side_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, side_, side_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // Both faces: thin parts (a fork's tines, a plate) have no back to speak of. The offset keeps a
  // lit surface from shadowing itself.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  program_.use();
  glUniformMatrix4fv(uLight_, 1, GL_FALSE, glm::value_ptr(lightMatrix));
  for (const Caster& caster : casters) {
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(caster.model));
    glBindVertexArray(caster.vao);
    glDrawArrays(GL_TRIANGLES, 0, caster.count);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace app
