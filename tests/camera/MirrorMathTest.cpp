// The mirror's geometry: the reflection matrix, where the reflection camera stands and what it
// sees, the camera-space clipping plane and the oblique near plane on the mirror.

#include <cmath>

#include <gtest/gtest.h>

#include "MirrorFixture.h"

namespace mirror_test {
namespace {

// Compares each component on its own. A failure is reported at these lines, not at the caller's,
// so the text in what has to tell which check it was.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A plane made of the points x with dot(normal, x) + d = 0. The normal may have any length, as the
// test normalises it; d belongs to the normalised one.
struct PlaneCase {
  const char* what;
  glm::vec3 normal;
  float d;
};

class ReflectionMatrix : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(ReflectionMatrix, MirrorsPointsInThePlane) {
  const glm::vec3 n = glm::normalize(GetParam().normal);
  const float d = GetParam().d;
  glm::mat4 r = MirrorReflection::CalculateReflectionMatrix(glm::vec4(n, d));
  for (const glm::vec3& p : {glm::vec3(0), glm::vec3(1, 2, 3), glm::vec3(-4, 0.5f, 7)}) {
    glm::vec3 image = glm::vec3(r * glm::vec4(p, 1.0f));
    // The signed distance from the plane; the image lies twice that far back along the normal. For
    // the wall at x = 2 and the point (1, 2, 3), side is 1 - 2 = -1 and the image is (3, 2, 3).
    float side = glm::dot(n, p) + d;
    expectNear(image, p - 2.0f * side * n, 1e-4f, GetParam().what);
    expectNear(glm::vec3(r * glm::vec4(image, 1.0f)), p, 1e-4f, "twice is the identity");
  }
  // With a unit normal this is the plane's point nearest the origin: dot(n, -d * n) + d = 0.
  glm::vec3 onPlane = -d * n;
  expectNear(glm::vec3(r * glm::vec4(onPlane, 1.0f)), onPlane, 1e-5f, "points of the plane stay");
  EXPECT_EQ((r * glm::vec4(0, 0, 0, 1)).w, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Planes, ReflectionMatrix,
                         ::testing::Values(PlaneCase{"floor", {0, 1, 0}, 0.0f},
                                           PlaneCase{"wall at x 2", {1, 0, 0}, -2.0f},
                                           PlaneCase{"slanted", {1, 1, -2}, 0.75f}));

TEST(ReflectionMatrix, HasTheRowsOfTheTable) {
  // (0.6, 0, 0.8) has length 1, as the matrix formula requires. The entries can be checked by
  // hand, such as -2 * 0.6 * -1.5 = 1.8 for r[3][0].
  const float a = 0.6f, b = 0.0f, c = 0.8f, d = -1.5f;
  glm::mat4 r = MirrorReflection::CalculateReflectionMatrix({a, b, c, d});
  // glm: r[column][row].
  EXPECT_FLOAT_EQ(r[0][0], 1 - 2 * a * a);
  EXPECT_FLOAT_EQ(r[2][0], -2 * a * c);
  EXPECT_FLOAT_EQ(r[3][0], -2 * a * d);
  EXPECT_FLOAT_EQ(r[0][2], -2 * c * a);
  EXPECT_FLOAT_EQ(r[2][2], 1 - 2 * c * c);
  EXPECT_FLOAT_EQ(r[3][2], -2 * c * d);
  EXPECT_FLOAT_EQ(r[3][1], 0.0f);
  EXPECT_EQ(glm::vec4(r[0][3], r[1][3], r[2][3], r[3][3]), glm::vec4(0, 0, 0, 1));
}

TEST_F(MirrorTest, CameraSpacePlaneOfACameraAtTheOrigin) {
  MirrorReflection& glass = mirror("glass");
  render::Camera& eye = world.createObject("eye").add<render::Camera>();  // looks along +z
  // A wall 5 m ahead facing the camera, pushed 0.07 toward it: 4.93 m down the camera's -z.
  glm::vec4 plane = glass.CameraSpacePlane(eye, {0, 0, 5}, {0, 0, -1}, 1.0f);
  EXPECT_NEAR(plane.x, 0.0f, 1e-6f);
  EXPECT_NEAR(plane.y, 0.0f, 1e-6f);
  EXPECT_NEAR(plane.z, 1.0f, 1e-6f);
  // A point of the plane has z = -4.93 in camera space, so 1 * -4.93 + w = 0 gives w = 4.93.
  EXPECT_NEAR(plane.w, 4.93f, 1e-5f);
  // A sign of -1 negates all four numbers: the plane is the same, but its other side is now the
  // positive one.
  glm::vec4 flipped = glass.CameraSpacePlane(eye, {0, 0, 5}, {0, 0, -1}, -1.0f);
  EXPECT_NEAR(flipped.z, -1.0f, 1e-6f);
  EXPECT_NEAR(flipped.w, -4.93f, 1e-5f);
}

TEST_F(MirrorTest, CameraSpacePlaneHoldsTheOffsetPlaneOfAMovedCamera) {
  MirrorReflection& glass = mirror("glass");
  // Set explicitly, so the result must follow the field and not a fixed 0.07.
  glass.m_ClipPlaneOffset = 0.25f;
  render::Camera& eye = viewer("eye", {3, 4, -6}, {0, 1, 0});
  const glm::vec3 pos(1, 1, 1);
  const glm::vec3 normal = glm::normalize(glm::vec3(0, 1, 1));
  glm::vec4 plane = glass.CameraSpacePlane(eye, pos, normal, 1.0f);
  EXPECT_NEAR(glm::length(glm::vec3(plane)), 1.0f, 1e-5f);
  glm::mat4 toCamera = eye.viewMatrix();
  // Lies in the plane, and so does the x axis, because the normal has no x part. Adding both in
  // the loop tries points along a slanted line in the plane, not just below pos.
  glm::vec3 along = glm::normalize(glm::cross(normal, glm::vec3(1, 0, 0)));
  for (float s : {-2.0f, 0.0f, 3.0f}) {
    glm::vec3 world = pos + normal * 0.25f + along * s + glm::vec3(1, 0, 0) * s * 0.5f;
    glm::vec3 inCamera = glm::vec3(toCamera * glm::vec4(world, 1.0f));
    EXPECT_NEAR(glm::dot(glm::vec3(plane), inCamera) + plane.w, 0.0f, 1e-4f);
  }
  glm::vec3 ahead = glm::vec3(toCamera * glm::vec4(pos + normal, 1.0f));
  // The point is 1 along the normal and the plane 0.25, so it lies 0.75 on the positive side.
  EXPECT_GT(glm::dot(glm::vec3(plane), ahead) + plane.w, 0.0f) << "the normal's side is positive";
}

// A tilted viewer above a mirror floor, with a ball that records each camera about to draw it. All
// the viewer's angles are non-zero, so an angle that is lost or swapped shows up.
class ReflectedView : public MirrorTest {
 protected:
  // The members below are initialised before this body runs, so these angles replace the ones
  // viewer() got from lookAt. Four pixel lights make both the switch to 0 and the return to 4
  // visible.
  ReflectedView() {
    world.quality().setPixelLights(4);
    eye.transform().setAngles({25.0f, 30.0f, 5.0f});
  }
  render::Camera& eye = viewer("eye", {1, 2, -5});
  MirrorReflection& floor = mirror("floor");
  Probe& ball = probe("ball", {0, 1, 2});

  // The mirror makes this camera when it is first drawn, so step the world before calling this.
  render::Camera& reflection() { return *floor.reflectionCameraFor(eye); }
};

TEST_F(ReflectedView, TheReflectionCameraStandsAtTheMirroredPositionWhileItRenders) {
  world.step(0.02f);
  // The mirrored place exists only during the reflection's rendering; afterwards the camera is
  // moved back. The ball's record, taken in the middle of it, is the way to see it.
  std::vector<Sighting> reflected = ball.by(&reflection());
  ASSERT_EQ(reflected.size(), 1u);
  // Mirrored in the floor pushed out by 0.07: y = -(2 - 0.07) + 0.07.
  expectNear(reflected[0].cameraPosition, {1.0f, -1.86f, -5.0f}, 1e-4f, "reflected position");
  glm::vec3 eyeEuler = eye.transform().angles();
  // Passing the expected angles through a quaternion and back puts them in the same form as the
  // recorded ones.
  glm::vec3 turned = engine::eulerFromQuat(engine::quatFromEuler({0.0f, eyeEuler.y, eyeEuler.z}));
  expectNear(reflected[0].cameraEuler, turned, 1e-3f, "no pitch, the viewer's yaw and roll");
  expectNear(reflection().transform().position(), eye.transform().position(), 1e-5f, "put back after");
}

TEST_F(ReflectedView, TheReflectionSeesEachPointWhereTheViewerSeesItsMirrorImage) {
  world.step(0.02f);
  const glm::vec3 n(0, 1, 0);
  const glm::vec3 p(0, 0.07f, 0);  // the plane, pushed out along its normal
  for (const glm::vec3& point : {glm::vec3(0, 1, 2), glm::vec3(-3, 0.5f, 4), glm::vec3(2, 6, 1)}) {
    // The view matrix set for the reflection stays in place after the step, although the camera's
    // transform has been put back, so it can still be read here.
    glm::vec3 seenByReflection = glm::vec3(reflection().viewMatrix() * glm::vec4(point, 1.0f));
    // The point (0, 1, 2), for example, has its image at y = 0.14 - 1 = -0.86; the viewer must see
    // that image where the reflection sees the point itself.
    glm::vec3 seenByViewer = glm::vec3(eye.viewMatrix() * glm::vec4(reflect(point, n, p), 1.0f));
    expectNear(seenByReflection, seenByViewer, 1e-4f, "reflected view");
  }
}

TEST_F(ReflectedView, TheObliqueNearPlaneLiesOnTheMirror) {
  world.step(0.02f);
  glm::mat4 toClip = reflection().projectionMatrix() * reflection().viewMatrix();
  for (const glm::vec3& onMirror :
       {glm::vec3(0, 0.07f, 0), glm::vec3(1.5f, 0.07f, 1), glm::vec3(-1, 0.07f, 3)}) {
    glm::vec4 clip = toClip * glm::vec4(onMirror, 1.0f);
    // The division below means a depth only for points in front of the camera, where w is
    // positive.
    ASSERT_GT(clip.w, 0.0f);
    // In OpenGL clip space the near plane is at z / w = -1, so points on the pushed-out mirror
    // must come out there even though the mirror is not square to the view.
    EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-3f) << "near depth at " << onMirror.x << ", " << onMirror.z;
  }
  // Below the mirror (behind it, seen from the reflection) lies nearer than the near plane: cut away.
  glm::vec4 under = toClip * glm::vec4(0, -0.5f, 1, 1.0f);
  EXPECT_LT(under.z / under.w, -1.0f);
}

// Mirroring the view reverses the winding of triangles, so culling has to be inverted during the
// reflection or front faces would be dropped. The setting, the light count and the inside flag are
// shared beyond this camera, which is why they are checked again after the step.
TEST_F(ReflectedView, TheReflectionRendersWithCullingInvertedAndPixelLightsOff) {
  world.step(0.02f);
  std::vector<Sighting> reflected = ball.by(&reflection());
  std::vector<Sighting> direct = ball.by(&eye);
  ASSERT_EQ(reflected.size(), 1u);
  ASSERT_EQ(direct.size(), 1u);
  EXPECT_TRUE(reflected[0].invertCulling);
  EXPECT_EQ(reflected[0].pixelLights, 0);
  EXPECT_TRUE(reflected[0].insideReflection);
  EXPECT_FALSE(direct[0].invertCulling);
  EXPECT_FALSE(direct[0].insideReflection);
  EXPECT_FALSE(rendering.invertCulling());
  EXPECT_EQ(world.quality().pixelLights(), 4) << "restored";
  EXPECT_FALSE(MirrorReflection::insideRendering());

  floor.m_DisablePixelLights = false;
  // The probe keeps adding sightings over steps; without the clear, at(0) would return the one
  // from the first step.
  ball.seen.clear();
  world.step(0.02f);
  EXPECT_EQ(ball.by(&reflection()).at(0).pixelLights, 4);
}

}  // namespace
}  // namespace mirror_test
