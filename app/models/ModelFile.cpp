/*
 * Turns the JSON text of a model into a Model, refusing the whole file at the first thing found
 * wrong. Control runs from read through parse to model, which walks the parts, and on to piece,
 * which works out a matrix and has a ModelBuilder append triangles to the part's vertices. The
 * small readers check the values they fetch and report through fail; parse catches that and turns
 * it into the error string, so a caller gets a complete model or none.
 */
#include "app/models/ModelFile.h"

#include <cmath>
#include <initializer_list>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "app/models/ModelBuilder.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/Transform.h"

namespace app {

namespace {

using json = nlohmann::json;

// Thrown inside the parser only, with the place in the file and what is wrong there.
struct Bad {
  // For example "parts[0].pieces[2].size: must be above zero on every axis".
  std::string what;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw Bad{where + ": " + what};
}

// Without this a misspelt key would silently leave the default in place: "color" in a part is
// refused, where it would otherwise stay white.
void onlyKeys(const json& object, const std::string& where, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || key == k;
    if (!known) fail(where, "unknown key \"" + key + "\"");
  }
}

const json& objectAt(const json& value, const std::string& where) {
  if (!value.is_object()) fail(where, "must be an object");
  return value;
}

float number(const json& value, const std::string& where) {
  if (!value.is_number()) fail(where, "must be a number");
  double d = value.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 1e6) fail(where, "must be a number between -1e6 and 1e6");
  return static_cast<float>(d);
}

glm::vec3 vector3(const json& object, const char* key, const std::string& where, glm::vec3 fallback) {
  if (!object.contains(key)) return fallback;
  const json& value = object[key];
  const std::string place = where + "." + key;
  if (!value.is_array() || value.size() != 3) fail(place, "must be three numbers");
  return {number(value[0], place), number(value[1], place), number(value[2], place)};
}

// fallback is returned without the range check, so it may lie outside low to high: a part that
// names no material gets -1, while a written -1 is refused.
int whole(const json& object, const char* key, const std::string& where, int fallback, int low, int high) {
  if (!object.contains(key)) return fallback;
  const json& value = object[key];
  const std::string place = where + "." + key;
  if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high)
    fail(place, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  return static_cast<int>(value.get<long long>());
}

// "#ff8000" gives 1, 128 / 255 (about 0.502), 0 and alpha 1; an array of three numbers keeps alpha
// 1 as well.
glm::vec4 colour(const json& value, const std::string& where) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    bool hex = text.size() == 7 && text[0] == '#' &&
               text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    // Has to come before the conversion below: stoi throws on text that is no number, and parse
    // catches only Bad.
    if (!hex) fail(where, "must be \"#rrggbb\" or 3 or 4 numbers from 0 to 1");
    auto channel = [&](int i) {
      return static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255;
    };
    return {channel(0), channel(1), channel(2), 1.0f};
  }
  if (!value.is_array() || value.size() < 3 || value.size() > 4)
    fail(where, "must be \"#rrggbb\" or 3 or 4 numbers from 0 to 1");
  glm::vec4 out(1.0f);
  for (std::size_t i = 0; i < value.size(); ++i) {
    out[static_cast<int>(i)] = number(value[i], where);
    if (out[static_cast<int>(i)] < 0.0f || out[static_cast<int>(i)] > 1.0f)
      fail(where, "must be \"#rrggbb\" or 3 or 4 numbers from 0 to 1");
  }
  return out;
}

// The key must be present, since a const json object may not be indexed by a missing one. group is
// how many numbers make a vertex: 12 numbers in threes are 4 vertices.
std::vector<float> numbers(const json& piece, const char* key, const std::string& where, std::size_t group) {
  const json& value = piece[key];
  const std::string place = where + "." + key;
  if (!value.is_array() || value.size() % group != 0)
    fail(place, "must be a list of numbers, " + std::to_string(group) + " per vertex");
  if (value.size() / group > ModelFile::maxVertices) fail(place, "has too many vertices");
  std::vector<float> out;
  out.reserve(value.size());
  for (const json& n : value) out.push_back(number(n, place));
  return out;
}

// A mesh piece's own triangles, checked and unfolded to three vertices each.
std::vector<ModelVertex> meshTriangles(const json& piece, const std::string& where) {
  if (!piece.contains("positions")) fail(where, "a mesh needs \"positions\"");
  std::vector<float> positions = numbers(piece, "positions", where, 3);
  const std::size_t count = positions.size() / 3;
  std::vector<float> normals, uvs;
  // An empty list passes as if the key were absent: normals are then worked out below, and uvs
  // stay zero.
  if (piece.contains("normals")) normals = numbers(piece, "normals", where, 3);
  if (piece.contains("uvs")) uvs = numbers(piece, "uvs", where, 2);
  if (!normals.empty() && normals.size() / 3 != count)
    fail(where + ".normals", "must give one normal per position");
  if (!uvs.empty() && uvs.size() / 2 != count) fail(where + ".uvs", "must give one uv per position");
  std::vector<std::size_t> indices;
  if (piece.contains("triangles")) {
    const json& list = piece["triangles"];
    const std::string place = where + ".triangles";
    if (!list.is_array() || list.size() % 3 != 0)
      fail(place, "must be a list of vertex numbers, three per triangle");
    // Each index becomes a vertex of its own in the result, so this bounds the output however few
    // positions it draws on.
    if (list.size() > ModelFile::maxVertices) fail(place, "has too many triangles");
    // Compared as signed numbers, so a negative index is caught before it could become a huge
    // size_t. With no positions, any index is refused.
    for (const json& i : list) {
      if (!i.is_number_integer() || i.get<long long>() < 0 ||
          i.get<long long>() >= static_cast<long long>(count))
        fail(place, "must name vertices from 0 to " + std::to_string(count == 0 ? 0 : count - 1));
      indices.push_back(static_cast<std::size_t>(i.get<long long>()));
    }
  } else {
    if (count % 3 != 0)
      fail(where + ".positions", "without \"triangles\" must hold three vertices per triangle");
    for (std::size_t i = 0; i < count; ++i) indices.push_back(i);
  }
  std::vector<ModelVertex> out;
  out.reserve(indices.size());
  for (std::size_t i : indices) {
    ModelVertex v;
    v.position = {positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]};
    if (!normals.empty()) v.normal = {normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]};
    if (!uvs.empty()) v.uv = {uvs[2 * i], uvs[2 * i + 1]};
    out.push_back(v);
  }
  // One normal serves all three corners, which works because triangles no longer share vertices.
  // Corners (0, 0, 0), (1, 0, 0), (0, 1, 0) give (0, 0, 1), the side they run counter-clockwise
  // from. A triangle with no area gets an upward normal.
  if (normals.empty()) {
    for (std::size_t t = 0; t + 2 < out.size(); t += 3) {
      glm::vec3 n = glm::cross(out[t + 1].position - out[t].position, out[t + 2].position - out[t].position);
      float length = glm::length(n);
      for (std::size_t k = 0; k < 3; ++k) out[t + k].normal = length > 0.0f ? n / length : glm::vec3(0, 1, 0);
    }
  }
  return out;
}

// A prism's outline: at least three (z, y) points making a convex polygon with an area.
std::vector<glm::vec2> outline(const json& piece, const std::string& where) {
  const std::string place = where + ".outline";
  if (!piece.contains("outline")) fail(where, "a prism needs an \"outline\"");
  const json& list = piece["outline"];
  if (!list.is_array() || list.size() < 3 || list.size() > 64) fail(place, "must be 3 to 64 points");
  std::vector<glm::vec2> points;
  for (const json& p : list) {
    if (!p.is_array() || p.size() != 2) fail(place, "each point must be two numbers (z, y)");
    points.push_back({number(p[0], place), number(p[1], place)});
  }
  float turn = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    glm::vec2 a = points[i], b = points[(i + 1) % points.size()], c = points[(i + 2) % points.size()];
    // The sign tells which way the outline turns at b. The square (0, 0), (1, 0), (1, 1), (0, 1)
    // gives 1 at every corner and its reverse gives -1, so either direction passes but a mix does
    // not. Points along a straight edge give 0 and are skipped.
    float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (cross == 0.0f) continue;
    if (turn != 0.0f && (cross > 0.0f) != (turn > 0.0f)) fail(place, "must be a convex polygon");
    turn = cross;
  }
  // Every corner gave 0, as with (0, 0), (1, 1), (2, 2), which lie on one line.
  if (turn == 0.0f) fail(place, "must enclose an area");
  return points;
}

// vertices must be the very list builder appends to: its length before the shape is how the mirror
// step finds what to copy.
void piece(ModelBuilder& builder, std::vector<ModelVertex>& vertices, const json& value,
           const std::string& where) {
  const json& p = objectAt(value, where);
  onlyKeys(p, where,
           {"shape", "at", "size", "angles", "mirror", "segments", "taper", "outline", "positions", "normals",
            "uvs", "triangles"});
  if (!p.contains("shape") || !p["shape"].is_string())
    fail(where, "needs a \"shape\": box, cylinder, sphere, prism or mesh");
  const std::string shape = p["shape"].get<std::string>();
  glm::vec3 size = vector3(p, "size", where, glm::vec3(1.0f));
  // The builder inverts the matrix for its normals, which a zero size would prevent; a negative
  // size could turn the winding inside out.
  if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f)
    fail(where + ".size", "must be above zero on every axis");
  // Applied right to left: size, then angles, then at. With size (2, 1, 1), at (0, 1, 0) and no
  // angles, the point (0.5, 0, 0) goes to (1, 0, 0) and ends at (1, 1, 0).
  glm::mat4 place = glm::translate(glm::mat4(1.0f), vector3(p, "at", where, glm::vec3(0.0f))) *
                    glm::mat4_cast(engine::quatFromEuler(vector3(p, "angles", where, glm::vec3(0.0f)))) *
                    glm::scale(glm::mat4(1.0f), size);
  const int segments = whole(p, "segments", where, shape == "sphere" ? 12 : 16, 3, ModelFile::maxSegments);
  const std::size_t first = vertices.size();
  if (shape == "box") {
    builder.box(place);
  } else if (shape == "cylinder") {
    float taper = p.contains("taper") ? number(p["taper"], where + ".taper") : 1.0f;
    if (taper < 0.0f || taper > 1.0f) fail(where + ".taper", "must be from 0 to 1");
    builder.cylinder(place, segments, taper);
  } else if (shape == "sphere") {
    builder.sphere(place, segments);
  } else if (shape == "prism") {
    builder.prism(place, outline(p, where));
  } else if (shape == "mesh") {
    builder.triangles(place, meshTriangles(p, where));
  } else {
    fail(where + ".shape", "\"" + shape + "\" is none of box, cylinder, sphere, prism, mesh");
  }
  if (p.contains("mirror")) {
    if (!p["mirror"].is_boolean()) fail(where + ".mirror", "must be true or false");
    if (p["mirror"].get<bool>()) {
      // Copied out first because a vector may not insert a range of itself: growing could move the
      // vertices being read.
      std::vector<ModelVertex> copy(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end());
      const std::size_t reflected = vertices.size();
      vertices.insert(vertices.end(), copy.begin(), copy.end());
      // The piece is already placed, so it is reflected through the model's x = 0 plane, not its
      // own middle: a box at x = 0.4 gains a twin at -0.4, making 72 vertices.
      builder.mirrorX(reflected);
    }
  }
  if (vertices.size() > ModelFile::maxVertices) fail(where, "makes the model too big");
}

Model model(const json& document) {
  objectAt(document, "the file");
  onlyKeys(document, "the file", {"$schema", "parts"});
  if (!document.contains("parts") || !document["parts"].is_array() || document["parts"].empty())
    fail("the file", "needs \"parts\", a list of at least one part");
  Model out;
  std::size_t total = 0;
  for (std::size_t i = 0; i < document["parts"].size(); ++i) {
    const std::string where = "parts[" + std::to_string(i) + "]";
    const json& p = objectAt(document["parts"][i], where);
    onlyKeys(p, where, {"name", "colour", "material", "pieces"});
    ModelPart part;
    if (p.contains("name")) {
      if (!p["name"].is_string()) fail(where + ".name", "must be a string");
      part.name = p["name"].get<std::string>();
    }
    if (p.contains("colour")) part.colour = colour(p["colour"], where + ".colour");
    part.material = whole(p, "material", where, -1, 0, 31);
    if (!p.contains("pieces") || !p["pieces"].is_array() || p["pieces"].empty())
      fail(where, "needs \"pieces\", a list of at least one piece");
    // The builder keeps a reference to part.vertices, so the part is moved into the model only
    // after its last piece.
    ModelBuilder builder(part.vertices);
    for (std::size_t k = 0; k < p["pieces"].size(); ++k)
      piece(builder, part.vertices, p["pieces"][k], where + ".pieces[" + std::to_string(k) + "]");
    // piece holds each part to the limit; this running total holds all parts together to it.
    total += part.vertices.size();
    if (total > ModelFile::maxVertices) fail(where, "makes the model too big");
    out.parts.push_back(std::move(part));
  }
  return out;
}

}  // namespace

// error is written only on failure; bad JSON and a broken rule both end in an empty optional.
std::optional<Model> ModelFile::parse(std::string_view text, std::string& error) {
  json document;
  std::string why;
  if (!engine::parseJson(text, document, why)) {
    error = "not JSON: " + why;
    return std::nullopt;
  }
  try {
    return model(document);
  } catch (const Bad& bad) {
    error = engine::oneLine(bad.what);  // it may quote a key or a shape name holding a line break
    return std::nullopt;
  }
}

// When the text cannot be read, parse does not run and error holds what the reader left there.
std::optional<Model> ModelFile::read(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!engine::readTextFile(file, maxFileBytes, text, error)) return std::nullopt;
  return parse(text, error);
}

}  // namespace app
