#pragma once
// Draws what the world's cameras rendered this frame (the RenderSystem's DrawLists, in the order they
// finished) with OpenGL 3.3 core. Each frame: the sun's shadow map around the screen camera's view,
// then each list: its sky (SkyPass), its renderers lit by that sky's sun and light (SceneShader) with
// their materials' surface pictures (SurfaceTextures), the skid marks as fading strips, and
// translucent things (a glowing target pad) last, far to near. Mirrors show the render texture their
// material holds under "_ReflectionTex"; cameras that render into a texture draw into an offscreen
// buffer of that texture's size, so a mirror's reflection is ready before the viewing camera draws
// the mirror. 3D texts (plates, signs) are laid from the window's font atlas (TextFont) and drawn in
// the world after the opaque things, so what stands before them hides them. The graphics level sets the
// shadow map's size, anti-aliasing and the draw distance (RenderQuality).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/gldraw/FrameSignature.h"
#include "app/gldraw/SceneShader.h"
#include "app/gldraw/ScreenSamples.h"
#include "app/gldraw/ShadowPass.h"
#include "app/gldraw/SkyPass.h"
#include "app/gldraw/SurfaceTextures.h"
#include "app/look/RenderQuality.h"
#include "app/look/TextLayout.h"
#include "app/models/ModelLibrary.h"
#include "app/models/ShapeMesh.h"
#include "platform/engine/DebugDraw.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"

namespace engine {
class World;
}  // namespace engine

namespace render {
class Renderer;
}  // namespace render

namespace app {

// The font the window's texts are drawn with: its atlas texture (0 until the window has made it),
// its line height in pixels (0 until the atlas is built) and its glyphs.
struct TextFont {
  std::function<GLuint()> texture;
  std::function<float()> linePixels;
  TextLayout::GlyphLookup glyphs;
};

class SceneRenderer {
 public:
  // Models are read from `modelsFolder`; what cannot be read is said in `log`.
  SceneRenderer(std::filesystem::path modelsFolder, engine::Log& log)
      : library_(std::move(modelsFolder), log) {}
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Compiles the shaders, makes the surface pictures and uploads the shapes; false, with `error`,
  // when the driver refuses.
  bool init(std::string& error);
  // Draws every camera render of this frame onto a screen of `screen` pixels (nothing drawn: the
  // screen is cleared to black).
  void draw(const engine::World& world, const glm::ivec2& screen);
  // Lines seen through the last camera that drew to the screen this frame (the debug overlay).
  void drawLines(const std::vector<engine::DebugLine>& lines, const glm::ivec2& screen);
  // The font 3D texts are laid in; without one they are not drawn.
  void setTextFont(TextFont font) { textFont_ = std::move(font); }
  // Drops every model read so far: the next frame reads their files again.
  void forgetModels();
  // Signals (target zones, goals, guide arrows) in the palette safe for red-green colour blindness
  // (app/look/SignalPalette.h), or in their own colours.
  void setSafePalette(bool safe) { safePalette_ = safe; }
  // A digest of what was drawn since the last draw() began, lines included.
  const FrameSignature& signature() const { return signature_; }

 private:
  struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLsizei count = 0;
    float radius = 0.0f;  // of the sphere round the origin that holds every vertex
  };
  // The offscreen buffer of one render texture; dropped once the texture is destroyed or let go.
  struct Target {
    std::weak_ptr<render::RenderTexture> texture;
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    int side = 0;
  };
  // A translucent draw waiting for the opaque ones, with its distance from the eye.
  struct Later {
    const GpuMesh* mesh;
    glm::mat4 model;
    DrawLook look;
    float distance;
  };

  struct ModelMesh {
    GpuMesh mesh;
    const ModelPart* part = nullptr;
  };

  // The uploaded parts of the renderer's model, or nullptr when it names none that can be read.
  const std::vector<ModelMesh>* modelOf(const render::Renderer& renderer);
  GpuMesh upload(const std::vector<MeshVertex>& vertices, GLenum usage) const;
  void release(GpuMesh& mesh) const;
  void release(Target& target) const;
  Target* targetFor(const std::shared_ptr<render::RenderTexture>& texture);
  void dropStaleTargets();
  // The shape a renderer without a model is drawn as.
  const GpuMesh& shapeOf(const render::Renderer& renderer);
  // Calls `draw(mesh, colour)` for each mesh the renderer is drawn with: its model's parts, each
  // in its colour, or its shape in the first material's colour.
  template <class Draw>
  void forEachMesh(const render::Renderer& renderer, Draw&& draw);
  void applyQuality(const engine::World& world);
  void drawShadows(const render::DrawList& list);
  // One camera's list: into its render texture or onto the screen, opaque things, the sky, then
  // the see-through things and the trails.
  void drawList(const engine::World& world, const render::DrawList& list, const glm::ivec2& screen);
  // Whether an offscreen list's picture shows this frame: a material of something in view of
  // another list (the screen's, or another that shows) takes it. A mirror out of sight is not drawn.
  bool shows(const render::DrawList& list, const render::RenderSystem::FrameDraws& lists);
  // Binds and clears the list's target: the viewport's size, or nothing when the target cannot be had.
  std::optional<glm::vec2> beginList(const render::DrawList& list, const glm::ivec2& screen);
  // The opaque draws in the scene's order, the ground and other flat pieces after the rest: the
  // software renderer's depth test then skips the shading of the ground under everything standing on
  // it (nearest first throughout shaded no less and changed the driver's state more). The see-through
  // ones wait in later_.
  void drawOpaque(const render::DrawList& list, const glm::mat4& viewProjection, const glm::vec2& viewport);
  void drawSeeThrough(const engine::World& world);
  DrawLook lookOf(const render::Renderer& renderer, const render::DrawList& list);
  void drawTrails(const engine::World& world);
  void drawTexts(const engine::World& world);
  void drawMesh(const GpuMesh& mesh, GLenum mode, const glm::mat4& model, const DrawLook& look);
  void drawDynamic(const std::vector<MeshVertex>& vertices, GLenum mode, const DrawLook& look,
                   const glm::mat4& model = glm::mat4(1.0f));

  SceneShader shader_;
  SkyPass sky_;
  ShadowPass shadows_;
  SurfaceTextures surfaces_;
  ScreenSamples samples_;
  std::map<render::MeshShape, GpuMesh> shapes_;
  ModelLibrary library_;
  std::map<const Model*, std::vector<ModelMesh>> models_;
  GpuMesh dynamic_;  // trails and lines, refilled per use
  std::map<const render::RenderTexture*, Target> targets_;
  int level_ = -1;  // the graphics level the settings below are from (-1: none yet)
  RenderQuality quality_;
  int samplesWanted_ = 0;
  // A renderer that draws on the processor (Mesa's llvmpipe, softpipe): extra samples cost it 7 to
  // 10 ms a frame at 1280 x 720, which would take the top graphics levels under 60 frames a second,
  // so it draws without them.
  bool softwareRenderer_ = false;
  bool safePalette_ = false;
  glm::mat4 shadowMatrix_{1.0f};
  bool shadowed_ = false;  // this frame has a shadow map
  GLuint screenFramebuffer_ = 0;
  ViewLight light_;
  std::vector<Later> later_;
  std::vector<Later> opaque_;
  std::vector<Later> flat_;
  glm::mat4 lastScreenViewProjection_{1.0f};
  FrameSignature signature_;
  TextFont textFont_;
};

}  // namespace app
