#pragma once
// The shader every renderer is drawn with: lit by the sun (shadowed through the shadow map) and the
// sky's light from all round, fogged with distance, in the material's colour times the vertex
// colour, with the material's surface picture laid over it, a mirror's reflection, or a glowing
// translucent pad. Meshes give it positions, normals and optionally colours and uvs per vertex
// (MeshVertex's layout: attributes 0 to 3).

#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/window/GlProgram.h"
#include "app/window/core/SkyLook.h"

namespace app {

// What one view shares among its draws.
struct ViewLight {
  SkyLook look;
  glm::vec3 eye{0.0f};
  float fogDistance = 700.0f;
  glm::mat4 shadowMatrix{1.0f};  // world to the shadow map's texture space (0 to 1)
  GLuint shadowMap = 0;          // 0: no shadows
  int shadowSide = 0;
};

// What one draw is.
struct DrawLook {
  // pictured: the surface's picture laid by position; decal: a picture laid by the mesh's uvs, its
  // alpha too (a skid mark's tread).
  enum class Kind { unlit = 0, lit = 1, pictured = 2, road = 3, glow = 4, decal = 5 };
  Kind kind = Kind::lit;
  glm::vec4 colour{1.0f};
  GLuint picture = 0;  // pictured, road, decal: the texture
  glm::vec3 pictureMean{1.0f};
  float tile = 1.0f;      // metres per picture
  glm::vec3 size{1.0f};   // the renderer's size: the shape's unit positions times it are metres
  GLuint reflection = 0;  // a mirror's render texture, seen at the same place on the screen
};

class SceneShader {
 public:
  bool init(std::string& error);
  void use() const { program_.use(); }
  void setView(const glm::mat4& viewProjection, const glm::vec2& viewport, const ViewLight& light) const;
  void setDraw(const glm::mat4& model, const DrawLook& look) const;

 private:
  GlProgram program_;
  GLint uModel_ = -1, uViewProjection_ = -1, uNormalMatrix_ = -1, uColour_ = -1, uKind_ = -1, uSize_ = -1;
  GLint uPicture_ = -1, uPictureMean_ = -1, uTile_ = -1, uReflection_ = -1, uHasReflection_ = -1,
        uViewport_ = -1;
  GLint uToSun_ = -1, uSunColour_ = -1, uAmbientAbove_ = -1, uAmbientBelow_ = -1, uFogColour_ = -1;
  GLint uFogDistance_ = -1, uEye_ = -1, uShadowMatrix_ = -1, uShadow_ = -1, uHasShadow_ = -1,
        uShadowTexel_ = -1;
};

}  // namespace app
