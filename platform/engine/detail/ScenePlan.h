#pragma once
// The checked contents of a scene file, between reading it (SceneFile prepare) and building it.
// Internal to the scene loader: SceneFileCheck.cpp makes it, SceneFileBuild.cpp builds from it.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/detail/FlatJson.h"

namespace engine {

struct PlannedComponent {
  const ComponentInfo* type = nullptr;
  bool enabled = true;
  // Each field's value in the file, read by the field (as nlohmann::json) when checked and built.
  std::vector<std::pair<const FieldInfo*, FlatJson::Value>> fields;
  const nlohmann::json* events = nullptr;  // its "events", bound once every path is known
};

struct PlannedObject {
  std::string name;
  std::string tag;
  bool active = true;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
  glm::vec3 scale{1.0f};
  int parent = -1;  // index in ScenePlan::objects; parents come before their children
  bool inTemplate = false;
  // Where it is written, for messages: the document, and its index in the parent's "children" or
  // in the document's "templates" or "objects".
  std::size_t document = 0;
  const char* list = "objects";
  std::size_t listIndex = 0;
  std::string path;  // names from its root: "Canvas/Panel/Button"
  std::vector<PlannedComponent> components;
};

// One action an event calls: with the event's value, a fixed argument, or nothing.
struct PlannedCall {
  int object = -1;
  const ComponentInfo* type = nullptr;
  const ActionInfo* action = nullptr;
  const nlohmann::json* argument = nullptr;  // a fixed argument, or nullptr
  bool passesValue = false;
};

struct PlannedBinding {
  int object = -1;
  std::size_t component = 0;
  const EventInfo* event = nullptr;
  std::vector<PlannedCall> calls;
};

struct PlannedResource {
  const ResourceSection* section = nullptr;
  std::string_view name;
  const nlohmann::json* entry = nullptr;
};

struct ScenePlan {
  const ComponentRegistry* registry = nullptr;
  std::vector<std::string> files;  // the scene file, then what it includes
  std::vector<std::unique_ptr<FlatJson>> documents;
  // The few values read as nlohmann::json once and kept: resource entries, events.
  std::deque<nlohmann::json> kept;
  std::deque<PlannedObject> objects;  // a deque: the path maps view the objects' paths
  std::vector<PlannedBinding> bindings;
  std::vector<PlannedResource> resources;
  // Path (viewing PlannedObject::path) -> object index, for the live scene and for the templates;
  // -1 when a path names several.
  std::unordered_map<std::string_view, int> livePaths;
  std::unordered_map<std::string_view, int> templatePaths;
  // "<section>\0<name>" -> index in resources.
  std::unordered_map<std::string, std::size_t> resourceIndex;
};

// Reads and checks a scene file (see SceneFile.h); nullptr with the one message in `error`.
std::shared_ptr<const ScenePlan> checkScene(const ComponentRegistry& registry, std::string_view text,
                                            const std::string& fileName, const IncludeReader& includes,
                                            std::string& error);
// Builds the planned scene into `world` (called inside the world's scene load).
void buildPlannedScene(const ScenePlan& plan, World& world);

}  // namespace engine
