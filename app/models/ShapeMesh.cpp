/*
 * Builds plain triangle lists, three vertices each and no index buffer, for the unit shapes and
 * for ground trails. The shape builders append to a vector that make() owns, and quad() serves
 * both the box faces and the plane. A trail is worked out in world positions instead, one flat
 * quad per segment, with its fade carried in the vertex colour's alpha. Nothing is kept between
 * calls.
 */
#include "app/models/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Steps round a full circle. The sphere uses half as many rings from pole to pole, so both of its
// angles advance by 15 degrees (360 / 24 and 180 / 12).
constexpr int roundSegments = 24;
constexpr float pi = 3.14159265358979f;

// A quad from four corners in counter-clockwise order seen from the side `normal` points to.
void quad(std::vector<MeshVertex>& out, const glm::vec3 (&c)[4], const glm::vec3& normal) {
  const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Both triangles share the diagonal from corner 0 to corner 2, which keeps the winding of the
  // four corners.
  for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({c[i], normal, glm::vec4(1.0f), uv[i]});
}

void box(std::vector<MeshVertex>& out) {
  // For each face: its normal and two axes u, v with u x v = normal.
  const glm::vec3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& face : faces) {
    // Halved axes put the face 0.5 from the origin and its corners 0.5 to each side, so the box
    // spans -0.5 to 0.5.
    glm::vec3 n = face[0] * 0.5f;
    glm::vec3 u = face[1] * 0.5f;
    glm::vec3 v = face[2] * 0.5f;
    quad(out, {n - u - v, n + u - v, n + u + v, n - u + v}, face[0]);
  }
}

void cylinder(std::vector<MeshVertex>& out) {
  auto rim = [](int i) {
    float a = 2.0f * pi * static_cast<float>(i) / roundSegments;
    return glm::vec3(0.5f * std::sin(a), 0.0f, 0.5f * std::cos(a));
  };
  // Each step adds twelve vertices: six for the side and three for each cap. Rim positions are
  // repeated because the side needs radial normals, which shade it as round, while the caps need
  // vertical ones. Colour and uv keep their defaults, white and zero.
  const glm::vec3 up{0.0f, 0.5f, 0.0f};
  for (int i = 0; i < roundSegments; ++i) {
    glm::vec3 a = rim(i);
    glm::vec3 b = rim(i + 1);
    // Side: the two triangles of the quad between rim points a and b, facing out.
    out.push_back({a - up, glm::normalize(a)});
    out.push_back({b - up, glm::normalize(b)});
    out.push_back({b + up, glm::normalize(b)});
    out.push_back({a - up, glm::normalize(a)});
    out.push_back({b + up, glm::normalize(b)});
    out.push_back({a + up, glm::normalize(a)});
    out.push_back({up, {0, 1, 0}});
    out.push_back({a + up, {0, 1, 0}});
    out.push_back({b + up, {0, 1, 0}});
    // The bottom cap takes b before a, the reverse of the top, so that it winds counter-clockwise
    // seen from below.
    out.push_back({-up, {0, -1, 0}});
    out.push_back({b - up, {0, -1, 0}});
    out.push_back({a - up, {0, -1, 0}});
  }
}

void sphere(std::vector<MeshVertex>& out) {
  const int rings = roundSegments / 2;
  auto point = [&](int ring, int segment) {
    float polar = pi * static_cast<float>(ring) / rings;
    float around = 2.0f * pi * static_cast<float>(segment) / roundSegments;
    glm::vec3 n(std::sin(polar) * std::sin(around), std::cos(polar), std::sin(polar) * std::cos(around));
    return MeshVertex{n * 0.5f, n};
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < roundSegments; ++s) {
      MeshVertex a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
      // At the poles two of the four corners coincide, so one triangle of each quad there has no
      // area; it is still emitted, giving 12 * 24 * 6 = 1728 vertices.
      for (const MeshVertex& v : {a, b, c, a, c, d}) out.push_back(v);
    }
  }
}

}  // namespace

std::vector<MeshVertex> ShapeMesh::make(render::MeshShape shape) {
  std::vector<MeshVertex> out;
  switch (shape) {
    case render::MeshShape::cylinder:
      cylinder(out);
      break;
    case render::MeshShape::sphere:
      sphere(out);
      break;
    case render::MeshShape::plane:
      quad(out, {{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}}, {0, 1, 0});
      break;
    case render::MeshShape::box:
    case render::MeshShape::mesh:
      box(out);
      break;
  }
  return out;
}

std::vector<MeshVertex> ShapeMesh::trail(const std::vector<glm::vec3>& points, float width, float lift,
                                         float opacity, int fadePoints) {
  std::vector<MeshVertex> out;
  const glm::vec3 up{0.0f, 1.0f, 0.0f};
  auto alphaAt = [&](std::size_t i) {
    // With opacity 0.8 and fadePoints 4, point 0 gets alpha 0, point 2 gets 0.4, and point 4 and
    // later get 0.8.
    const float ramp =
        fadePoints > 0 ? std::min(static_cast<float>(i) / static_cast<float>(fadePoints), 1.0f) : 1.0f;
    return opacity * ramp;
  };
  float travelled = 0.0f;
  const float perV = width > 0.0f ? 1.0f / width : 1.0f;
  for (std::size_t i = 1; i < points.size(); ++i) {
    glm::vec3 along = points[i] - points[i - 1];
    along.y = 0.0f;
    // Points that coincide seen from above give no direction, and normalizing a zero vector would
    // put NaN in the vertices. The skipped step adds nothing to the distance travelled.
    if (glm::dot(along, along) < 1e-8f) continue;
    glm::vec3 side = glm::normalize(glm::cross(up, along)) * (width * 0.5f);
    glm::vec3 a = points[i - 1] + up * lift;
    glm::vec3 b = points[i] + up * lift;
    // v carries on from the previous segment, so a picture repeats without a jump: at width 0.5,
    // two segments of length 1 run from 0 to 2 and from 2 to 4. Height differences do not count.
    const float va = travelled * perV;
    travelled += glm::length(along);
    const float vb = travelled * perV;
    const glm::vec4 ca(1.0f, 1.0f, 1.0f, alphaAt(i - 1)), cb(1.0f, 1.0f, 1.0f, alphaAt(i));
    // side = up x along points right of travel; the quad winds counter-clockwise from above.
    const MeshVertex corners[4] = {{a - side, up, ca, {0, va}},
                                   {b - side, up, cb, {0, vb}},
                                   {b + side, up, cb, {1, vb}},
                                   {a + side, up, ca, {1, va}}};
    for (int k : {0, 1, 2, 0, 2, 3}) out.push_back(corners[k]);
  }
  return out;
}

}  // namespace app
