/*
 * Draws the views a world queued for one frame: first the sun's shadow map, then the views for the
 * screen and those for textures that something visible reflects. A view passes through beginList
 * (target and clear), drawOpaque, the sky, then drawSeeThrough with its trails, texts and
 * translucent meshes. They share light_, set per view, and later_, which drawOpaque fills for
 * drawSeeThrough. Meshes are cached by shape or model, render targets by texture. The inputs of
 * the draws are added to signature_ on the way. init must succeed before draw, and drawLines uses
 * the matrix the last screen view left behind.
 */
#include "app/gldraw/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/look/ShadowFrame.h"
#include "app/look/SignalPalette.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/kit/TrailMark.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text3D.h"

namespace app {

namespace {

// The shadow map covers this far either side of the spot ahead of the camera, and this deep along
// the sun's rays.
constexpr float shadowReach = 30.0f;
constexpr float shadowDepth = 60.0f;
// A skid mark fades over the last seconds of its lifetime and along its oldest points.
constexpr float trailFadeSeconds = 3.0f;
constexpr int trailFadePoints = 12;

glm::vec3 eyeOf(const render::DrawList& list) {
  // The inverse takes camera space to the world, so its last column is where the camera's origin
  // lies.
  return glm::vec3(glm::inverse(list.worldToCamera)[3]);
}

// The camera looks down its own -z; the world-to-camera matrix flips z, so that is +z there.
glm::vec3 forwardOf(const render::DrawList& list) {
  // The zero w leaves the camera's position out, so only its rotation acts on the direction.
  return glm::normalize(glm::vec3(glm::inverse(list.worldToCamera) * glm::vec4(0, 0, -1, 0)));
}

// A view that clears to a colour fogs into it; one that clears to the sky into the sky's haze.
SkyLook skyOf(const render::DrawList& list) {
  return list.clearMode == render::ClearMode::sky ? SkyLook::of(list.sky.get(), glm::vec4(0.0f))
                                                  : SkyLook::of(nullptr, list.backgroundColor);
}

// Half the diagonal of the box a unit shape fills once placed.
float radiusOf(const glm::mat4& model) {
  // The columns' lengths are the placed box's sides: sides of 2, 2 and 1 have a diagonal of 3,
  // hence a radius of 1.5.
  return 0.5f * glm::length(glm::vec3(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))));
}

// Whether a sphere reaches into the frustum of a view-projection matrix (its six planes, the
// oblique near plane of a mirror's view among them): what lies wholly outside draws no pixel.
bool inFrustum(const glm::mat4& viewProjection, const glm::vec3& centre, float radius) {
  // GLM stores columns; transposing makes each row of the matrix available as one vector, which
  // the plane sums below need.
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {1.0f, -1.0f}) {
      // Clip space keeps -w <= x <= w, and likewise y and z, so the last row plus or minus an axis
      // row is a plane whose positive side is inside.
      const glm::vec4 plane = rows[3] + side * rows[axis];
      // The planes are not normalised, so the radius is scaled by the normal's length instead. The
      // test errs towards drawing: a sphere just outside a corner of the frustum can pass all six
      // planes.
      if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius * glm::length(glm::vec3(plane)))
        return false;
    }
  return true;
}

// The longest stretch a placement gives a mesh in any direction (at most its longest column).
float stretchOf(const glm::mat4& model) {
  return std::max(
      {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
}

}  // namespace

// The deletions are OpenGL calls, so the context that made these objects must still be current
// here.
SceneRenderer::~SceneRenderer() {
  for (auto& [shape, mesh] : shapes_) release(mesh);
  forgetModels();
  release(dynamic_);
  for (auto& [key, target] : targets_) release(target);
}

bool SceneRenderer::init(std::string& error) {
  if (!shader_.init(error) || !sky_.init(error) || !shadows_.init(error)) return false;
  // glGetString may return null, which must not reach the std::string constructor.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string renderer = name ? name : "";
  // These are Mesa's software rasterisers. applyQuality asks for no anti-aliasing samples on them,
  // whatever the quality level says.
  softwareRenderer_ = renderer.find("llvmpipe") != std::string::npos ||
                      renderer.find("softpipe") != std::string::npos ||
                      renderer.find("swrast") != std::string::npos;
  surfaces_.make();
  for (render::MeshShape shape : {render::MeshShape::box, render::MeshShape::cylinder,
                                  render::MeshShape::sphere, render::MeshShape::plane})
    shapes_[shape] = upload(ShapeMesh::make(shape), GL_STATIC_DRAW);
  // An empty upload still creates the vertex array with its attribute layout; drawDynamic later
  // replaces only the buffer's contents.
  dynamic_ = upload({}, GL_DYNAMIC_DRAW);
  return true;
}

// models_ is keyed by pointers to the library's models and its entries point at their parts, so
// both caches are emptied together; clearing the library alone would leave those pointers
// dangling.
void SceneRenderer::forgetModels() {
  for (auto& [model, parts] : models_)
    for (ModelMesh& part : parts) release(part.mesh);
  models_.clear();
  library_.clear();
}

const std::vector<SceneRenderer::ModelMesh>* SceneRenderer::modelOf(const render::Renderer& renderer) {
  const Model* model = renderer.model.empty() ? nullptr : library_.find(renderer.model);
  if (!model) return nullptr;
  // Inserting first makes one lookup serve both cases. A model without parts gets an empty list,
  // which is not null, so forEachMesh draws nothing for it rather than falling back to a shape.
  auto [entry, added] = models_.try_emplace(model);
  if (!added) return &entry->second;
  for (const ModelPart& part : model->parts) {
    std::vector<MeshVertex> vertices;
    for (const ModelVertex& v : part.vertices)
      vertices.push_back({v.position, v.normal, glm::vec4(1.0f), v.uv});
    entry->second.push_back({upload(vertices, GL_STATIC_DRAW), &part});
  }
  return &entry->second;
}

SceneRenderer::GpuMesh SceneRenderer::upload(const std::vector<MeshVertex>& vertices, GLenum usage) const {
  GpuMesh mesh;
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), usage);
  struct Attribute {
    GLint size;
    std::size_t offset;
  };
  // The order sets the attribute indexes, 0 position, 1 normal, 2 colour and 3 uv, which the
  // vertex shaders' inputs have to match.
  const Attribute attributes[] = {{3, offsetof(MeshVertex, position)},
                                  {3, offsetof(MeshVertex, normal)},
                                  {4, offsetof(MeshVertex, colour)},
                                  {2, offsetof(MeshVertex, uv)}};
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(i);
    // The vertex array records the buffer bound at this moment, so the buffer must be bound before
    // this call; drawing later needs only the vertex array.
    glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(attributes[i].offset));
  }
  glBindVertexArray(0);
  mesh.count = static_cast<GLsizei>(vertices.size());
  // Measured from the mesh's own origin, not its middle, because the culling tests put the
  // sphere's centre at the model matrix's translation. A mesh built far off its origin thus gets a
  // large sphere but is not culled wrongly.
  for (const MeshVertex& v : vertices) mesh.radius = std::max(mesh.radius, glm::length(v.position));
  return mesh;
}

void SceneRenderer::release(GpuMesh& mesh) const {
  if (mesh.vbo) glDeleteBuffers(1, &mesh.vbo);
  if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
  mesh = {};
}

void SceneRenderer::release(Target& target) const {
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.colour) glDeleteTextures(1, &target.colour);
  if (target.depth) glDeleteRenderbuffers(1, &target.depth);
  target = {};
}

SceneRenderer::Target* SceneRenderer::targetFor(const std::shared_ptr<render::RenderTexture>& texture) {
  if (!texture || texture->isDestroyed()) return nullptr;
  int side = render::RenderTexture::clampSide(texture->width());
  Target& target = targets_[texture.get()];
  // The map's key is a bare address, which a new texture may reuse after the old one is gone.
  // Comparing the weak pointer as well keeps the new texture from taking over the old one's
  // target; a changed side also leads to a rebuild.
  if (target.framebuffer && target.side == side && target.texture.lock() == texture) return &target;
  release(target);
  target.texture = texture;
  target.side = side;
  glGenTextures(1, &target.colour);
  glBindTexture(GL_TEXTURE_2D, target.colour);
  // A null pointer only reserves the storage: the picture is undefined until a view is drawn into
  // it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, side, side, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &target.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  glRenderbufferStorage(GL_RENDERBUFFER,
                        texture->depthBits() == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, side, side);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    // An incomplete target is removed altogether, so lookOf finds no reflection for it, and the
    // null result makes beginList give up the view.
    release(target);
    targets_.erase(texture.get());
    return nullptr;
  }
  return &target;
}

void SceneRenderer::dropStaleTargets() {
  for (auto it = targets_.begin(); it != targets_.end();) {
    auto texture = it->second.texture.lock();
    if (!texture || texture->isDestroyed()) {
      release(it->second);
      // erase returns the next entry, so the iterator advances in only one of the two branches.
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

const SceneRenderer::GpuMesh& SceneRenderer::shapeOf(const render::Renderer& renderer) {
  // The "mesh" shape without a model stands in as a box of its size.
  render::MeshShape shape =
      renderer.shape == render::MeshShape::mesh ? render::MeshShape::box : renderer.shape;
  return shapes_[shape];
}

template <class Draw>
void SceneRenderer::forEachMesh(const render::Renderer& renderer, Draw&& draw) {
  // A signal's colour in the player's palette (its material's, or a model part's own on a signal).
  auto shown = [this](const render::Material* material, const glm::vec4& colour) {
    const glm::vec4 clamped = glm::clamp(colour, 0.0f, 1.0f);
    return material && material->signal() ? signalColour(clamped, safePalette_) : clamped;
  };
  if (const std::vector<ModelMesh>* parts = modelOf(renderer)) {
    for (const ModelMesh& part : *parts) {
      // A negative index turns into a huge number here, which is harmless because the sign is
      // checked before the slot is used. A part without a valid slot has no material and so is
      // never recoloured as a signal.
      const auto slot = static_cast<std::size_t>(part.part->material);
      const render::Material* material = part.part->material >= 0 && slot < renderer.materials.size()
                                             ? renderer.materials[slot].get()
                                             : nullptr;
      draw(part.mesh, shown(material, Model::colourOn(*part.part, renderer)));
    }
    return;
  }
  const render::Material* first = renderer.material();
  // A renderer without a material is drawn in opaque white.
  draw(shapeOf(renderer), first ? shown(first, first->color()) : glm::vec4(1.0f));
}

void SceneRenderer::applyQuality(const engine::World& world) {
  const engine::QualityLevels& levels = world.quality();
  // Nothing is recomputed while the level stays the same. level_ is below zero until the first
  // call, which therefore always sets the sample count too.
  if (levels.level() == level_) return;
  const bool first = level_ < 0;
  level_ = levels.level();
  quality_ = RenderQuality::ofLevel(level_);
  // Anti-aliasing is one of the costly changes a level change may leave for later.
  if (first || levels.lastChangeAppliedExpensive()) samplesWanted_ = softwareRenderer_ ? 0 : quality_.samples;
}

void SceneRenderer::draw(const engine::World& world, const glm::ivec2& screen) {
  // The digest describes one frame, so it restarts here; drawLines adds to it again if it is
  // called afterwards.
  signature_.clear();
  signature_.add(screen);
  signature_.add(safePalette_);
  // Before any view is drawn, so that no reflection is taken from a texture that has been
  // destroyed.
  dropStaleTargets();
  applyQuality(world);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  // The window is cleared before the early return below, so a world without a render system shows
  // black instead of the previous frame.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  auto* system = world.tryOf<render::RenderSystem>();
  if (!system) return;
  const auto& lists = system->frameDraws();
  // The sun's shadows are fitted to the last view of the screen, the one the player looks through.
  shadowed_ = false;
  const render::DrawList* screenView = nullptr;
  for (const render::DrawList& list : lists)
    if (!list.target) screenView = &list;
  if (screenView) drawShadows(*screenView);
  screenFramebuffer_ = samples_.prepare(screen, samplesWanted_);
  signature_.add(samples_.samples());
  // Zero means the screen's views go straight to the window, already cleared above; another
  // framebuffer needs its own clear.
  if (screenFramebuffer_) {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const render::DrawList& list : lists)
    if (!list.target || shows(list, lists)) drawList(world, list, screen);
  samples_.resolve();
  // From here to the end the state the views changed is put back, so that later drawing into the
  // window does not inherit their culling, winding or depth test.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  glUseProgram(0);
}

void SceneRenderer::drawShadows(const render::DrawList& list) {
  const int side = quality_.shadowSide;
  signature_.add(side);
  // A side of zero switches shadows off: shadowed_ stays false, and drawList then passes 0 as the
  // shadow map.
  if (side <= 0) return;
  const SkyLook look = skyOf(list);
  if (look.toSun.y < 0.05f) return;  // a sun at the horizon casts no shadow worth its cost
  glm::vec3 ahead = forwardOf(list);
  // Only the heading counts. Looking straight down leaves almost nothing to normalise, so the
  // direction becomes zero and the map is centred below the camera.
  ahead.y = 0.0f;
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0.0f);
  // With a reach of 30 the map is centred 15 ahead of the camera, on the plane y = 0, so less of
  // it is spent on what lies behind.
  glm::vec3 focus = eyeOf(list) + ahead * (shadowReach * 0.5f);
  focus.y = 0.0f;
  const glm::mat4 lightMatrix = ShadowFrame::fit(focus, look.toSun, shadowReach, shadowDepth, side);
  std::vector<ShadowPass::Caster> casters;
  for (const render::DrawItem& item : list.items) {
    const render::Renderer* renderer = item.renderer.get();
    if (!renderer || renderer->shape == render::MeshShape::plane) continue;  // the ground takes shadows only
    const render::Material* material = renderer->material();
    // Glowing things cast no shadow, and neither do those with an alpha below 0.99, the same limit
    // that makes drawOpaque treat them as see-through.
    if (material && material->surface() == render::Surface::glow) continue;
    const glm::mat4 model = item.localToWorld * glm::scale(glm::mat4(1.0f), renderer->size);
    const float stretch = stretchOf(model);
    forEachMesh(*renderer, [&](const GpuMesh& mesh, const glm::vec4& colour) {
      // The light's matrix serves as the frustum here, so casters outside the shadow box are left
      // out.
      if (colour.a >= 0.99f && inFrustum(lightMatrix, glm::vec3(model[3]), mesh.radius * stretch))
        casters.push_back({mesh.vao, mesh.count, model});
    });
  }
  shadows_.draw(casters, lightMatrix, side);
  // From clip space to the map's texture space.
  const glm::mat4 toTexture =
      glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  shadowMatrix_ = toTexture * lightMatrix;
  shadowed_ = shadows_.side() > 0;
  signature_.add(shadowMatrix_);
}

// Gathers what the meshes of one renderer have in common. The colour comes from the first material
// and is replaced per mesh in drawOpaque; the reflection may come from any material, the last
// suitable one winning.
DrawLook SceneRenderer::lookOf(const render::Renderer& renderer, const render::DrawList& list) {
  DrawLook look;
  look.size = renderer.size;
  const render::Material* first = renderer.material();
  if (first) {
    look.colour = glm::clamp(first->color(), 0.0f, 1.0f);
    if (first->signal()) look.colour = signalColour(look.colour, safePalette_);
    if (first->surface() == render::Surface::glow) look.kind = DrawLook::Kind::glow;
    if (auto pattern = SurfaceTextures::patternOf(first->surface())) {
      const SurfaceTextures::Entry& entry = surfaces_.of(*pattern);
      look.kind = *pattern == Pattern::road ? DrawLook::Kind::road : DrawLook::Kind::pictured;
      look.picture = entry.texture;
      look.pictureMean = entry.mean;
      look.tile = entry.tile;
    }
  }
  for (const auto& material : renderer.materials) {
    if (!material) continue;
    auto texture = std::dynamic_pointer_cast<render::RenderTexture>(material->texture("_ReflectionTex"));
    // Its own reflection is not ready while it is being drawn into it (a mirror seen in itself).
    if (texture && texture != list.target && targets_.count(texture.get()) &&
        targets_[texture.get()].texture.lock() == texture)
      look.reflection = targets_[texture.get()].colour;
  }
  return look;
}

void SceneRenderer::drawList(const engine::World& world, const render::DrawList& list,
                             const glm::ivec2& screen) {
  // Called first because it binds and clears the framebuffer the rest draws into; without a usable
  // target the whole view is skipped.
  std::optional<glm::vec2> viewport = beginList(list, screen);
  if (!viewport) return;
  const glm::mat4 viewProjection = list.projection * list.worldToCamera;
  // Kept for drawLines, which runs outside the views and has no camera of its own.
  if (!list.target) lastScreenViewProjection_ = viewProjection;
  light_.look = skyOf(list);
  light_.eye = eyeOf(list);
  // Fog is never set to end beyond the draw distance, so objects dropped there do not vanish in
  // plain sight.
  light_.fogDistance = std::min(light_.look.fogDistance, quality_.drawDistance);
  light_.shadowMatrix = shadowMatrix_;
  light_.shadowMap = shadowed_ ? shadows_.depthTexture() : 0;
  // The address stands for the target's identity: the same view drawn into another texture gives
  // another digest.
  signature_.add(reinterpret_cast<std::uintptr_t>(list.target.get()));
  signature_.add(list.clearMode);
  signature_.add(list.backgroundColor);
  signature_.add(viewProjection);
  signature_.add(list.invertCulling);
  signature_.add(light_.look);
  signature_.add(light_.fogDistance);
  drawOpaque(list, viewProjection, *viewport);
  // The sky after the opaque draws, on the far plane: its fragments are shaded only where nothing
  // hides it.
  if (list.clearMode == render::ClearMode::sky) {
    sky_.draw(light_.look, viewProjection, surfaces_.of(Pattern::clouds).texture);
    shader_.forget();
  }
  drawSeeThrough(world);
}

// Decides whether a view into a texture is worth drawing: some other view must have a renderer in
// sight whose material reflects that texture. Otherwise the whole pass is saved.
bool SceneRenderer::shows(const render::DrawList& list, const render::RenderSystem::FrameDraws& lists) {
  for (const render::DrawList& other : lists) {
    // A mirror's own view does not count, or a mirror visible only to itself would keep its view
    // alive.
    if (&other == &list) continue;
    const glm::mat4 viewProjection = other.projection * other.worldToCamera;
    const glm::vec3 eye = eyeOf(other);
    for (const render::DrawItem& item : other.items) {
      const render::Renderer* renderer = item.renderer.get();
      if (!renderer) continue;
      bool takes = false;
      for (const auto& material : renderer->materials)
        if (material && material->texture("_ReflectionTex") == list.target) takes = true;
      if (!takes) continue;
      const glm::mat4 model = item.localToWorld * glm::scale(glm::mat4(1.0f), renderer->size);
      const glm::vec3 centre(model[3]);
      // As the opaque draws see it: in the view, and not past the draw distance.
      if (glm::distance(centre, eye) - radiusOf(model) > quality_.drawDistance) continue;
      bool seen = false;
      forEachMesh(*renderer, [&](const GpuMesh& mesh, const glm::vec4&) {
        // One visible part is enough; once seen is true the remaining parts skip the test.
        seen = seen || inFrustum(viewProjection, centre, mesh.radius * stretchOf(model));
      });
      if (seen) return true;
    }
  }
  return false;
}

// Returns the size in pixels of what was bound, which the shader needs as its viewport, or nothing
// when the target could not be made.
std::optional<glm::vec2> SceneRenderer::beginList(const render::DrawList& list, const glm::ivec2& screen) {
  glm::ivec2 size = screen;
  if (list.target) {
    Target* target = targetFor(list.target);
    if (!target) return std::nullopt;
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    size = {target->side, target->side};
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
  }
  glViewport(0, 0, size.x, size.y);

  const glm::vec4 background = list.backgroundColor;
  bool clearColour =
      list.clearMode == render::ClearMode::solidColor || list.clearMode == render::ClearMode::sky;
  if (clearColour) glClearColor(background.r, background.g, background.b, 1.0f);
  // A mode that clears depth alone keeps the colours of earlier views and draws over them; nothing
  // keeps their depth as well.
  if (list.clearMode != render::ClearMode::nothing)
    glClear((clearColour ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
  return glm::vec2(size);
}

void SceneRenderer::drawOpaque(const render::DrawList& list, const glm::mat4& viewProjection,
                               const glm::vec2& viewport) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The world-to-camera matrix turns the game's axes into OpenGL's by flipping z, which turns every
  // triangle's winding around on the screen: front faces show clockwise.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  // A mirrored view reverses the winding once more, so there the faces to drop are the ones OpenGL
  // takes for front faces.
  glCullFace(list.invertCulling ? GL_FRONT : GL_BACK);
  shader_.setView(viewProjection, viewport, light_);

  // Emptied here rather than after use, so drawSeeThrough must follow drawOpaque for the same
  // view.
  later_.clear();
  for (const render::DrawItem& item : list.items) {
    const render::Renderer* renderer = item.renderer.get();
    if (!renderer) continue;
    const glm::mat4 model = item.localToWorld * glm::scale(glm::mat4(1.0f), renderer->size);
    // Past the draw distance (the fog has hidden it by then) nothing is drawn.
    const float distance = glm::distance(glm::vec3(model[3]), light_.eye);
    // Measured to the near side of the object: with a draw distance of 100, one centred at 105
    // with a radius of 10 is still drawn.
    if (distance - radiusOf(model) > quality_.drawDistance) continue;
    DrawLook look = lookOf(*renderer, list);
    const float stretch = stretchOf(model);
    forEachMesh(*renderer, [&](const GpuMesh& mesh, const glm::vec4& colour) {
      if (!inFrustum(viewProjection, glm::vec3(model[3]), mesh.radius * stretch)) return;
      // look is shared by the renderer's meshes and copied into the lists below, so each entry
      // keeps its own colour.
      look.colour = colour;
      if (look.kind == DrawLook::Kind::glow || colour.a < 0.99f)
        later_.push_back({&mesh, model, look, distance});
      else
        (renderer->shape == render::MeshShape::plane ? flat_ : opaque_)
            .push_back({&mesh, model, look, distance});
    });
  }
  // Planes come after the other solids, so the depth test can reject ground pixels that are
  // already covered before they are shaded.
  for (const Later& draw : opaque_) drawMesh(*draw.mesh, GL_TRIANGLES, draw.model, draw.look);
  for (const Later& draw : flat_) drawMesh(*draw.mesh, GL_TRIANGLES, draw.model, draw.look);
  opaque_.clear();
  flat_.clear();
}

void SceneRenderer::drawSeeThrough(const engine::World& world) {
  // See-through things over the rest, without hiding each other: far ones first. Trails are flat on
  // the ground: drawn from both sides so a mirrored view shows them too.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is still tested, so solid things hide these draws, but no longer written, so a near
  // translucent surface cannot cut out one behind it.
  glDepthMask(GL_FALSE);
  drawTrails(world);
  drawTexts(world);
  // Blending depends on order, and distances are taken to each object's origin, so the order is
  // exact between objects but not inside one.
  std::sort(later_.begin(), later_.end(),
            [](const Later& a, const Later& b) { return a.distance > b.distance; });
  for (const Later& draw : later_) drawMesh(*draw.mesh, GL_TRIANGLES, draw.model, draw.look);
  // glClear obeys the depth mask: left off, the next view's depth clear in beginList would have no
  // effect.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneRenderer::drawTrails(const engine::World& world) {
  std::vector<MeshVertex> strip;
  std::vector<kit::TrailMark*> marks;
  world.findLive(marks);
  const double now = world.time().time;
  for (const kit::TrailMark* mark : marks) {
    if (mark->points.size() < 2) continue;
    const float opacity = mark->opacityAt(now, trailFadeSeconds);
    if (opacity <= 0.0f) continue;
    // A mark lies on the ground: where its wheel rose or fell more steeply than it went along (a
    // lift's ride, a drop off a deck) the strip breaks instead of standing up as a wall.
    const std::vector<glm::vec3>& points = mark->points;
    std::size_t begin = 0;
    // i runs one past the last point so that the final run is closed by the same code. With five
    // points and a steep step from 2 to 3, the runs are points 0 to 2 and 3 to 4.
    for (std::size_t i = 1; i <= points.size(); ++i) {
      // Steep means more than 45 degrees: rising 0.5 while moving 0.3 along the ground breaks the
      // strip, rising 0.2 does not.
      const bool steep = i < points.size() && std::fabs(points[i].y - points[i - 1].y) >
                                                  glm::length(glm::vec2(points[i].x - points[i - 1].x,
                                                                        points[i].z - points[i - 1].z));
      if (i < points.size() && !steep) continue;
      // A single point between two breaks has no length to draw and is dropped.
      if (i - begin >= 2) {
        const std::vector<glm::vec3> run(points.begin() + static_cast<std::ptrdiff_t>(begin),
                                         points.begin() + static_cast<std::ptrdiff_t>(i));
        std::vector<MeshVertex> part = ShapeMesh::trail(run, mark->width, 0.03f, opacity, trailFadePoints);
        strip.insert(strip.end(), part.begin(), part.end());
      }
      begin = i;
    }
  }
  // The marks are gathered into one vertex list and drawn in a single call, each with its own
  // opacity handed to its strip.
  if (strip.empty()) return;
  DrawLook look;
  look.kind = DrawLook::Kind::decal;
  look.colour = {0.35f, 0.35f, 0.35f, 0.9f};
  look.picture = surfaces_.of(Pattern::skid).texture;
  drawDynamic(strip, GL_TRIANGLES, look);
}

void SceneRenderer::drawTexts(const engine::World& world) {
  const GLuint texture = textFont_.texture ? textFont_.texture() : 0;
  const float linePixels = textFont_.linePixels ? textFont_.linePixels() : 0.0f;
  // Text needs all three font callbacks. Writing the last test as a negated comparison also turns
  // away a line height that is not a number.
  if (!texture || !textFont_.glyphs || !(linePixels > 0.0f)) return;
  std::vector<ui::Text3D*> texts;
  world.findLive(texts);
  for (const ui::Text3D* text : texts) {
    if (text->text.empty()) continue;
    const engine::Transform& placement = text->object().transform();
    // Read from its front only: from behind (a rear plate seen from ahead) it shows nothing.
    const glm::vec3 at = placement.position();
    // A positive product means the viewer is on the side the text's forward axis points to; seen
    // exactly edge-on it is zero and the text is skipped.
    if (glm::dot(placement.forward(), light_.eye - at) <= 0.0f) continue;
    if (glm::distance(at, light_.eye) > quality_.drawDistance) continue;
    const std::vector<TextQuad> quads =
        TextLayout::lay(text->text, textFont_.glyphs, linePixels, text->height, text->width);
    if (quads.empty()) continue;
    std::vector<MeshVertex> vertices;
    vertices.reserve(quads.size() * 6);
    const glm::vec3 facing(0.0f, 0.0f, 1.0f);
    const glm::vec4 white(1.0f);
    for (const TextQuad& q : quads) {
      const MeshVertex topLeft{{q.topLeft, 0.0f}, facing, white, q.uvTopLeft};
      // The other two corners mix the given ones: top right takes x from the bottom right and y
      // from the top left, in the position and in the uv alike.
      const MeshVertex topRight{
          {q.bottomRight.x, q.topLeft.y, 0.0f}, facing, white, {q.uvBottomRight.x, q.uvTopLeft.y}};
      const MeshVertex bottomLeft{
          {q.topLeft.x, q.bottomRight.y, 0.0f}, facing, white, {q.uvTopLeft.x, q.uvBottomRight.y}};
      const MeshVertex bottomRight{{q.bottomRight, 0.0f}, facing, white, q.uvBottomRight};
      // Two triangles that share the diagonal from top left to bottom right; six vertices for each
      // glyph, as reserved above.
      for (const MeshVertex& v : {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft})
        vertices.push_back(v);
    }
    DrawLook look;
    look.kind = DrawLook::Kind::decal;
    look.colour = glm::clamp(text->color, 0.0f, 1.0f);
    look.picture = texture;
    drawDynamic(vertices, GL_TRIANGLES, look, placement.toWorldMatrix());
  }
}

void SceneRenderer::drawMesh(const GpuMesh& mesh, GLenum mode, const glm::mat4& model, const DrawLook& look) {
  // Set out as separate values of one type, so that no padding bytes get into the digest.
  for (GLuint value : {mesh.vao, static_cast<GLuint>(mesh.count), mode, static_cast<GLuint>(look.kind),
                       look.picture, look.reflection})
    signature_.add(value);
  signature_.add(model);
  signature_.add(look.colour);
  shader_.setDraw(model, look);
  glBindVertexArray(mesh.vao);
  glDrawArrays(mode, 0, mesh.count);
}

void SceneRenderer::drawDynamic(const std::vector<MeshVertex>& vertices, GLenum mode, const DrawLook& look,
                                const glm::mat4& model) {
  // The vertices themselves go into the digest because dynamic draws share one vertex array: a
  // trail that moved without gaining points would otherwise look unchanged.
  signature_.add(vertices.data(), vertices.size() * sizeof(MeshVertex));
  glBindBuffer(GL_ARRAY_BUFFER, dynamic_.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STREAM_DRAW);
  // A copy carries the count for this draw, so dynamic_ keeps its own; its handles still belong to
  // dynamic_ and are not released here.
  GpuMesh mesh = dynamic_;
  mesh.count = static_cast<GLsizei>(vertices.size());
  drawMesh(mesh, mode, model, look);
}

void SceneRenderer::drawLines(const std::vector<engine::DebugLine>& lines, const glm::ivec2& screen) {
  if (lines.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  // Lines are drawn over everything, even where solid objects stand in front of them.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  shader_.setView(lastScreenViewProjection_, glm::vec2(screen), ViewLight{});
  // One draw per colour run keeps the shader simple (a flat colour per draw).
  std::size_t begin = 0;
  // Only neighbouring lines share a draw: red, red, blue, red makes three draws. The first line of
  // a run always matches itself, so end moves past begin and the loop finishes.
  while (begin < lines.size()) {
    std::size_t end = begin;
    std::vector<MeshVertex> vertices;
    while (end < lines.size() && lines[end].colour == lines[begin].colour) {
      vertices.push_back({lines[end].from, {0, 1, 0}});
      vertices.push_back({lines[end].to, {0, 1, 0}});
      ++end;
    }
    DrawLook look;
    look.kind = DrawLook::Kind::unlit;
    look.colour = glm::clamp(glm::vec4(glm::vec3(lines[begin].colour), 1.0f), 0.0f, 1.0f);
    drawDynamic(vertices, GL_LINES, look);
    begin = end;
  }
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace app
