/*
 * Paints the sky behind an already drawn scene with one triangle that covers the view, colouring
 * each fragment from the direction of its view ray. init() has to succeed before the first draw():
 * it builds the program, finds the uniforms and stores the triangle. draw() then hands over the
 * inverted view-projection matrix and the look, the vertex shader turns corners into rays, and the
 * fragment shader layers gradient, haze, glow, clouds and the sun's disc in that order. All of it
 * needs the OpenGL context current.
 */
#include "app/gldraw/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>

namespace app {

namespace {

// Each unprojected point is divided by its own w before the subtraction, since near and far points
// come back from the inverse with different w.
constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uInverse;
// The ray through each corner: the sky's colour depends on its direction alone, which varies
// linearly across the screen, so the fragments only normalise it.
out vec3 vRay;
void main() {
  vec4 near = uInverse * vec4(aCorner, -1.0, 1.0);
  vec4 far = uInverse * vec4(aCorner, 1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  // On the far plane: drawn after the scene, only where nothing else was.
  gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

// uToSun has to be a unit vector: the disc fades between cosines 0.9993 and 0.9997, about 2.1 and
// 1.4 degrees from the sun. Cloud cover moves the noise thresholds: at 0.5, noise below 0.5 stays
// clear and above 0.8 is full cloud. The 0.12 added to up keeps the cloud lookup finite at the
// horizon.
constexpr const char* fragmentSource = R"(#version 330 core
in vec3 vRay;
uniform vec3 uZenith, uHorizon, uToSun, uSunColour, uFogColour;
uniform float uSunStrength, uCloudCover;
uniform sampler2D uClouds;
out vec4 fragColour;
void main() {
  vec3 dir = normalize(vRay);
  float up = dir.y;
  vec3 colour = mix(uHorizon, uZenith, sqrt(clamp(up, 0.0, 1.0)));
  // Below the horizon (past the ground's edge): the haze of the fog.
  colour = mix(colour, uFogColour, smoothstep(0.0, -0.08, up));
  float toSun = max(dot(dir, uToSun), 0.0);
  vec3 sun = uSunColour * uSunStrength;
  float glow = toSun * toSun;
  glow *= glow;
  glow *= glow;  // toSun to the 8th
  float halo = glow * glow;
  halo *= halo;
  halo *= halo;  // to the 64th
  colour += sun * (glow * 0.18 + halo * 0.5);
  // Clouds on a flat layer overhead: thicker toward the horizon, lit by the sun from behind.
  if (up > 0.0 && uCloudCover > 0.0) {
    vec2 layer = dir.xz / (up + 0.12) * 0.18;
    float noise = texture(uClouds, layer).a;
    float cloud = smoothstep(1.0 - uCloudCover, 1.25 - uCloudCover * 0.9, noise);
    vec3 shade = mix(vec3(0.95), uHorizon * 0.8, 0.35 + 0.4 * uCloudCover) + sun * glow * 0.25;
    colour = mix(colour, shade, cloud * smoothstep(0.0, 0.12, up));
  }
  colour += sun * smoothstep(0.9993, 0.9997, toSun) * (1.0 - uCloudCover * 0.8);
  fragColour = vec4(colour, 1.0);
}
)";

}  // namespace

// The names stay 0 until init() makes them, so nothing is deleted after a failed build.
SkyPass::~SkyPass() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::init(std::string& error) {
  if (!program_.build("sky", vertexSource, fragmentSource, error)) return false;
  program_.find({{&uInverse_, "uInverse"},
                 {&uZenith_, "uZenith"},
                 {&uHorizon_, "uHorizon"},
                 {&uToSun_, "uToSun"},
                 {&uSunColour_, "uSunColour"},
                 {&uSunStrength_, "uSunStrength"},
                 {&uClouds_, "uClouds"},
                 {&uCloudCover_, "uCloudCover"},
                 {&uFogColour_, "uFogColour"}});
  // One triangle over the whole view.
  const GLfloat corners[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The long edge from (3, -1) to (-1, 3) passes through (1, 1), so the whole -1 to 1 square lies
  // inside and clipping drops the rest.
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // The vertex array remembers the buffer bound at this call, so draw() needs to bind only vao_.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(GLfloat), nullptr);
  glBindVertexArray(0);
  return true;
}

void SkyPass::draw(const SkyLook& look, const glm::mat4& viewProjection, GLuint clouds) {
  glEnable(GL_DEPTH_TEST);
  // The sky's depth is exactly 1.0, equal to a depth buffer cleared to 1.0; GL_LESS would reject
  // it there.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  program_.use();
  const glm::mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(uInverse_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(uZenith_, 1, glm::value_ptr(look.zenith));
  glUniform3fv(uHorizon_, 1, glm::value_ptr(look.horizon));
  glUniform3fv(uToSun_, 1, glm::value_ptr(look.toSun));
  glUniform3fv(uSunColour_, 1, glm::value_ptr(look.sunColour));
  glUniform3fv(uFogColour_, 1, glm::value_ptr(look.fogColour));
  glUniform1f(uSunStrength_, look.sunStrength);
  glUniform1f(uCloudCover_, look.clouds);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, clouds);
  glUniform1i(uClouds_, 0);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // The mask also governs glClear, so leaving it off would stop a later depth clear from working.
  glDepthMask(GL_TRUE);
}

}  // namespace app
