/*
 * Turns the frame's draw lists into OpenGL calls through one shader program and keeps the GPU
 * objects they need. Control runs from draw() through each list to drawMesh(), where shapes, model
 * parts, sky, trails and lines all end up. Lists run in the order given, because a render texture
 * must be filled before a mirror samples it. init() must succeed first, with a current OpenGL
 * context, and drawLines() belongs after draw(), whose screen matrix it reuses. Each mesh drawn
 * also feeds the signature that draw() restarts.
 */
#include "app/window/SceneRenderer.h"

#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/kit/TrailMark.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

namespace app {

namespace {

constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// A lit surface gets 0.25 flat, up to 0.15 from above and up to 0.7 from the sun: a face pointing
// straight up ends near 0.25 + 0.15 + 0.7 * 0.83 = 0.98, one pointing straight down at 0.25. The
// sky's colour is mixed 45% with white up to about 19% of the view's height and is pure from about
// 81% on.
constexpr const char* fragmentSource = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColour;
uniform int uLit;
uniform vec3 uLightDirection;
uniform sampler2D uReflection;
uniform int uHasReflection;
uniform vec2 uViewport;
uniform int uSky;
out vec4 fragColour;
void main() {
  vec3 colour = uColour.rgb;
  // The sky: its colour overhead, paler toward the horizon.
  if (uSky == 1) colour = mix(mix(colour, vec3(1.0), 0.45), colour, clamp(gl_FragCoord.y / uViewport.y * 1.6 - 0.3, 0.0, 1.0));
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, -uLightDirection), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    colour *= 0.25 + 0.15 * sky + 0.7 * sun;
  }
  // The reflection was drawn with this view's projection: it lines up with the screen position.
  if (uHasReflection == 1) colour = mix(colour, texture(uReflection, gl_FragCoord.xy / uViewport).rgb, 0.85);
  fragColour = vec4(colour, 1.0);
}
)";

// The direction the light travels, so the shader negates it. It must have length 1, or the dot
// product would scale the sunlight.
const glm::vec3 sunDirection = glm::normalize(glm::vec3(-0.4f, -1.0f, 0.55f));

GLuint compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

glm::vec3 rgb(const glm::vec4& colour) {
  return glm::clamp(glm::vec3(colour), 0.0f, 1.0f);
}

}  // namespace

// The OpenGL context must still be current here. Zero names are skipped, so a renderer whose
// init() never ran makes no OpenGL calls.
SceneRenderer::~SceneRenderer() {
  for (auto& [shape, mesh] : shapes_) release(mesh);
  forgetModels();
  release(dynamic_);
  for (auto& [key, target] : targets_) release(target);
  if (program_) glDeleteProgram(program_);
}

bool SceneRenderer::init(std::string& error) {
  GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
  GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
  if (!fragment) {
    if (vertex) glDeleteShader(vertex);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "the scene shader does not link";
    return false;
  }
  const std::pair<GLint*, const char*> uniforms[] = {
      {&uModel_, "uModel"},
      {&uViewProjection_, "uViewProjection"},
      {&uNormalMatrix_, "uNormalMatrix"},
      {&uColour_, "uColour"},
      {&uLit_, "uLit"},
      {&uReflection_, "uReflection"},
      {&uHasReflection_, "uHasReflection"},
      {&uViewport_, "uViewport"},
      {&uLightDirection_, "uLightDirection"},
      {&uSky_, "uSky"},
  };
  for (auto [location, name] : uniforms) *location = glGetUniformLocation(program_, name);
  for (engine::MeshShape shape : {engine::MeshShape::box, engine::MeshShape::cylinder,
                                  engine::MeshShape::sphere, engine::MeshShape::plane})
    shapes_[shape] = upload(ShapeMesh::make(shape), GL_STATIC_DRAW);
  // Starts empty, but its vertex array already describes the layout and refers to its buffer, so
  // drawDynamic() only has to replace the contents.
  dynamic_ = upload({}, GL_DYNAMIC_DRAW);
  return true;
}

// The cached meshes are keyed by, and point into, models the library holds, so they go before the
// library is emptied.
void SceneRenderer::forgetModels() {
  for (auto& [model, parts] : models_)
    for (ModelMesh& part : parts) release(part.mesh);
  models_.clear();
  library_.clear();
}

// Uploads a model the first time a renderer names it and returns the cached parts afterwards. A
// model without parts still gives a non-null, empty list, so the caller draws nothing instead of
// falling back to a shape. The part pointers hold until forgetModels().
const std::vector<SceneRenderer::ModelMesh>* SceneRenderer::modelOf(const engine::Renderer& renderer) {
  const Model* model = renderer.model.empty() ? nullptr : library_.find(renderer.model);
  if (!model) return nullptr;
  auto [entry, added] = models_.try_emplace(model);
  if (!added) return &entry->second;
  for (const ModelPart& part : model->parts) {
    std::vector<MeshVertex> vertices;
    for (const ModelVertex& v : part.vertices) vertices.push_back({v.position, v.normal});
    entry->second.push_back({upload(vertices, GL_STATIC_DRAW), &part});
  }
  return &entry->second;
}

// The vertex array records buffer, stride and offsets while bound, so a later draw needs only its
// name. Attributes 0 and 1 must match the locations in the vertex shader. The caller gives the
// returned names back through release().
SceneRenderer::GpuMesh SceneRenderer::upload(const std::vector<MeshVertex>& vertices, GLenum usage) const {
  GpuMesh mesh;
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), usage);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glBindVertexArray(0);
  mesh.count = static_cast<GLsizei>(vertices.size());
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

// Finds or builds the square offscreen buffer for a texture, its side taken from the texture's
// width. The map is keyed by address, and a new texture can land at the address of a freed one, so
// the weak pointer is compared too before an entry is reused. A changed side rebuilds the buffer.
// Null means the texture is gone or the driver rejects the buffer.
SceneRenderer::Target* SceneRenderer::targetFor(const std::shared_ptr<engine::RenderTexture>& texture) {
  if (!texture || texture->isDestroyed()) return nullptr;
  int side = engine::RenderTexture::clampSide(texture->width());
  Target& target = targets_[texture.get()];
  if (target.framebuffer && target.side == side && target.texture.lock() == texture) return &target;
  release(target);
  target.texture = texture;
  target.side = side;
  glGenTextures(1, &target.colour);
  glBindTexture(GL_TEXTURE_2D, target.colour);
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
    // Erasing the entry keeps an unusable target out of the reflection lookup in drawList(), and
    // the next request tries again.
    release(target);
    targets_.erase(texture.get());
    return nullptr;
  }
  return &target;
}

// The weak pointers do not keep textures alive, so buffers whose texture has gone are freed here,
// before the frame looks any up.
void SceneRenderer::dropStaleTargets() {
  for (auto it = targets_.begin(); it != targets_.end();) {
    auto texture = it->second.texture.lock();
    if (!texture || texture->isDestroyed()) {
      release(it->second);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

void SceneRenderer::draw(const engine::World& world, const glm::ivec2& screen) {
  signature_.clear();
  signature_.add(screen);
  dropStaleTargets();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  auto* system = world.tryOf<engine::RenderSystem>();
  if (!system) return;
  glUseProgram(program_);
  for (const engine::DrawList& list : system->frameDraws()) drawList(world, list, screen);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  glUseProgram(0);
}

// One camera's render: bind, clear, sky, items, then trails. The sky replaces the view matrix and
// switches off depth testing and culling, so all of these are set after it.
void SceneRenderer::drawList(const engine::World& world, const engine::DrawList& list,
                             const glm::ivec2& screen) {
  glm::ivec2 size = screen;
  if (list.target) {
    Target* target = targetFor(list.target);
    if (!target) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    size = {target->side, target->side};
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, size.x, size.y);
  // The shader divides pixel positions by this for the sky and the reflection, so it must be the
  // bound buffer's size, which is the screen's only without a target.
  viewport_ = glm::vec2(size);

  glm::vec4 background = list.backgroundColor;
  // Solid colour and sky clear both colour and depth, the mode called nothing clears neither, and
  // any other mode clears depth alone, so earlier lists stay visible behind this one. Sky mode
  // without a sky object uses the background colour.
  bool clearColour =
      list.clearMode == engine::ClearMode::solidColor || list.clearMode == engine::ClearMode::sky;
  if (list.clearMode == engine::ClearMode::sky && list.sky) background = list.sky->color();
  if (clearColour) glClearColor(background.r, background.g, background.b, 1.0f);
  if (list.clearMode != engine::ClearMode::nothing)
    glClear((clearColour ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
  if (list.clearMode == engine::ClearMode::sky && list.sky) drawSky(background);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The world-to-camera matrix turns the game's axes into OpenGL's by flipping z, which turns every
  // triangle's winding around on the screen: front faces show clockwise.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  // A mirrored view flips the winding once more, so the faces to drop are then the ones OpenGL
  // counts as front.
  glCullFace(list.invertCulling ? GL_FRONT : GL_BACK);
  glm::mat4 viewProjection = list.projection * list.worldToCamera;
  if (!list.target) lastScreenViewProjection_ = viewProjection;
  signature_.add(reinterpret_cast<std::uintptr_t>(list.target.get()));
  signature_.add(list.clearMode);
  signature_.add(background);
  signature_.add(viewProjection);
  signature_.add(list.invertCulling);
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(uLightDirection_, 1, glm::value_ptr(sunDirection));
  glUniform2fv(uViewport_, 1, glm::value_ptr(viewport_));

  for (const engine::DrawItem& item : list.items) {
    const engine::Renderer* renderer = item.renderer.get();
    if (!renderer) continue;
    glm::vec4 colour{1.0f};
    GLuint reflection = 0;
    if (const engine::Material* first = renderer->material()) colour = first->color();
    // The last material holding a usable render texture wins. Ordinary textures fail the cast and
    // are skipped, and count() comes first because indexing a missing key would add an empty
    // target. A texture not redrawn this frame still shows its last contents.
    for (const auto& material : renderer->materials) {
      if (!material) continue;
      auto texture = std::dynamic_pointer_cast<engine::RenderTexture>(material->texture("_ReflectionTex"));
      // Its own reflection is not ready while it is being drawn into it (a mirror seen in itself).
      if (texture && texture != list.target && targets_.count(texture.get()) &&
          targets_[texture.get()].texture.lock() == texture)
        reflection = targets_[texture.get()].colour;
    }
    // Size applies before the object's own transform: with size (2, 1, 4), a point at x 0.5, z 0.5
    // moves to x 1, z 2 and is then placed in the world.
    glm::mat4 model = item.localToWorld * glm::scale(glm::mat4(1.0f), renderer->size);
    if (const std::vector<ModelMesh>* parts = modelOf(*renderer)) {
      for (const ModelMesh& part : *parts)
        drawMesh(part.mesh, GL_TRIANGLES, model, Model::colourOn(*part.part, *renderer), true, reflection);
      continue;
    }
    // The "mesh" shape without a model stands in as a box of its size.
    engine::MeshShape shape =
        renderer->shape == engine::MeshShape::mesh ? engine::MeshShape::box : renderer->shape;
    drawMesh(shapes_[shape], GL_TRIANGLES, model, colour, true, reflection);
  }
  // Trails are flat on the ground: drawn from both sides so a mirrored view shows them too.
  glDisable(GL_CULL_FACE);
  drawTrails(world, viewProjection);
}

void SceneRenderer::drawSky(const glm::vec4& colour) {
  // A quad over the whole view in clip space, behind everything and writing no depth.
  const glm::vec3 corners[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  std::vector<MeshVertex> quad;
  for (int i : {0, 1, 2, 0, 2, 3}) quad.push_back({corners[i], {0, 0, 1}});
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  const glm::mat4 identity{1.0f};
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(identity));
  // Sent here too because drawList() uploads it only after the sky, and the gradient would
  // otherwise use the previous view's height.
  glUniform2fv(uViewport_, 1, glm::value_ptr(viewport_));
  glUniform1i(uSky_, 1);
  drawDynamic(quad, GL_TRIANGLES, colour, false);
  // Left at 1, it would lay the sky's gradient over every later mesh.
  glUniform1i(uSky_, 0);
  glDepthMask(GL_TRUE);
}

// Runs once per draw list, so each view gets the trails under its own matrix. They share one
// colour and are joined into a single draw.
void SceneRenderer::drawTrails(const engine::World& world, const glm::mat4& viewProjection) {
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  std::vector<MeshVertex> strip;
  std::vector<engine::TrailMark*> marks;
  world.findLive(marks);
  for (const engine::TrailMark* mark : marks) {
    if (mark->points.size() < 2) continue;
    std::vector<MeshVertex> part = ShapeMesh::trail(mark->points, mark->width, 0.03f);
    strip.insert(strip.end(), part.begin(), part.end());
  }
  if (!strip.empty()) drawDynamic(strip, GL_TRIANGLES, {0.08f, 0.08f, 0.08f, 1.0f}, false);
}

// Expects the program in use and the view matrix set. Model, colour, lighting and the reflection
// flag are written on every call, so none carries over from the draw before.
void SceneRenderer::drawMesh(const GpuMesh& mesh, GLenum mode, const glm::mat4& model,
                             const glm::vec4& colour, bool lit, GLuint reflection) {
  for (GLuint value : {mesh.vao, static_cast<GLuint>(mesh.count), mode, static_cast<GLuint>(lit), reflection})
    signature_.add(value);
  signature_.add(model);
  signature_.add(colour);
  // Uneven scaling needs the inverse transpose: stretching x by 2 turns the normal (1, 1, 0) into
  // (0.5, 1, 0), still at right angles to the surface, where the plain matrix would give (2, 1,
  // 0).
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(uNormalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glm::vec3 shade = rgb(colour);
  glUniform4f(uColour_, shade.r, shade.g, shade.b, 1.0f);
  glUniform1i(uLit_, lit ? 1 : 0);
  glUniform1i(uHasReflection_, reflection ? 1 : 0);
  if (reflection) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, reflection);
    glUniform1i(uReflection_, 0);
  }
  glBindVertexArray(mesh.vao);
  glDrawArrays(mode, 0, mesh.count);
}

// The vertices themselves go into the signature because every dynamic draw shares one vertex
// array, so its name and count would not reveal moved points.
void SceneRenderer::drawDynamic(const std::vector<MeshVertex>& vertices, GLenum mode, const glm::vec4& colour,
                                bool lit) {
  signature_.add(vertices.data(), vertices.size() * sizeof(MeshVertex));
  glBindBuffer(GL_ARRAY_BUFFER, dynamic_.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STREAM_DRAW);
  GpuMesh mesh = dynamic_;
  mesh.count = static_cast<GLsizei>(vertices.size());
  drawMesh(mesh, mode, glm::mat4(1.0f), colour, lit, 0);
}

// draw() ends with no program bound, so this sets up its own state. With depth testing off, lines
// show through whatever stands in front of them.
void SceneRenderer::drawLines(const std::vector<engine::DebugLine>& lines, const glm::ivec2& screen) {
  if (lines.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  glUseProgram(program_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(lastScreenViewProjection_));
  // One draw per colour run keeps the shader simple (a flat colour per draw).
  std::size_t begin = 0;
  // Only neighbours of equal colour are joined, which keeps the order: red, red, blue makes two
  // draws of 4 and 2 vertices, while red, blue, red makes three.
  while (begin < lines.size()) {
    std::size_t end = begin;
    std::vector<MeshVertex> vertices;
    while (end < lines.size() && lines[end].colour == lines[begin].colour) {
      vertices.push_back({lines[end].from, {0, 1, 0}});
      vertices.push_back({lines[end].to, {0, 1, 0}});
      ++end;
    }
    drawDynamic(vertices, GL_LINES, lines[begin].colour, false);
    begin = end;
  }
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace app
