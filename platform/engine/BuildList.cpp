/*
 * Turns the JSON text of a build list into scene entries ordered by index and gives them to the
 * world's scene manager. loadBuildList reads the file, readBuildList parses its text, and a
 * BuildListReader checks the parsed value and fills the entries. The first fault ends the read and
 * comes back as one message. The caller's list and the world change only once the whole build list
 * has passed.
 */
#include "platform/engine/BuildList.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFile.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneRuntime.h"

namespace engine {

namespace {

using nlohmann::json;

// Made for a single read: names_ gathers names from all scenes and is not cleared, so a second
// read of the same list would report its names as repeated.
class BuildListReader {
 public:
  BuildListReader(const ComponentRegistry& registry, std::filesystem::path folder, std::string fileName)
      : registry_(registry), folder_(std::move(folder)), fileName_(std::move(fileName)) {}

  bool read(const json& root, std::vector<SceneEntry>& out) {
    if (!root.is_object()) return fail("", "a build list is a JSON object, not " + describeJson(root));
    for (const auto& [key, member] : root.items()) {
      if (key == "$schema") {
        // For editors that check the file (build.schema.json).
        if (!member.is_string())
          return fail("/$schema", "expected the name of a schema file, got " + describeJson(member));
      } else if (key != "scenes") {
        return fail("/" + key, "unknown key '" + key + "' (a build list holds $schema, scenes)");
      }
    }
    auto scenes = root.find("scenes");
    if (scenes == root.end() || !scenes->is_array()) return fail("", "a build list has a list \"scenes\"");
    // Scenes may be listed in any order, as each goes to the slot its index gives. There are as
    // many slots as scenes, and an index must be in range and unused, so no slot stays empty:
    // three scenes must use 0, 1 and 2.
    std::vector<SceneEntry> entries(scenes->size());
    std::vector<bool> placed(scenes->size(), false);
    for (std::size_t i = 0; i < scenes->size(); ++i) {
      std::string place = "/scenes/" + std::to_string(i);
      if (!readScene((*scenes)[i], place, entries, placed)) return false;
    }
    out = std::move(entries);
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  // Returns false so that a check can report and leave in one statement. An empty place stands for
  // the top level.
  bool fail(const std::string& place, const std::string& what) {
    error_ = oneLine(fileName_ + ": " + (place.empty() ? std::string("top level") : place) + ": " + what);
    return false;
  }

  bool readName(const json& value, const std::string& place) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
      return fail(place, "expected a scene name, got " + describeJson(value));
    }
    // Names and aliases share one set, so an alias may not repeat any scene's name, its own
    // included. Case counts: "Garage" with the alias "garage" is accepted.
    if (!names_.insert(value.get<std::string>()).second) {
      return fail(place, "the name '" + value.get<std::string>() + "' is given twice");
    }
    return true;
  }

  bool readScene(const json& scene, const std::string& place, std::vector<SceneEntry>& entries,
                 std::vector<bool>& placed) {
    if (!scene.is_object()) return fail(place, "expected a scene {index, name, file, aliases}");
    for (const auto& [key, member] : scene.items()) {
      if (key != "index" && key != "name" && key != "file" && key != "aliases") {
        return fail(place + "/" + key, "unknown key '" + key + "' (a scene has index, name, file, aliases)");
      }
    }
    // Checked before the lookups below, because operator[] on a const json object must not be
    // given a key it lacks.
    for (const char* key : {"index", "name", "file"}) {
      if (!scene.contains(key)) return fail(place, std::string("a scene needs \"") + key + "\"");
    }
    const json& index = scene["index"];
    // The parser stores integers without a minus sign as unsigned, so -1 and 1.0 are both refused
    // here. The list holds at least the scene being read, so size() - 1 in the message cannot
    // wrap.
    if (!index.is_number_unsigned() || index.get<unsigned long long>() >= entries.size()) {
      return fail(place + "/index", "expected an index from 0 to " + std::to_string(entries.size() - 1));
    }
    auto slot = index.get<std::size_t>();
    if (placed[slot]) return fail(place + "/index", "index " + std::to_string(slot) + " is given twice");
    placed[slot] = true;
    SceneEntry& entry = entries[slot];
    if (!readName(scene["name"], place + "/name")) return false;
    entry.name = scene["name"].get<std::string>();
    if (auto aliases = scene.find("aliases"); aliases != scene.end()) {
      if (!aliases->is_array()) return fail(place + "/aliases", "expected a list of names");
      for (std::size_t i = 0; i < aliases->size(); ++i) {
        if (!readName((*aliases)[i], place + "/aliases/" + std::to_string(i))) return false;
        entry.aliases.push_back((*aliases)[i].get<std::string>());
      }
    }
    const json& file = scene["file"];
    if (!file.is_string()) return fail(place + "/file", "expected a file name, got " + describeJson(file));
    std::filesystem::path path(file.get<std::string>());
    bool leaves = path.empty() || path.is_absolute();
    // Normalising folds inner steps first: "a/../b.json" becomes "b.json" and is accepted, while
    // "a/../../b.json" still begins with ".." and is refused.
    for (const auto& part : path.lexically_normal()) leaves = leaves || part == "..";
    if (leaves) return fail(place + "/file", "'" + path.string() + "' is not a file of the scenes folder");
    std::error_code code;
    // With the error code, a file system error gives false instead of throwing, and is reported as
    // a missing file.
    if (!std::filesystem::is_regular_file(folder_ / path, code)) {
      return fail(place + "/file", "no file '" + path.generic_string() + "' in the scenes folder");
    }
    entry.source = std::make_shared<SceneFile>(registry_, folder_, path.lexically_normal().generic_string());
    return true;
  }

  const ComponentRegistry& registry_;
  std::filesystem::path folder_;
  std::string fileName_;
  std::set<std::string> names_;
  std::string error_;
};

}  // namespace

bool readBuildList(const ComponentRegistry& registry, std::string_view text,
                   const std::filesystem::path& folder, const std::string& fileName,
                   std::vector<SceneEntry>& entries, std::string& error) {
  json root;
  std::string why;
  if (!parseJson(text, root, why)) {
    error = fileName + ": " + why;
    return false;
  }
  BuildListReader reader(registry, folder, fileName);
  if (!reader.read(root, entries)) {
    error = reader.error();
    return false;
  }
  return true;
}

bool loadBuildList(World& world, const ComponentRegistry& registry, const std::filesystem::path& buildFile,
                   std::string& error) {
  std::filesystem::path folder = buildFile.parent_path();
  // Messages show the folder's own name and the file, as in "scenes/build.json", rather than the
  // full path.
  std::string fileName = (folder.filename() / buildFile.filename()).generic_string();
  std::string text;
  std::string why;
  if (!readTextFile(buildFile, JsonLimits{}.maxBytes, text, why)) {
    error = fileName + ": " + why;
    return false;
  }
  std::vector<SceneEntry> entries;
  if (!readBuildList(registry, text, folder, fileName, entries, error)) return false;
  // The world is first touched here, after every check that can fail, which is how a bad list
  // leaves it unchanged.
  useRegistry(world, registry);
  world.scenes().setBuildList(std::move(entries));
  return true;
}

}  // namespace engine
