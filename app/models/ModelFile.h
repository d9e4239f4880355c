#pragma once
// Reads the game's model files (scenes/models/NAME.json, JSON):
//
//   {"parts": [{"name": "Body", "material": 0, "colour": "#c02020", "pieces": [
//      {"shape": "box", "at": [0, 0.1, 0], "size": [1, 0.8, 1], "angles": [0, 0, 0]},
//      {"shape": "cylinder", "size": [0.3, 1, 0.3], "segments": 16, "taper": 1, "mirror": true},
//      {"shape": "sphere", "segments": 12},
//      {"shape": "prism", "outline": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.2], [-0.5, 0.5]]},
//      {"shape": "mesh", "positions": [x, y, z, ...], "normals": [...], "uvs": [u, v, ...],
//       "triangles": [0, 1, 2, ...]}]}]}
//
// A part has one colour: its "colour" ("#rrggbb" or 3 or 4 numbers from 0 to 1; white when left
// out), or, with "material": N, the colour of the renderer's material N where it has one. A piece is
// a solid of the unit box (ModelBuilder) scaled by "size", turned by "angles" (degrees, as placements
// are) and moved to "at"; "mirror" adds its reflection through x = 0. A mesh piece gives its own
// triangles (normals left out: each triangle's own; uvs left out: zero; triangles left out: the
// positions three at a time). Unknown keys are errors, so a misspelt one never goes unnoticed.
// The text is read as every data file of the game is (engine::parseJson: comments allowed, a key
// given twice refused). A bad file gives no model and an error naming the place in it and what is
// wrong.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/Model.h"

namespace app {

class ModelFile {
 public:
  static std::optional<Model> parse(std::string_view text, std::string& error);
  static std::optional<Model> read(const std::filesystem::path& file, std::string& error);

  // Bounds that keep a broken or hostile file from costing much memory or time.
  static constexpr std::size_t maxFileBytes = std::size_t{2} << 20;
  static constexpr std::size_t maxVertices = 200000;
  static constexpr int maxSegments = 64;
};

}  // namespace app
