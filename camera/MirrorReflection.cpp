/*
 * Draws a planar reflection into a texture just before the mirror itself is drawn. For the camera
 * now drawing, beforeDrawn finds or makes a hidden partner camera, gives it the viewer's settings
 * with a mirrored view, renders it and hands the texture to the mirror's materials. The texture is
 * shared by all viewers of one mirror, while partner cameras are kept per viewer id. Culling and
 * pixel lights are changed globally during the render, so a scope object guards them, and
 * onSwitchOff destroys the texture and cameras.
 */
#include "camera/MirrorReflection.h"

#include <string>

#include "platform/engine/World.h"
#include "platform/render/FlareLayer.h"
#include "platform/render/Persistence.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"

// One flag for all mirrors: rendering a reflection can reach another mirror's beforeDrawn, which
// must return instead of starting a reflection inside a reflection.
bool MirrorReflection::s_InsideRendering = false;

namespace {

// Puts the shared render state back however the reflection update ends, so that a failure half
// way (logged by the frame loop) cannot leave every mirror blocked, the lights off or culling
// inverted.
class ReflectionScope {
 public:
  // Reads the pixel light setting before anything changes it; that saved value is what both ways
  // of restoring put back.
  ReflectionScope(bool& inside, engine::QualityLevels& quality, render::RenderSystem* rendering)
      : inside_(inside), quality_(quality), rendering_(rendering), savedPixelLights_(quality.pixelLights()) {
    inside_ = true;
  }
  ReflectionScope(const ReflectionScope&) = delete;
  ReflectionScope& operator=(const ReflectionScope&) = delete;
  ~ReflectionScope() {
    // Reached without finish(), for example through an exception, this undoes the culling, and the
    // lights only if they are still off. The inside flag is cleared either way.
    if (!finished_) {
      if (rendering_) rendering_->setInvertCulling(false);
      if (lightsOff_) quality_.setPixelLights(savedPixelLights_);
    }
    inside_ = false;
  }

  void turnPixelLightsOff() {
    quality_.setPixelLights(0);
    lightsOff_ = true;
  }
  void restorePixelLights() {
    quality_.setPixelLights(savedPixelLights_);
    lightsOff_ = false;
  }
  void setInvertCulling(bool invert) {
    if (rendering_) rendering_->setInvertCulling(invert);
  }
  void finish() { finished_ = true; }

 private:
  bool& inside_;
  engine::QualityLevels& quality_;
  render::RenderSystem* rendering_;
  int savedPixelLights_;
  bool lightsOff_ = false;
  bool finished_ = false;
};

}  // namespace

// Copies the settings only. The new mirror makes its own texture and cameras when first drawn;
// sharing them would let one mirror's onSwitchOff destroy what the other still uses.
MirrorReflection::MirrorReflection(const MirrorReflection& other)
    : engine::Component(other),
      m_DisablePixelLights(other.m_DisablePixelLights),
      m_TextureSize(other.m_TextureSize),
      m_ClipPlaneOffset(other.m_ClipPlaneOffset),
      m_ReflectLayers(other.m_ReflectLayers) {}

void MirrorReflection::beforeDrawn() {
  auto* rend = component<render::Renderer>();
  if (!enabled() || !rend || !rend->material() || !rend->enabled()) return;

  auto* cam = dynamic_cast<render::Camera*>(world().currentCamera());
  if (!cam) return;

  // Must come before the scope is made, because the scope's destructor clears the flag and would
  // reopen the way for nested mirrors while the outer one is still rendering.
  if (s_InsideRendering) return;
  ReflectionScope scope(s_InsideRendering, world().quality(), world().tryOf<render::RenderSystem>());

  render::Camera* reflectionCamera = makeReflectionTargets(*cam);

  glm::vec3 pos = transform().position();
  glm::vec3 normal = transform().up();

  if (m_DisablePixelLights) scope.turnPixelLightsOff();

  copyViewSettings(*cam, reflectionCamera);

  // The plane is dot(normal, p) + d = 0, moved along the normal by m_ClipPlaneOffset. A mirror
  // facing up at height 2 with an offset of 0.1 gives d = -2.1.
  float d = -glm::dot(normal, pos) - m_ClipPlaneOffset;
  glm::vec4 reflectionPlane(normal, d);
  glm::mat4 reflection = CalculateReflectionMatrix(reflectionPlane);
  glm::vec3 oldpos = cam->transform().position();
  glm::vec3 newpos = glm::vec3(reflection * glm::vec4(oldpos, 1.0f));
  // The reflection applies to world points first and the viewer's view after it, so the order of
  // the product matters. It also has to be set before CameraSpacePlane reads this camera's view
  // matrix.
  reflectionCamera->setViewMatrix(cam->viewMatrix() * reflection);

  glm::vec4 clipPlane = CameraSpacePlane(*reflectionCamera, pos, normal, 1.0f);
  // The oblique projection uses the mirror plane as its near clip, which keeps things behind the
  // mirror out of the reflection.
  reflectionCamera->setProjectionMatrix(cam->obliqueProjection(clipPlane));

  reflectionCamera->drawnLayers = m_ReflectLayers.without(unreflectedLayer);
  reflectionCamera->renderTarget = m_ReflectionTexture;

  // A reflection reverses the winding of triangles, so without this the front faces would be
  // culled and the back faces drawn.
  scope.setInvertCulling(true);
  engine::Transform& placement = reflectionCamera->transform();
  placement.setPosition(newpos);
  glm::vec3 euler = cam->transform().angles();
  // Yaw and roll follow the viewer while pitch is set to zero; the mirrored view itself comes from
  // the matrix set above.
  placement.setAngles(glm::vec3(0.0f, euler.y, euler.z));
  reflectionCamera->render();
  placement.setPosition(oldpos);
  scope.setInvertCulling(false);

  for (const auto& material : rend->materials) {
    if (material) material->setTexture(reflectionTextureProperty, m_ReflectionTexture);
  }

  // The lights go back before finish(), since finish() turns off the destructor's own restoring.
  if (m_DisablePixelLights) scope.restorePixelLights();
  scope.finish();
}

void MirrorReflection::onSwitchOff() {
  if (m_ReflectionTexture) {
    m_ReflectionTexture->destroyNow();
    m_ReflectionTexture.reset();
  }
  // A handle whose object is already gone yields null and is skipped; clearing the map afterwards
  // makes the next draw build new cameras.
  for (auto& [viewer, reflection] : m_ReflectionCameras) {
    if (engine::SceneObject* object = reflection.object.get()) world().destroyNow(*object);
  }
  m_ReflectionCameras.clear();
}

render::Camera* MirrorReflection::makeReflectionTargets(render::Camera& currentCamera) {
  // A changed m_TextureSize takes effect at the next draw: the old texture is destroyed and one of
  // the new size made.
  if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
    if (m_ReflectionTexture) m_ReflectionTexture->destroyNow();
    m_ReflectionTexture = std::make_shared<render::RenderTexture>(m_TextureSize, 16);
    m_ReflectionTexture->setName("__MirrorReflection" + std::to_string(id()));
    m_ReflectionTexture->setPowerOfTwo(true);
    m_ReflectionTexture->setPersistence({.hidden = false, .notSaved = true});
    m_OldReflectionTextureSize = m_TextureSize;
  }

  ReflectionCamera& entry = m_ReflectionCameras[currentCamera.id()];
  if (render::Camera* live = entry.camera.get()) return live;
  // The entry's camera is gone (or there was none): its object, if something left it, goes too.
  if (engine::SceneObject* stale = entry.object.get()) world().destroyNow(*stale);

  std::string name =
      "Mirror Refl Camera id" + std::to_string(id()) + " for " + std::to_string(currentCamera.id());
  engine::SceneObject& object = world().createObject(std::move(name));
  auto& camera = object.add<render::Camera>();
  object.add<render::Sky>();
  object.add<render::FlareLayer>();
  // Kept disabled because beforeDrawn renders it by an explicit call.
  camera.setEnabled(false);
  object.transform().setPose(transform().position(), transform().rotation());
  render::setPersistence(object, {.hidden = true, .notSaved = true});
  entry =
      ReflectionCamera{engine::Handle<engine::SceneObject>(object), engine::Handle<render::Camera>(camera)};
  return &camera;
}

void MirrorReflection::copyViewSettings(const render::Camera& src, render::Camera* dest) {
  if (!dest) return;
  dest->clearMode = src.clearMode;
  dest->backgroundColor = src.backgroundColor;
  // The partner shows the viewer's own sky material; if the viewer has none, the partner's sky is
  // disabled so an earlier one does not linger.
  if (src.clearMode == render::ClearMode::sky) {
    auto* sky = src.component<render::Sky>();
    auto* mysky = dest->component<render::Sky>();
    if (!sky || !sky->material) {
      if (mysky) mysky->setEnabled(false);
    } else if (mysky) {
      mysky->setEnabled(true);
      mysky->material = sky->material;
    }
  }
  dest->farDistance = src.farDistance;
  dest->nearDistance = src.nearDistance;
  dest->orthographic = src.orthographic;
  dest->fieldOfView = src.fieldOfView;
  dest->aspect = src.aspect;
  dest->orthoHalfHeight = src.orthoHalfHeight;
}

// Maps p to p - 2 * (dot(n, p) + d) * n, which needs a normal of unit length. With n = (0, 1, 0)
// and d = -2.1, a point at height 5 lands at -5 + 4.2 = -0.8.
glm::mat4 MirrorReflection::CalculateReflectionMatrix(const glm::vec4& plane) {
  const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
  glm::mat4 m(1.0f);  // glm is column-major: m[column][row]
  m[0][0] = 1.0f - 2.0f * a * a;
  m[1][0] = -2.0f * a * b;
  m[2][0] = -2.0f * a * c;
  m[3][0] = -2.0f * a * d;
  m[0][1] = -2.0f * b * a;
  m[1][1] = 1.0f - 2.0f * b * b;
  m[2][1] = -2.0f * b * c;
  m[3][1] = -2.0f * b * d;
  m[0][2] = -2.0f * c * a;
  m[1][2] = -2.0f * c * b;
  m[2][2] = 1.0f - 2.0f * c * c;
  m[3][2] = -2.0f * c * d;
  m[0][3] = 0.0f;
  m[1][3] = 0.0f;
  m[2][3] = 0.0f;
  m[3][3] = 1.0f;
  return m;
}

// The normal is transformed with w = 0 so that the camera's position does not shift it. A plane
// point at (0, 0, -4) in camera space with normal (0, 0, 1) gives (0, 0, 1, 4); a sideSign of -1
// flips the facing.
glm::vec4 MirrorReflection::CameraSpacePlane(const render::Camera& camera, const glm::vec3& pos,
                                             const glm::vec3& normal, float sideSign) const {
  glm::vec3 offsetPos = pos + normal * m_ClipPlaneOffset;
  glm::mat4 m = camera.viewMatrix();
  glm::vec3 cpos = glm::vec3(m * glm::vec4(offsetPos, 1.0f));
  glm::vec3 cnormal = glm::normalize(glm::vec3(m * glm::vec4(normal, 0.0f))) * sideSign;
  return glm::vec4(cnormal, -glm::dot(cpos, cnormal));
}

// Null both when this viewer has no entry and when its partner camera has since been destroyed.
render::Camera* MirrorReflection::reflectionCameraFor(const render::Camera& viewer) const {
  auto found = m_ReflectionCameras.find(viewer.id());
  return found == m_ReflectionCameras.end() ? nullptr : found->second.camera.get();
}

int MirrorReflection::reflectionCameraCount() const {
  int live = 0;
  // Entries can outlive their cameras, so live handles are counted instead of taking the map's
  // size.
  for (const auto& [viewer, reflection] : m_ReflectionCameras) live += reflection.camera ? 1 : 0;
  return live;
}

void MirrorReflection::describe(engine::TypeBuilder<MirrorReflection>& t) {
  t.name("MirrorReflection");
  t.about("A flat mirror: shows the scene reflected in its plane to every camera that looks at it.");
  t.field("m_DisablePixelLights", &MirrorReflection::m_DisablePixelLights);
  t.field("m_TextureSize", &MirrorReflection::m_TextureSize);
  t.field("m_ClipPlaneOffset", &MirrorReflection::m_ClipPlaneOffset);
  t.field("m_ReflectLayers", &MirrorReflection::m_ReflectLayers);
}
