/*
 * Turns scene text into a builder in two stages: checkScene makes a checked plan, and the returned
 * lambda later builds that plan into a World. SceneFile::prepare reads the text from disk and
 * passes on a folderReader for the same folder, so includes resolve from there.
 */
#include "platform/engine/SceneFile.h"

#include "platform/engine/JsonFile.h"
#include "platform/engine/detail/ScenePlan.h"

namespace engine {

namespace {

bool readText(const std::filesystem::path& path, std::string& text, std::string& error) {
  return readTextFile(path, JsonLimits{}.maxBytes, text, error);
}

}  // namespace

SceneBuilder prepareScene(const ComponentRegistry& registry, std::string_view text,
                          const std::string& fileName, const IncludeReader& includes, std::string& error) {
  std::shared_ptr<const ScenePlan> plan = checkScene(registry, text, fileName, includes, error);
  if (!plan) return {};
  // The lambda shares ownership of the plan, which therefore outlives this call.
  return [plan](World& world) { buildPlannedScene(*plan, world); };
}

IncludeReader folderReader(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& path, std::string& text, std::string& error) {
    std::filesystem::path relative(path);
    // Normalizing first lets "a/../b.json" through as "b.json", while "a/../../b.json" keeps a
    // ".." and is refused.
    for (const auto& part : relative.lexically_normal()) {
      if (part == "..") {
        error = "outside the scenes folder";
        return false;
      }
    }
    if (relative.is_absolute()) {
      error = "outside the scenes folder";
      return false;
    }
    return readText(folder / relative, text, error);
  };
}

// A folder with a trailing slash has an empty filename, so "data/scenes/" falls back to its parent
// path and still displays as "scenes".
SceneFile::SceneFile(const ComponentRegistry& registry, std::filesystem::path folder, std::string file)
    : registry_(registry),
      folder_(std::move(folder)),
      file_(std::move(file)),
      displayName_(
          ((folder_.filename().empty() ? folder_.parent_path().filename() : folder_.filename()) / file_)
              .generic_string()) {}

SceneBuilder SceneFile::prepare(std::string& error) const {
  std::string text;
  std::string why;
  if (!readText(folder_ / file_, text, why)) {
    error = displayName_ + ": cannot be read: " + why;
    return {};
  }
  return prepareScene(registry_, text, displayName_, folderReader(folder_), error);
}

}  // namespace engine
