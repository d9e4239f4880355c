#pragma once
// Draws what the world's cameras rendered this frame (the RenderSystem's DrawLists, in the order they
// finished) with OpenGL 3.3 core: renderers as lit boxes, cylinders, spheres and planes in their main
// colour, the sky colour behind them, skid-mark trails on the ground, and mirrors showing the render
// texture their material holds under "_ReflectionTex". Cameras that render into a texture draw into an
// offscreen buffer of that texture's size, so a mirror's reflection is ready before the viewing camera
// draws the mirror.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/window/core/FrameSignature.h"
#include "app/window/core/ModelLibrary.h"
#include "app/window/core/ShapeMesh.h"
#include "platform/engine/DebugDraw.h"
#include "platform/render/DrawList.h"

namespace engine {
class World;
}

namespace app {

class SceneRenderer {
 public:
  // Models are read from `modelsFolder`; what cannot be read is said in `log`.
  SceneRenderer(std::filesystem::path modelsFolder, engine::Log& log)
      : library_(std::move(modelsFolder), log) {}
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Compiles the shader and uploads the shapes; false, with `error`, when the driver refuses.
  bool init(std::string& error);
  // Draws every camera render of this frame onto a screen of `screen` pixels (nothing drawn: the
  // screen is cleared to black).
  void draw(const engine::World& world, const glm::ivec2& screen);
  // Lines seen through the last camera that drew to the screen this frame (the debug overlay).
  void drawLines(const std::vector<engine::DebugLine>& lines, const glm::ivec2& screen);
  // Drops every model read so far: the next frame reads their files again.
  void forgetModels();
  // A digest of what was drawn since the last draw() began, lines included.
  const FrameSignature& signature() const { return signature_; }

 private:
  struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLsizei count = 0;
  };
  // The offscreen buffer of one render texture; dropped once the texture is destroyed or let go.
  struct Target {
    std::weak_ptr<engine::RenderTexture> texture;
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    int side = 0;
  };

  struct ModelMesh {
    GpuMesh mesh;
    const ModelPart* part = nullptr;
  };

  // The uploaded parts of the renderer's model, or nullptr when it names none that can be read.
  const std::vector<ModelMesh>* modelOf(const engine::Renderer& renderer);
  GpuMesh upload(const std::vector<MeshVertex>& vertices, GLenum usage) const;
  void release(GpuMesh& mesh) const;
  void release(Target& target) const;
  Target* targetFor(const std::shared_ptr<engine::RenderTexture>& texture);
  void dropStaleTargets();
  void drawList(const engine::World& world, const engine::DrawList& list, const glm::ivec2& screen);
  void drawSky(const glm::vec4& colour);
  void drawTrails(const engine::World& world, const glm::mat4& viewProjection);
  void drawMesh(const GpuMesh& mesh, GLenum mode, const glm::mat4& model, const glm::vec4& colour, bool lit,
                GLuint reflection);
  void drawDynamic(const std::vector<MeshVertex>& vertices, GLenum mode, const glm::vec4& colour, bool lit);

  GLuint program_ = 0;
  GLint uModel_ = -1, uViewProjection_ = -1, uNormalMatrix_ = -1, uColour_ = -1, uLit_ = -1;
  GLint uReflection_ = -1, uHasReflection_ = -1, uViewport_ = -1, uLightDirection_ = -1, uSky_ = -1;
  std::map<engine::MeshShape, GpuMesh> shapes_;
  ModelLibrary library_;
  std::map<const Model*, std::vector<ModelMesh>> models_;
  GpuMesh dynamic_;  // trails and lines, refilled per use
  std::map<const engine::RenderTexture*, Target> targets_;
  glm::mat4 lastScreenViewProjection_{1.0f};
  glm::vec2 viewport_{1.0f};
  FrameSignature signature_;
};

}  // namespace app
