#pragma once
// A flat mirror: just before its surface is drawn for a camera, it renders the scene as that camera
// would see it reflected in the mirror's plane into a square texture, and hands the texture to every
// material of its renderer that has a "_ReflectionTex" property. The plane passes through the
// object's position with the object's up direction as its normal; an oblique near plane on the
// mirror plane (pushed out by m_ClipPlaneOffset) keeps what lies behind the mirror out of the picture.
//
// One texture per mirror, shared by one reflection camera per viewing camera; both are made when
// first needed and destroyed when the component is disabled.

#include <memory>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "platform/render/RenderTexture.h"

class MirrorReflection : public engine::Component {
 public:
  MirrorReflection() = default;
  // A copy (of a template) takes the settings only: it makes its own texture and cameras.
  MirrorReflection(const MirrorReflection& other);

  bool m_DisablePixelLights = true;
  int m_TextureSize = 256;
  float m_ClipPlaneOffset = 0.07f;
  render::LayerMask m_ReflectLayers = render::LayerMask::everything();

  // The texture property that receives the reflection, and the layer no reflection ever shows.
  static constexpr std::string_view reflectionTextureProperty = "_ReflectionTex";
  static constexpr int unreflectedLayer = 4;

  void beforeDrawn() override;
  void onSwitchOff() override;

  // The matrix that mirrors points in the plane (a, b, c, d), with (a, b, c) of unit length.
  static glm::mat4 CalculateReflectionMatrix(const glm::vec4& plane);
  // The mirror plane through `pos` with `normal`, pushed out by m_ClipPlaneOffset, in the camera
  // space of `camera`; sideSign 1 keeps the side the normal points to.
  glm::vec4 CameraSpacePlane(const render::Camera& camera, const glm::vec3& pos, const glm::vec3& normal,
                             float sideSign) const;

  // What the mirror holds now.
  const std::shared_ptr<render::RenderTexture>& reflectionTexture() const { return m_ReflectionTexture; }
  // The live reflection camera made for `viewer`, or nullptr.
  render::Camera* reflectionCameraFor(const render::Camera& viewer) const;
  int reflectionCameraCount() const;
  // True while some mirror renders its reflection.
  static bool insideRendering() { return s_InsideRendering; }

  static void describe(engine::TypeBuilder<MirrorReflection>& t);

 private:
  struct ReflectionCamera {
    engine::Handle<engine::SceneObject> object;
    engine::Handle<render::Camera> camera;
  };

  render::Camera* makeReflectionTargets(render::Camera& currentCamera);
  static void copyViewSettings(const render::Camera& src, render::Camera* dest);

  // By the viewing camera's id (ids are never reused, so a destroyed viewer's entry cannot be
  // mistaken for a new camera's).
  std::unordered_map<int, ReflectionCamera> m_ReflectionCameras;
  std::shared_ptr<render::RenderTexture> m_ReflectionTexture;
  int m_OldReflectionTextureSize = 0;

  // Shared by every mirror: while one renders its reflection, no mirror updates (a mirror seen in a
  // mirror shows what its texture last held).
  static bool s_InsideRendering;
};
