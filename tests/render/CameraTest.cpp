// Cameras: their matrices follow the world's conventions, the oblique projection puts the near
// plane on a given plane, and a headless render runs the before-drawn callbacks of what it shows.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Projection.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"

using render::Camera;
using render::LayerMask;
using render::Renderer;

namespace {

// Checks the camera's matrices, the oblique projection and what a headless render records. The
// matrix tests send camera-space points through project and compare the result with the -1 to 1
// clip range. The render tests share a fixture whose probes note the current camera each time
// their object is about to be drawn. world.step draws the enabled cameras, while render() draws
// one camera at once; either way the lists can be read afterwards from frameDraws and lastDraw.
glm::vec3 project(const glm::mat4& projection, const glm::vec3& cameraPoint) {
  glm::vec4 clip = projection * glm::vec4(cameraPoint, 1.0f);
  // Under a perspective projection w is 0 for a point level with the camera, so callers pass
  // points in front of it.
  return glm::vec3(clip) / clip.w;
}

// Notes which camera was current, and what it was, each time its object is about to be drawn.
class DrawProbe : public engine::Component {
 public:
  std::vector<engine::Component*> cameras;
  // Optional work done in the middle of a draw, such as a nested render or destroying objects.
  std::function<void()> also;
  void beforeDrawn() override {
    // Noted before also runs, so the cameras stay in the order the draws began even when also
    // renders again.
    cameras.push_back(world().currentCamera());
    if (also) also();
  }
};

class CameraRender : public ::testing::Test {
 protected:
  engine::World world;
  // Members are initialised in declaration order, so world must stay above this line.
  render::RenderSystem& rendering = world.install(std::make_unique<render::RenderSystem>());

  Camera& camera(const std::string& name) { return world.createObject(name).add<Camera>(); }
  DrawProbe& drawn(const std::string& name, int layer = 0) {
    engine::SceneObject& object = world.createObject(name);
    // The Renderer is what gets the object drawn; the probe beside it just listens.
    object.add<Renderer>().layer = layer;
    return object.add<DrawProbe>();
  }
};

TEST(CameraMatrices, ViewLooksDownMinusZ) {
  engine::World world;
  Camera& camera = world.createObject("eye").add<Camera>();
  camera.transform().setPosition({1, 2, 3});
  camera.transform().setAngles({0, 90, 0});  // looking along +x
  // The camera stands at (1, 2, 3) and looks along +x, so (6, 2, 3) is 5 units straight ahead: x
  // and y are 0 and z is -5.
  glm::vec4 ahead = camera.viewMatrix() * glm::vec4(6, 2, 3, 1);
  EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
  EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
  EXPECT_NEAR(ahead.z, -5.0f, 1e-5f);
  glm::vec4 right = camera.viewMatrix() * glm::vec4(1, 2, 2, 1);  // -z world is right of +x
  EXPECT_NEAR(right.x, 1.0f, 1e-5f);

  // A diagonal of twos could not come from the transform, so equality proves that the set matrix
  // is used until the reset.
  glm::mat4 set(2.0f);
  camera.setViewMatrix(set);
  EXPECT_EQ(camera.viewMatrix(), set);
  camera.resetViewMatrix();
  EXPECT_NEAR((camera.viewMatrix() * glm::vec4(6, 2, 3, 1)).z, -5.0f, 1e-5f);
}

TEST(CameraMatrices, ProjectionMapsTheClipPlanesToDepthMinusOneAndOne) {
  engine::World world;
  Camera& camera = world.createObject("eye").add<Camera>();
  camera.nearDistance = 0.5f;
  camera.farDistance = 200.0f;
  // Both kinds of projection must agree on depth: the near distance 0.5 maps to -1 and the far
  // distance 200 to 1.
  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    EXPECT_NEAR(project(camera.projectionMatrix(), {0, 0, -0.5f}).z, -1.0f, 1e-4f) << orthographic;
    EXPECT_NEAR(project(camera.projectionMatrix(), {0, 0, -200.0f}).z, 1.0f, 1e-4f) << orthographic;
  }
  camera.orthographic = true;
  camera.orthoHalfHeight = 4.0f;
  // The half height of 4 is the top edge of the view, so y = 4 lands on 1.
  EXPECT_NEAR(project(camera.projectionMatrix(), {0, 4, -10}).y, 1.0f, 1e-5f);
}

// The plane has its normal in xyz and its offset in w, and a point p lies on it when dot(normal,
// p) + w is 0. So (0, 0, -1, -5) is the plane z = -5, facing away from the camera.
struct ObliqueCase {
  const char* what;
  glm::vec4 plane;  // camera space
};

class ObliqueProjection : public ::testing::TestWithParam<ObliqueCase> {};

TEST_P(ObliqueProjection, PointsOfThePlaneLandOnTheNearDepth) {
  const glm::vec4 plane = GetParam().plane;
  glm::mat4 projection = render::perspectiveProjection(60.0f, 1.5f, 0.3f, 1000.0f);
  glm::mat4 oblique = render::obliqueProjection(projection, plane);
  glm::vec3 n = glm::vec3(plane);
  // Two directions within the plane, and its point nearest the camera.
  glm::vec3 u = glm::normalize(glm::cross(n, std::abs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
  glm::vec3 v = glm::cross(n, u);
  // The foot of the perpendicular from the camera: for (0, 0, -1, -5) it gives (0, 0, -5). Steps
  // along u and v from there stay in the plane.
  glm::vec3 origin = -n * plane.w / glm::dot(n, n);
  int checked = 0;
  for (float s : {-2.0f, 0.0f, 1.5f}) {
    for (float t : {-1.0f, 0.0f, 3.0f}) {
      glm::vec3 p = origin + s * u + t * v;
      if (p.z > -0.01f) continue;  // behind the camera
      ++checked;
      EXPECT_NEAR(project(oblique, p).z, -1.0f, 1e-3f) << GetParam().what << " at " << s << ", " << t;
      // x and y are those of the plain projection: only depth changes.
      EXPECT_NEAR(project(oblique, p).x, project(projection, p).x, 1e-4f);
    }
  }
  // Guards against a pass in which every point was skipped. The floor case just makes it: its z is
  // -s, so s = -2 and s = 0 are dropped and the three points at s = 1.5 remain.
  EXPECT_GE(checked, 3);
  // What lies beyond the plane, away from the camera, stays inside the depth range.
  glm::vec3 beyond = origin + n * 2.0f;
  // For the floor case this point is (0, 0, 0), the camera itself, which has no depth to check.
  if (beyond.z < 0.0f) {
    float depth = project(oblique, beyond).z;
    EXPECT_GT(depth, -1.0f);
    EXPECT_LT(depth, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Planes, ObliqueProjection,
    ::testing::Values(ObliqueCase{"facing the camera", {0, 0, -1, -5}},
                      ObliqueCase{"tilted", glm::vec4(glm::normalize(glm::vec3(0, 1, -1)), -3.0f)},
                      ObliqueCase{"a floor below the view", {0, 1, 0, 2}},
                      ObliqueCase{"slanting left and down",
                                  glm::vec4(glm::normalize(glm::vec3(-1, -2, -3)), -4.0f)}),
    [](const auto& info) {
      // gtest takes only letters, digits and underscores in a test name, so "a floor below the
      // view" becomes a_floor_below_the_view.
      std::string name = info.param.what;
      // isalnum is undefined for negative values other than EOF, hence the cast to unsigned char.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(CameraMatrices, AnUnusablePlaneLeavesTheProjectionAsItIs) {
  glm::mat4 projection = render::perspectiveProjection(60.0f, 1.0f, 0.3f, 100.0f);
  // A zero normal describes no plane. The comparison is exact because the matrix has to come back
  // unchanged.
  EXPECT_EQ(render::obliqueProjection(projection, glm::vec4(0.0f)), projection);
}

TEST_F(CameraRender, RunsTheBeforeDrawnCallbacksWithItselfAsTheCurrentCamera) {
  Camera& eye = camera("eye");
  DrawProbe& box = drawn("box");
  world.step(0.02f);
  ASSERT_EQ(box.cameras.size(), 1u);
  EXPECT_EQ(box.cameras[0], &eye);
  EXPECT_EQ(world.currentCamera(), nullptr) << "no current camera outside a draw";

  const render::DrawList& draw = eye.lastDraw();
  EXPECT_EQ(draw.camera.get(), &eye);
  EXPECT_EQ(draw.cameraName, "eye");
  ASSERT_EQ(draw.items.size(), 1u);
  EXPECT_EQ(draw.items[0].renderer.get(), box.component<Renderer>());
  ASSERT_EQ(rendering.frameDraws().size(), 1u);
}

TEST_F(CameraRender, DrawsOnlyEnabledRenderersOnActiveObjectsInItsDrawnLayers) {
  Camera& eye = camera("eye");
  // Every layer but 3, so the object on layer 3 is left out by the mask alone.
  eye.drawnLayers = LayerMask::everything().without(3);
  DrawProbe& shown = drawn("shown");
  DrawProbe& onLayer3 = drawn("layer 3", 3);
  DrawProbe& switchedOff = drawn("renderer off");
  switchedOff.component<Renderer>()->setEnabled(false);
  DrawProbe& inactive = drawn("inactive");
  inactive.object().setActive(false);
  DrawProbe& outOfRange = drawn("layer 40", 40);

  world.step(0.02f);
  EXPECT_EQ(shown.cameras.size(), 1u);
  EXPECT_TRUE(onLayer3.cameras.empty());
  EXPECT_TRUE(switchedOff.cameras.empty());
  EXPECT_TRUE(inactive.cameras.empty());
  EXPECT_TRUE(outOfRange.cameras.empty()) << "a layer outside 0..31 is in no mask";
  // Five objects were made and four are ruled out, each for its own reason, so one item is left.
  EXPECT_EQ(eye.lastDraw().items.size(), 1u);
}

TEST_F(CameraRender, ADisabledCameraRendersOnlyWhenTold) {
  Camera& eye = camera("eye");
  // Disabling takes the camera out of world.step but does not stop a direct call to render().
  eye.setEnabled(false);
  DrawProbe& box = drawn("box");
  world.step(0.02f);
  EXPECT_TRUE(box.cameras.empty());
  EXPECT_EQ(eye.renderCount(), 0);

  eye.render();
  ASSERT_EQ(box.cameras.size(), 1u);
  EXPECT_EQ(box.cameras[0], &eye);
  EXPECT_EQ(eye.renderCount(), 1);
}

TEST_F(CameraRender, ARenderInsideADrawGivesTheCurrentCameraBack) {
  Camera& eye = camera("eye");
  Camera& inner = camera("inner");
  inner.setEnabled(false);
  // The trigger is on layer 0, so the inner camera does not draw it. Otherwise its callback would
  // call inner.render() again without end.
  inner.drawnLayers = LayerMask::only(2);
  DrawProbe& trigger = drawn("trigger");
  DrawProbe& seenByInner = drawn("seen by inner", 2);
  engine::Component* currentAfterInner = nullptr;
  trigger.also = [&] {
    inner.render();
    // Read after the inner render returns but still inside the eye's draw, so it has to be the eye
    // again and not null.
    currentAfterInner = world.currentCamera();
  };
  world.step(0.02f);
  EXPECT_EQ(currentAfterInner, &eye);
  // The trigger comes first in the scene, so the inner render reaches this object before the eye
  // does.
  ASSERT_EQ(seenByInner.cameras.size(), 2u) << "once by the inner render, once by the eye";
  EXPECT_EQ(seenByInner.cameras[0], &inner);
  ASSERT_EQ(rendering.frameDraws().size(), 2u);
  EXPECT_EQ(rendering.frameDraws()[0].camera.get(), &inner) << "the inner render finishes first";
  EXPECT_EQ(rendering.frameDraws()[1].camera.get(), &eye);
}

TEST_F(CameraRender, CallbacksMayCreateAndDestroyObjectsWhileACameraDraws) {
  Camera& eye = camera("eye");
  DrawProbe& first = drawn("first");
  // The handle turns false once its object is destroyed, so the second step does not destroy it
  // twice.
  engine::Handle<engine::SceneObject> doomed(drawn("doomed").object());
  first.also = [&] {
    // Enough new renderers that a list being walked would probably have to grow under the loop.
    for (int i = 0; i < 64; ++i) world.createObject("made while drawing").add<Renderer>();
    if (doomed) world.destroyNow(*doomed);
  };
  world.step(0.02f);
  EXPECT_EQ(eye.lastDraw().items.size(), 1u) << "made objects wait for the next render; destroyed ones go";
  world.step(0.02f);
  // The first object and the 64 made in the previous step. This step makes 64 more, which are not
  // in the list yet.
  EXPECT_EQ(eye.lastDraw().items.size(), 65u);
}

TEST_F(CameraRender, DrawsInSceneOrderWhateverOrderRenderersWereSwitchedOnIn) {
  Camera& eye = camera("eye");
  std::vector<DrawProbe*> probes;
  for (const char* name : {"a", "b", "c", "d"}) probes.push_back(&drawn(name));
  probes[0]->component<Renderer>()->setEnabled(false);
  probes[2]->object().setActive(false);
  // Draws with only b and d showing, so a and c are switched on after the others have already been
  // drawn.
  world.step(0.02f);
  probes[2]->object().setActive(true);
  probes[0]->component<Renderer>()->setEnabled(true);
  // A renderer added later to the first object still comes before the other objects' ones.
  Renderer& late = probes[0]->object().add<Renderer>();
  world.step(0.02f);
  std::vector<const Renderer*> order;
  for (const render::DrawItem& item : eye.lastDraw().items) order.push_back(item.renderer.get());
  EXPECT_EQ(order, (std::vector<const Renderer*>{
                       probes[0]->component<Renderer>(), &late, probes[1]->component<Renderer>(),
                       probes[2]->component<Renderer>(), probes[3]->component<Renderer>()}));
}

TEST_F(CameraRender, EveryRenderOfAFrameKeepsItsOwnList) {
  Camera& eye = camera("eye");
  drawn("box");
  DrawProbe& other = drawn("other");
  eye.render();
  other.component<Renderer>()->setEnabled(false);
  eye.render();
  // Two render() calls without a step between them count as one frame and leave two lists.
  ASSERT_EQ(rendering.frameDraws().size(), 2u);
  EXPECT_EQ(rendering.frameDraws()[0].items.size(), 2u) << "a second render must not overwrite the first";
  EXPECT_EQ(rendering.frameDraws()[1].items.size(), 1u);
  EXPECT_EQ(eye.lastDraw().items.size(), 1u);

  // A camera destroyed at the end of the frame it rendered in: the window still draws its list.
  DrawProbe& box = drawn("doomed camera's box");
  // destroy waits until the end of the frame, so the eye finishes the draw it is in.
  box.also = [&] { world.destroy(eye.object()); };
  world.step(0.02f);
  // The two lists from the earlier render() calls are gone, since a step starts a new frame.
  ASSERT_EQ(rendering.frameDraws().size(), 1u);
  EXPECT_EQ(rendering.frameDraws()[0].cameraName, "eye");
  // "box" and the new box; "other" still has its renderer off.
  EXPECT_EQ(rendering.frameDraws()[0].items.size(), 2u);
}

TEST_F(CameraRender, CamerasIntoTexturesRenderFirstThenByDepth) {
  Camera& front = camera("front");
  front.depth = 1.0f;
  Camera& back = camera("back");
  back.depth = -1.0f;
  Camera& texture = camera("texture");
  // The highest depth of the three, so by depth alone this camera would come last.
  texture.depth = 5.0f;
  texture.renderTarget = std::make_shared<render::RenderTexture>(64, 16);
  world.step(0.02f);
  std::vector<std::string> order;
  for (const render::DrawList& draw : rendering.frameDraws()) order.push_back(draw.cameraName);
  EXPECT_EQ(order, (std::vector<std::string>{"texture", "back", "front"}));

  texture.renderTarget->destroyNow();
  world.step(0.02f);
  // Only back and front are left; the camera whose target was destroyed is skipped.
  EXPECT_EQ(rendering.frameDraws().size(), 2u) << "nothing renders into a destroyed texture";
}

TEST_F(CameraRender, TheDrawKeepsTheSkyAndTheRenderState) {
  Camera& eye = camera("eye");
  auto sceneSky = std::make_shared<render::Material>("scene sky");
  rendering.settings().setSkyMaterial(sceneSky);
  world.quality().setPixelLights(3);
  rendering.setInvertCulling(true);
  eye.render();
  EXPECT_EQ(eye.lastDraw().sky, sceneSky);
  EXPECT_TRUE(eye.lastDraw().invertCulling);
  EXPECT_EQ(eye.lastDraw().pixelLights, 3);

  auto ownSky = std::make_shared<render::Material>("own sky");
  // A Sky on the camera's own object wins over the scene's sky material.
  eye.object().add<render::Sky>().material = ownSky;
  eye.render();
  EXPECT_EQ(eye.lastDraw().sky, ownSky);
  eye.clearMode = render::ClearMode::solidColor;
  eye.render();
  // Both sky materials are still set, but a camera that clears to a solid colour records none.
  EXPECT_EQ(eye.lastDraw().sky, nullptr);
}

}  // namespace
