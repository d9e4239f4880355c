/*
 * Appends solids to a shared vertex list, three vertices per triangle. Each method that makes a
 * shape notes the list's length, adds triangles that fit the unit box, with their winding settled
 * by triangle(), then passes the noted index to place(), which moves the new vertices and leaves
 * earlier ones alone. mirrorX works on vertices already placed, from an index its caller kept, so
 * it has to come after the shape it reflects.
 */
#include "app/models/ModelBuilder.h"

#include <cmath>
#include <utility>

namespace app {

namespace {

constexpr float pi = 3.14159265358979f;

}  // namespace

// The sign of the dot product tells whether the corners already run counter-clockwise seen from
// facing; if not, b and c trade places. facing must not lie in the triangle's plane, or the sign
// says nothing.
void ModelBuilder::triangle(const ModelVertex& a, const ModelVertex& b, const ModelVertex& c,
                            const glm::vec3& facing) {
  bool flip = glm::dot(glm::cross(b.position - a.position, c.position - a.position), facing) < 0.0f;
  out_.push_back(a);
  out_.push_back(flip ? c : b);
  out_.push_back(flip ? b : c);
}

// Normals need the inverse transpose, since an uneven scale would tilt them off the surface: with
// scale (2, 1, 1) a normal along (1, 1, 0) turns to (0.5, 1, 0) before it is made unit length. No
// axis may be scaled by zero, or there is no inverse.
void ModelBuilder::place(std::size_t first, const glm::mat4& place) {
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(place)));
  for (std::size_t i = first; i < out_.size(); ++i) {
    out_[i].position = glm::vec3(place * glm::vec4(out_[i].position, 1.0f));
    glm::vec3 n = normals * out_[i].normal;
    float length = glm::length(n);
    // A zero normal, which a mesh may supply, becomes straight up rather than a division by zero.
    out_[i].normal = length > 0.0f ? n / length : glm::vec3(0, 1, 0);
  }
}

void ModelBuilder::box(const glm::mat4& place) {
  const std::size_t first = out_.size();
  // Each face: its normal and two axes across it.
  const glm::vec3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& face : faces) {
    auto corner = [&](float u, float v) {
      return ModelVertex{face[0] * 0.5f + face[1] * (u - 0.5f) + face[2] * (v - 0.5f), face[0], {u, v}};
    };
    ModelVertex c[4] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    triangle(c[0], c[1], c[2], face[0]);
    triangle(c[0], c[2], c[3], face[0]);
  }
  this->place(first, place);
}

void ModelBuilder::cylinder(const glm::mat4& place, int segments, float taper) {
  const std::size_t first = out_.size();
  // Used as the normal's y so that it stands square to the leaning side: taper 0.5 takes the
  // radius from 0.5 to 0.25 and gives 0.25; a straight cylinder gives 0.
  const float slope = 0.5f * (1.0f - taper);  // how far the side leans in over the height
  auto rim = [&](int i, float y) {
    float a = 2.0f * pi * static_cast<float>(i) / static_cast<float>(segments);
    glm::vec3 out(std::sin(a), 0.0f, std::cos(a));
    float radius = y > 0.0f ? 0.5f * taper : 0.5f;
    glm::vec3 normal = glm::normalize(out + glm::vec3(0, slope, 0));
    return ModelVertex{out * radius + glm::vec3(0, y, 0),
                       normal,
                       {static_cast<float>(i) / static_cast<float>(segments), y + 0.5f}};
  };
  for (int i = 0; i < segments; ++i) {
    // i + 1 is not wrapped to 0, so the last strip ends at u = 1 instead of running the texture
    // backwards.
    ModelVertex a = rim(i, -0.5f), b = rim(i + 1, -0.5f), c = rim(i + 1, 0.5f), d = rim(i, 0.5f);
    glm::vec3 outward = a.normal + b.normal;
    triangle(a, b, c, outward);
    // At taper 0 both top corners meet in the tip, so this triangle, like the top cap, would have
    // no area.
    if (taper > 0.0f) triangle(a, c, d, outward);
    for (float y : {-0.5f, 0.5f}) {
      if (y > 0.0f && taper <= 0.0f) continue;
      glm::vec3 n(0, y > 0.0f ? 1.0f : -1.0f, 0);
      ModelVertex p = y > 0.0f ? d : a, q = y > 0.0f ? c : b;
      auto flat = [&](ModelVertex v) {
        v.normal = n;
        v.uv = {v.position.x + 0.5f, v.position.z + 0.5f};
        return v;
      };
      triangle(flat({{0, y, 0}, n, {}}), flat(p), flat(q), n);
    }
  }
  this->place(first, place);
}

void ModelBuilder::sphere(const glm::mat4& place, int segments) {
  const std::size_t first = out_.size();
  // 12 segments give 6 rings; 3 would give 1, which joins pole to pole with no surface between,
  // hence at least 2.
  const int rings = std::max(2, segments / 2);
  auto point = [&](int ring, int segment) {
    float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
    float around = 2.0f * pi * static_cast<float>(segment) / static_cast<float>(segments);
    glm::vec3 n(std::sin(polar) * std::sin(around), std::cos(polar), std::sin(polar) * std::cos(around));
    return ModelVertex{n * 0.5f,
                       n,
                       {static_cast<float>(segment) / static_cast<float>(segments),
                        1.0f - static_cast<float>(ring) / static_cast<float>(rings)}};
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      ModelVertex a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
      glm::vec3 outward = a.position + b.position + c.position + d.position;
      // A patch is two triangles except at the poles, where two of its corners meet: a and d at
      // the top, b and c at the bottom.
      if (r + 1 < rings) triangle(a, b, c, outward);
      if (r > 0) triangle(a, c, d, outward);
    }
  }
  this->place(first, place);
}

void ModelBuilder::prism(const glm::mat4& place, const std::vector<glm::vec2>& outline) {
  if (outline.size() < 3) return;
  const std::size_t first = out_.size();
  glm::vec2 centre(0.0f);
  for (const glm::vec2& p : outline) centre += p;
  centre /= static_cast<float>(outline.size());
  auto at = [](const glm::vec2& p, float x) { return glm::vec3(x, p.y, p.x); };
  // The two ends: fans round the first point.
  for (float x : {-0.5f, 0.5f}) {
    glm::vec3 n(x > 0.0f ? 1.0f : -1.0f, 0, 0);
    auto end = [&](const glm::vec2& p) { return ModelVertex{at(p, x), n, {p.x + 0.5f, p.y + 0.5f}}; };
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
      triangle(end(outline[0]), end(outline[i]), end(outline[i + 1]), n);
  }
  // The sides: one flat quad per edge of the outline, facing away from its middle.
  float along = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
    glm::vec2 edge = q - p;
    float length = glm::length(edge);
    if (length <= 0.0f) continue;
    glm::vec2 across(edge.y, -edge.x);
    // The outline may run either way round, so the perpendicular is turned to point away from the
    // centre.
    if (glm::dot(across, (p + q) * 0.5f - centre) < 0.0f) across = -across;
    glm::vec3 n = glm::normalize(at(across, 0.0f));
    auto side = [&](const glm::vec2& point, float x, float u) {
      return ModelVertex{at(point, x), n, {u, x + 0.5f}};
    };
    ModelVertex a = side(p, -0.5f, along), b = side(q, -0.5f, along + length),
                c = side(q, 0.5f, along + length), d = side(p, 0.5f, along);
    triangle(a, b, c, n);
    triangle(a, c, d, n);
    along += length;
  }
  this->place(first, place);
}

// Winding is kept as given. The list passed in must not be the output itself, as a vector cannot
// insert its own range.
void ModelBuilder::triangles(const glm::mat4& place, const std::vector<ModelVertex>& vertices) {
  const std::size_t first = out_.size();
  out_.insert(out_.end(), vertices.begin(), vertices.end());
  this->place(first, place);
}

// first must be the start of a triangle, since corners are swapped in threes from there.
void ModelBuilder::mirrorX(std::size_t first) {
  for (std::size_t i = first; i < out_.size(); ++i) {
    out_[i].position.x = -out_[i].position.x;
    out_[i].normal.x = -out_[i].normal.x;
  }
  // A reflection turns the winding round: swap two corners of every triangle back.
  for (std::size_t i = first; i + 2 < out_.size(); i += 3) std::swap(out_[i + 1], out_[i + 2]);
}

}  // namespace app
