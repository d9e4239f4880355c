// The window's stand-in shapes: every triangle faces the way its normal says (so back-face culling
// keeps the outside), shapes fill the unit size they are scaled from, and trails lie flat under their
// points.

#include <gtest/gtest.h>

#include <cmath>

#include "app/models/ShapeMesh.h"

namespace models_test {
namespace {

using render::MeshShape;

glm::vec3 faceNormal(const app::MeshVertex* v) {
  return glm::cross(v[1].position - v[0].position, v[2].position - v[0].position);
}

TEST(ShapeMeshTest, TrianglesWindCounterClockwiseSeenFromTheirNormal) {
  for (MeshShape shape :
       {MeshShape::box, MeshShape::cylinder, MeshShape::sphere, MeshShape::plane, MeshShape::mesh}) {
    SCOPED_TRACE(static_cast<int>(shape));
    std::vector<app::MeshVertex> mesh = app::ShapeMesh::make(shape);
    ASSERT_FALSE(mesh.empty());
    ASSERT_EQ(mesh.size() % 3, 0u);
    int degenerate = 0;
    for (std::size_t i = 0; i < mesh.size(); i += 3) {
      glm::vec3 n = faceNormal(&mesh[i]);
      if (glm::length(n) < 1e-7f) {
        ++degenerate;  // the sphere's poles
        continue;
      }
      glm::vec3 given = mesh[i].normal + mesh[i + 1].normal + mesh[i + 2].normal;
      EXPECT_GT(glm::dot(n, given), 0.0f) << "triangle " << i / 3;
      // Outward: away from the centre (a plane's only face points up).
      glm::vec3 centre = (mesh[i].position + mesh[i + 1].position + mesh[i + 2].position) / 3.0f;
      if (shape != MeshShape::plane) {
        EXPECT_GT(glm::dot(n, centre), 0.0f) << "triangle " << i / 3;
      }
    }
    EXPECT_LE(degenerate, 48);
  }
}

TEST(ShapeMeshTest, ShapesSpanTheUnitSize) {
  const struct {
    MeshShape shape;
    glm::vec3 extent;  // largest |coordinate| per axis
  } cases[] = {
      {MeshShape::box, {0.5f, 0.5f, 0.5f}},
      {MeshShape::cylinder, {0.5f, 0.5f, 0.5f}},
      {MeshShape::sphere, {0.5f, 0.5f, 0.5f}},
      {MeshShape::plane, {0.5f, 0.0f, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    glm::vec3 extent{0.0f};
    for (const app::MeshVertex& v : app::ShapeMesh::make(c.shape))
      extent = glm::max(extent, glm::abs(v.position));
    EXPECT_NEAR(extent.x, c.extent.x, 1e-4f);
    EXPECT_NEAR(extent.y, c.extent.y, 1e-4f);
    EXPECT_NEAR(extent.z, c.extent.z, 1e-4f);
  }
}

TEST(ShapeMeshTest, TrailLiesFlatUnderItsPointsAtItsWidth) {
  EXPECT_TRUE(app::ShapeMesh::trail({}, 0.5f, 0.0f).empty());
  EXPECT_TRUE(app::ShapeMesh::trail({{1, 0, 1}}, 0.5f, 0.0f).empty());
  // A point repeated (the wheel stood still) adds no segment.
  std::vector<app::MeshVertex> strip =
      app::ShapeMesh::trail({{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {1, 0, 2}}, 0.4f, 0.03f);
  ASSERT_EQ(strip.size(), 12u);
  for (std::size_t i = 0; i < strip.size(); i += 3) EXPECT_GT(faceNormal(&strip[i]).y, 0.0f);
  for (const app::MeshVertex& v : strip) {
    EXPECT_FLOAT_EQ(v.position.y, 0.03f);
    EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
  }
  // The first segment runs along +z: its corners sit 0.2 either side.
  EXPECT_NEAR(std::abs(strip[0].position.x), 0.2f, 1e-6f);
}

TEST(ShapeMeshTest, TrailsFadeInAlongTheirOldestPointsAndRunTheirPictureAcross) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < 6; ++i) points.push_back({0, 0, static_cast<float>(i)});
  std::vector<app::MeshVertex> strip = app::ShapeMesh::trail(points, 0.5f, 0.0f, 0.8f, 4);
  ASSERT_EQ(strip.size(), 30u);
  // Each segment's two triangles: corners at the older point (i - 1) and the newer one (i).
  auto alphaAtZ = [&](float z) {
    for (const app::MeshVertex& v : strip)
      if (std::abs(v.position.z - z) < 1e-6f) return v.colour.a;
    return -1.0f;
  };
  const float expected[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.8f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(alphaAtZ(static_cast<float>(i)), expected[i], 1e-6f) << i;
  for (const app::MeshVertex& v : strip) {
    EXPECT_TRUE(v.uv.x == 0.0f || v.uv.x == 1.0f);
    EXPECT_NEAR(v.uv.y, v.position.z / 0.5f, 1e-5f) << "one picture per width travelled";
  }
}

}  // namespace
}  // namespace models_test
