// Model files: every solid faces outward and fills the unit box it is scaled from, pieces land where
// their placement says, mirrored pieces stay outward, colours and material slots are kept, and a bad
// file gives no model and an error naming the place in it (never a crash). The library reads a
// model once, says once in the log why one cannot be had, and refuses names that are not file names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/models/ModelFile.h"
#include "app/models/ModelLibrary.h"
#include "platform/engine/Log.h"

namespace models_test {
namespace {

using app::Model;
using app::ModelFile;
using app::ModelVertex;

// A failed parse is recorded with EXPECT and gives an empty Model, because gtest's ASSERT macros
// can only be used in functions that return nothing.
Model parsed(const std::string& text) {
  std::string error;
  std::optional<Model> model = ModelFile::parse(text, error);
  EXPECT_TRUE(model) << error;
  return model.value_or(Model{});
}

// The text goes between the brackets as it is, so several pieces joined by commas work as well as
// one.
std::string onePiece(const std::string& piece) {
  return R"({"parts": [{"pieces": [)" + piece + "]}]}";
}

// Every triangle of a convex solid winds counter-clockwise seen from outside: its face normal points
// away from the solid's middle and agrees with its vertices' normals.
void expectOutward(const std::vector<ModelVertex>& vertices) {
  // An ASSERT here leaves this helper only; the calling test goes on.
  ASSERT_FALSE(vertices.empty());
  glm::vec3 centre(0.0f);
  // The mean of the vertices lies inside a convex solid even when corners are repeated. That holds
  // for a single solid only, so callers pass one piece at a time.
  for (const ModelVertex& v : vertices) centre += v.position / static_cast<float>(vertices.size());
  ASSERT_EQ(vertices.size() % 3, 0u);
  for (std::size_t i = 0; i < vertices.size(); i += 3) {
    glm::vec3 n = glm::cross(vertices[i + 1].position - vertices[i].position,
                             vertices[i + 2].position - vertices[i].position);
    // A triangle squeezed to a line or a point has a cross product of nearly zero, which gives no
    // direction to compare.
    if (glm::length(n) < 1e-7f) continue;
    glm::vec3 middle = (vertices[i].position + vertices[i + 1].position + vertices[i + 2].position) / 3.0f;
    // On a unit box the top face has n along +y and its middle at y = 0.5, so the product is
    // positive; wound the other way, n points down and the product is negative.
    EXPECT_GT(glm::dot(n, middle - centre), 0.0f) << "triangle " << i / 3;
    // Above zero is enough, since the normals of a rounded side may lean away from the flat face
    // they belong to.
    for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(n, vertices[i + k].normal), 0.0f) << "triangle " << i / 3;
  }
}

// Compares the smallest box around the vertices with the expected corners, axis by axis.
void expectBounds(const std::vector<ModelVertex>& vertices, const glm::vec3& low, const glm::vec3& high) {
  // The limits start inside out, so the first vertex replaces both; with no vertices they stay
  // that way and the checks fail.
  glm::vec3 min(1e9f), max(-1e9f);
  for (const ModelVertex& v : vertices) {
    min = glm::min(min, v.position);
    max = glm::max(max, v.position);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(min[axis], low[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(max[axis], high[axis], 1e-4f) << "axis " << axis;
  }
}

TEST(ModelFileTest, SolidsFaceOutwardAndFillTheirPlace) {
  struct Case {
    const char* piece;
    glm::vec3 low, high;
  };
  // The three-sided cylinder has its corners at 0, 120 and 240 degrees from +z on a circle of
  // radius 0.5. Its x therefore reaches 0.5 * 0.8660254 = 0.433 either way, while z runs from 0.5
  // * cos 120 = -0.25 to 0.5, so it does not fill the unit box. The placed box is 2 by 1 by 4; the
  // quarter turn swaps its x and z sizes, giving x from -2 to 2 and z from -1 to 1, and the move
  // by 10 puts x at 8 to 12. Turning after the move would put it elsewhere.
  const Case cases[] = {
      {R"({"shape": "box"})", glm::vec3(-0.5f), glm::vec3(0.5f)},
      {R"({"shape": "cylinder"})", glm::vec3(-0.5f), glm::vec3(0.5f)},
      {R"({"shape": "cylinder", "taper": 0, "segments": 3})",
       {-0.5f * 0.8660254f, -0.5f, -0.25f},
       {0.5f * 0.8660254f, 0.5f, 0.5f}},
      {R"({"shape": "cylinder", "taper": 0.5, "segments": 4})", glm::vec3(-0.5f), glm::vec3(0.5f)},
      {R"({"shape": "sphere", "segments": 8})", glm::vec3(-0.5f), glm::vec3(0.5f)},
      {R"({"shape": "prism", "outline": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.1], [0.1, 0.5], [-0.5, 0.5]]})",
       glm::vec3(-0.5f), glm::vec3(0.5f)},
      // Clockwise outlines are as good as counter-clockwise ones.
      {R"({"shape": "prism", "outline": [[-0.5, 0.5], [0.5, -0.5], [-0.5, -0.5]]})", glm::vec3(-0.5f),
       glm::vec3(0.5f)},
      // Placed: scaled, then turned a quarter about y (+z toward +x), then moved.
      {R"({"shape": "box", "size": [2, 1, 4], "angles": [0, 90, 0], "at": [10, 0, 0]})",
       {8, -0.5f, -1},
       {12, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    Model model = parsed(onePiece(c.piece));
    // Stops the test before parts[0] is read from a model without parts.
    ASSERT_EQ(model.parts.size(), 1u);
    const auto& vertices = model.parts[0].vertices;
    expectBounds(vertices, c.low, c.high);
    expectOutward(vertices);
  }
}

// Mirroring across x turns the winding of a triangle around, so the copy faces outward only if its
// corners are reordered too.
TEST(ModelFileTest, MirroredPiecesStayOutward) {
  Model model =
      parsed(onePiece(R"({"shape": "cylinder", "at": [0.8, 0, 0], "size": [0.4, 1, 0.4], "mirror": true})"));
  const auto& vertices = model.parts[0].vertices;
  ASSERT_EQ(vertices.size() % 2, 0u);
  // The piece as placed comes first and its mirrored copy second, with equally many vertices. They
  // are checked apart because the two together are not one convex solid: the face at x = 0.6
  // rightly looks toward -x, which is toward their common middle.
  const std::size_t half = vertices.size() / 2;
  std::vector<ModelVertex> right(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(half));
  std::vector<ModelVertex> left(vertices.begin() + static_cast<std::ptrdiff_t>(half), vertices.end());
  expectOutward(right);
  expectOutward(left);
  // Placed at 0.8 with a width of 0.4, the piece spans x from 0.6 to 1.0, so its copy spans -1.0
  // to -0.6.
  expectBounds(left, {-1.0f, -0.5f, -0.2f}, {-0.6f, 0.5f, 0.2f});
}

// The four positions are written out once per triangle corner, six vertices in all. Index 3 is the
// fifth entry of the triangle list, so v[4] must carry the last position together with the last uv
// pair.
TEST(ModelFileTest, MeshPiecesKeepTheirVerticesAndComputeMissingNormals) {
  Model model = parsed(onePiece(R"({"shape": "mesh", "positions": [0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 1],
      "uvs": [0, 0, 1, 0, 0, 1, 1, 1], "triangles": [0, 1, 2, 0, 3, 1]})"));
  const auto& v = model.parts[0].vertices;
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[3].position, glm::vec3(0, 0, 0));
  EXPECT_EQ(v[4].position, glm::vec3(0, 0, 1));
  EXPECT_EQ(v[4].uv, glm::vec2(1, 1));
  // (0,0,0), (1,0,0), (0,0,-1) wind counter-clockwise seen from above.
  for (const ModelVertex& vertex : v) EXPECT_NEAR(vertex.normal.y, 1.0f, 1e-6f);
}

// Covers both ways to write a colour and the values of a part that leaves things out: no material
// gives slot -1, no colour gives opaque white, and three numbers get an alpha of 1.
TEST(ModelFileTest, PartsKeepTheirColourAndMaterialSlot) {
  Model model = parsed(R"({"parts": [
      {"name": "Body", "material": 1, "colour": "#ff8000", "pieces": [{"shape": "box"}]},
      {"name": "Glass", "colour": [0.1, 0.2, 0.3], "pieces": [{"shape": "box"}]},
      {"pieces": [{"shape": "box"}]}]})");
  ASSERT_EQ(model.parts.size(), 3u);
  EXPECT_EQ(model.parts[0].name, "Body");
  EXPECT_EQ(model.parts[0].material, 1);
  // The green byte of #ff8000 is hex 80, which is 128 of 255.
  EXPECT_NEAR(model.parts[0].colour.g, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(model.parts[1].material, -1);
  EXPECT_EQ(model.parts[1].colour, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_EQ(model.parts[2].colour, glm::vec4(1.0f));

  // On a renderer: the slot's colour where the renderer has that material, the part's own where not.
  render::Renderer renderer;
  auto paint = std::make_shared<render::Material>();
  paint->setColor({0.2f, 0.4f, 0.6f, 1.0f});
  // Slot 0 is empty and slot 1 holds the paint, so part 0 finds its material at index 1, while
  // part 1 with slot -1 keeps its own colour.
  renderer.materials = {nullptr, paint};
  EXPECT_EQ(Model::colourOn(model.parts[0], renderer), paint->color());
  EXPECT_EQ(Model::colourOn(model.parts[1], renderer), model.parts[1].colour);
  // With a single material, slot 1 is past the end of the list, and part 0 falls back to its own
  // colour.
  renderer.materials = {paint};
  EXPECT_EQ(Model::colourOn(model.parts[0], renderer), model.parts[0].colour);
}

// Each text but the broken JSON ones carries a fault in one place, and the message must name that
// place or that fault.
TEST(ModelFileTest, BadFilesSayWhereAndWhat) {
  struct Case {
    const char* text;
    const char* error;  // a part of the message
  };
  // Some cases differ in small ways. The number 1e300 fits a double and is refused by the field's
  // range, while -0.1e3002 fits none and fails as JSON. A line break inside a key is shown as
  // \x0A, which keeps the message on one line. The outline through (0, 0), (1, 0), (2, 0) is a
  // straight line without area, and the corner (0.2, 0.2) dents its polygon inward. Two positions
  // without a triangle list cannot make up a triangle, and three positions allow indices 0 to 2
  // only.
  const Case cases[] = {
      {"", "not JSON"},
      {R"({"parts": [], "parts": []})", "not JSON"},
      {R"({"parts": [)", "not JSON"},
      {R"({"parts": [{"pieces": [{"shape": "box", "at": [0, 0, -0.1e3002]}]}]})", "not JSON"},
      {"[1, 2]", "the file: must be an object"},
      {"{\"parts\": [{\"pieces\": [{\"shape\": \"box\"}]}], \"a\\nb\": 1}", "unknown key \"a\\x0Ab\""},
      {"{\"parts\": [], \"a\\nb\": 1, \"a\\nb\": 2}", "the key \"a\\x0Ab\" is given twice"},
      {R"({"parts": []})", "needs \"parts\""},
      {R"({"parts": [{"pieces": [{"shape": "box"}]}], "scale": 2})", "unknown key \"scale\""},
      {R"({"parts": [7]})", "parts[0]: must be an object"},
      {R"({"parts": [{"pieces": []}]})", "parts[0]: needs \"pieces\""},
      {R"({"parts": [{"colour": "#12345", "pieces": [{"shape": "box"}]}]})", "parts[0].colour"},
      {R"({"parts": [{"colour": [1, 2, 0], "pieces": [{"shape": "box"}]}]})", "parts[0].colour"},
      {R"({"parts": [{"colour": "#gg0000", "pieces": [{"shape": "box"}]}]})", "parts[0].colour"},
      {R"({"parts": [{"material": -1, "pieces": [{"shape": "box"}]}]})", "parts[0].material"},
      {R"({"parts": [{"material": 1.5, "pieces": [{"shape": "box"}]}]})", "parts[0].material"},
      {R"({"parts": [{"name": 3, "pieces": [{"shape": "box"}]}]})", "parts[0].name"},
      {R"({"parts": [{"pieces": [{"shape": "torus"}]}]})", "parts[0].pieces[0].shape: \"torus\""},
      {R"({"parts": [{"pieces": [{"size": [1, 1, 1]}]}]})", "parts[0].pieces[0]: needs a \"shape\""},
      {R"({"parts": [{"pieces": [{"shape": "box", "size": [1, 0, 1]}]}]})",
       "pieces[0].size: must be above zero"},
      {R"({"parts": [{"pieces": [{"shape": "box", "size": [1, 1]}]}]})",
       "pieces[0].size: must be three numbers"},
      {R"({"parts": [{"pieces": [{"shape": "box", "at": [1, "up", 1]}]}]})",
       "pieces[0].at: must be a number"},
      {R"({"parts": [{"pieces": [{"shape": "box", "at": [1e300, 0, 0]}]}]})",
       "pieces[0].at: must be a number between"},
      {R"({"parts": [{"pieces": [{"shape": "box", "mirror": "yes"}]}]})", "pieces[0].mirror"},
      {R"({"parts": [{"pieces": [{"shape": "box", "colour": "#ffffff"}]}]})",
       "pieces[0]: unknown key \"colour\""},
      {R"({"parts": [{"pieces": [{"shape": "cylinder", "segments": 2}]}]})", "pieces[0].segments"},
      {R"({"parts": [{"pieces": [{"shape": "cylinder", "segments": 100000}]}]})", "pieces[0].segments"},
      {R"({"parts": [{"pieces": [{"shape": "cylinder", "taper": 2}]}]})", "pieces[0].taper"},
      {R"({"parts": [{"pieces": [{"shape": "prism"}]}]})", "pieces[0]: a prism needs an \"outline\""},
      {R"({"parts": [{"pieces": [{"shape": "prism", "outline": [[0, 0], [1, 0]]}]}]})",
       "pieces[0].outline: must be 3"},
      {R"({"parts": [{"pieces": [{"shape": "prism", "outline": [[0, 0], [1, 0], [2, 0]]}]}]})",
       "must enclose an area"},
      {R"({"parts": [{"pieces": [{"shape": "prism", "outline": [[0, 0], [1, 0], [0.2, 0.2], [0, 1]]}]}]})",
       "must be a convex polygon"},
      {R"({"parts": [{"pieces": [{"shape": "prism", "outline": [[0, 0], [1], [0, 1]]}]}]})",
       "two numbers (z, y)"},
      {R"({"parts": [{"pieces": [{"shape": "mesh"}]}]})", "pieces[0]: a mesh needs \"positions\""},
      {R"({"parts": [{"pieces": [{"shape": "mesh", "positions": [0, 0, 0, 1]}]}]})", "pieces[0].positions"},
      {R"({"parts": [{"pieces": [{"shape": "mesh", "positions": [0, 0, 0, 1, 0, 0]}]}]})",
       "three vertices per triangle"},
      {R"({"parts": [{"pieces": [{"shape": "mesh", "positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "triangles": [0, 1, 3]}]}]})",
       "pieces[0].triangles: must name vertices from 0 to 2"},
      {R"({"parts": [{"pieces": [{"shape": "mesh", "positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "triangles": [0, 1]}]}]})",
       "pieces[0].triangles"},
      {R"({"parts": [{"pieces": [{"shape": "mesh", "positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "normals": [0, 1, 0]}]}]})",
       "pieces[0].normals: must give one normal per position"},
      {R"({"parts": [{"pieces": [{"shape": "mesh", "positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "uvs": [0, 1, 0]}]}]})",
       "pieces[0].uvs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh string for each case, so a message left by an earlier one cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(ModelFile::parse(c.text, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// The limit is on the model as a whole: twenty spheres of about 12,000 vertices come to some
// 240,000.
TEST(ModelFileTest, ModelsTooBigToDrawAreRefused) {
  std::string pieces;
  // 64-segment spheres are about 12,000 vertices each.
  for (int i = 0; i < 20; ++i)
    pieces += std::string(i ? ", " : "") + R"({"shape": "sphere", "segments": 64})";
  std::string error;
  EXPECT_FALSE(ModelFile::parse(onePiece(pieces), error));
  // Checking the wording makes sure the size is the reason, and not a fault in one of the pieces.
  EXPECT_NE(error.find("too big"), std::string::npos) << error;
}

// Gives each test a folder of its own under the system's temporary one, named after the test so
// that tests running side by side do not share files. TearDown removes it even when an assertion
// has ended the test early.
class ModelLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("models-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a library looks for it.
  void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

  std::filesystem::path folder_;
  engine::Log log_;
};

TEST_F(ModelLibraryTest, ReadsAModelOnceAndKeepsIt) {
  write("crate.json", onePiece(R"({"shape": "box"})"));
  app::ModelLibrary library(folder_, log_);
  const Model* first = library.find("crate");
  ASSERT_NE(first, nullptr);
  // With the file gone, the same pointer can only come from what the library kept in memory.
  std::filesystem::remove(folder_ / "crate.json");
  EXPECT_EQ(library.find("crate"), first);
  // Counted before the last lookup, which fails and would add a line of its own.
  EXPECT_EQ(log_.count(), 0u);
  // After clear the library has to go back to the folder, where the file no longer is.
  library.clear();
  EXPECT_EQ(library.find("crate"), nullptr);
}

// Failures are remembered like models are: the second lookup of a name again gives null but adds
// nothing to the log.
TEST_F(ModelLibraryTest, AModelThatCannotBeHadIsOneLogLineAndNoModel) {
  write("broken.json", R"({"parts": [{"pieces": [{"shape": "torus"}]}]})");
  std::filesystem::create_directories(folder_ / "folder.json");
  struct Case {
    const char* name;
    const char* line;
  };
  // The first three names are well formed and fail at the file: none there, one with an unknown
  // shape, and a folder in its place. The other three are refused as names: one would lead out of
  // the folder, one is empty, and one carries the extension.
  const Case cases[] = {
      {"missing", "No such file"}, {"broken", "\"torus\" is none of"},
      {"folder", "is a folder"},   {"../models-escape", "not a model name"},
      {"", "not a model name"},    {"crate.json", "not a model name"},
  };
  app::ModelLibrary library(folder_, log_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is shared by all the cases, so only the lines added after this mark belong to the
    // current one.
    const std::size_t mark = log_.count();
    EXPECT_EQ(library.find(c.name), nullptr);
    EXPECT_EQ(library.find(c.name), nullptr);
    std::vector<std::string> lines = log_.since(mark);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("drawn as its shape"), std::string::npos) << lines[0];
  }
}

}  // namespace
}  // namespace models_test
