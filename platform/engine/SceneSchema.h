#pragma once
// The JSON Schema (draft 2020-12) of scene files, made from a registry: every component type with its
// fields and their kinds, the events of controls and the actions their calls may name, and the file
// sections of resources. `truckgame --scene-schema` prints the game's; scenes/scene.schema.json keeps
// it for editors, and scene files name it under "$schema". What a schema cannot know (whether a path
// names an object of the file, an included file exists, a material is defined) the loader still checks.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class ComponentRegistry;

nlohmann::json sceneSchema(const ComponentRegistry& registry);
// The schema as the committed file holds it: indented by two, ending in a newline.
std::string sceneSchemaText(const ComponentRegistry& registry);

}  // namespace engine
