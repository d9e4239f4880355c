#pragma once
// The shader every renderer is drawn with: lit by the sun (shadowed through the shadow map) and the
// sky's light from all round, fogged with distance, in the material's colour times the vertex
// colour, with the material's surface picture laid over it, a mirror's reflection, or a glowing
// translucent pad. Meshes give it positions, normals and optionally colours and uvs per vertex
// (MeshVertex's layout: attributes 0 to 3).

#include <map>
#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/gldraw/GlProgram.h"
#include "app/look/SkyLook.h"

namespace app {

// What one view shares among its draws.
struct ViewLight {
  SkyLook look;
  glm::vec3 eye{0.0f};
  float fogDistance = 700.0f;
  glm::mat4 shadowMatrix{1.0f};  // world to the shadow map's texture space (0 to 1)
  GLuint shadowMap = 0;          // 0: no shadows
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
  // Which program a draw takes.
  struct Variant {
    int kind = 1;
    bool shadow = false;
    bool reflection = false;
    int key() const { return kind * 4 + (shadow ? 2 : 0) + (reflection ? 1 : 0); }
  };

  // Builds the commonest program; false, with `error`, when the driver refuses it.
  bool init(std::string& error);
  // The view every following draw shares, until the next call.
  void setView(const glm::mat4& viewProjection, const glm::vec2& viewport, const ViewLight& light);
  // Takes the draw's program (built the first time it is needed) and sets what the draw is.
  void setDraw(const glm::mat4& model, const DrawLook& look);
  // The next draw sets its program again (another pass used its own in between).
  void forget() { current_ = nullptr; }

 private:
  struct Uniforms {
    GLint model = -1, viewProjection = -1, normalMatrix = -1, colour = -1, size = -1, picture = -1;
    GLint pictureScale = -1, tile = -1, reflection = -1, viewport = -1, toSun = -1, sunColour = -1;
    GLint ambientAbove = -1, ambientBelow = -1, fogColour = -1, fogDistance = -1, eye = -1;
    GLint shadowMatrix = -1, shadow = -1;
  };
  struct Program {
    GlProgram gl;
    Uniforms uniforms;
    unsigned view = 0;  // the view its uniforms hold
  };

  Program* compile(const Variant& variant, std::string& error);
  void sendView(Program& program) const;

  std::map<int, Program> programs_;
  Program* current_ = nullptr;
  unsigned view_ = 0;
  glm::mat4 viewProjection_{1.0f};
  glm::vec2 viewport_{1.0f};
  ViewLight light_;
};

}  // namespace app
