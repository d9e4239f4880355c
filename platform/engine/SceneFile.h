#pragma once
// Scenes as data files. A scene file is JSON:
//
//   {
//     "$schema": "scene.schema.json",               // for editors (SceneSchema.h); any name is taken
//     "include": ["templates/trucks.json"],         // files of shared templates and materials
//     "materials": {"Paint": {"color": "#ff0000"}},  // named resources (sections the libraries register)
//     "templates": [ <object>, ... ],                // kept out of the live scene, copied at run time
//     "objects": [ <object>, ... ]                   // the live scene
//   }
//   <object>: {"name": "Panel", "tag": "Player", "active": true,
//              "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],   // local; degrees
//              "components": [{"type": "GameManager", "enabled": true,
//                              "fields": {"moneyForOneCargo": 10, "panelGameOver": "Canvas/GameOver"},
//                              "events": {"onClick": [{"object": "Game", "component": "GameManager",
//                                                      "action": "Pause"}]}}],
//              "children": [ <object>, ... ]}
//
// References are paths of names from a root: "Canvas/Panel" (the live scene), {"template": "Truck/Body"},
// and {"object": path, "component": "Type"} to pick one component; null is an empty reference. An
// event's calls run in order; each passes the event's value, a fixed "argument", or nothing. Reading
// checks everything first and fails with one message "<file>: <place>: <what>" (place: a JSON pointer,
// or the line and column of a syntax error), so a bad file leaves the running scene as it was.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/SceneManager.h"

namespace engine {

class ComponentRegistry;

// Reads an included file by its path relative to the scenes folder; false, saying why in `error`.
using IncludeReader = std::function<bool(const std::string& path, std::string& text, std::string& error)>;

// Reads and checks a scene file's text and what it includes. Gives the builder of the scene, or an
// empty builder with the one message in `error`. The registry must outlive the builder.
SceneBuilder prepareScene(const ComponentRegistry& registry, std::string_view text,
                          const std::string& fileName, const IncludeReader& includes, std::string& error);

// Reads files of a folder; refuses paths that leave it.
IncludeReader folderReader(std::filesystem::path folder);

// A scene file of a scenes folder, read afresh at each load.
class SceneFile final : public SceneSource {
 public:
  // `file` is relative to `folder`; messages name it as "<folder name>/<file>".
  SceneFile(const ComponentRegistry& registry, std::filesystem::path folder, std::string file);
  SceneBuilder prepare(std::string& error) const override;

  const std::string& file() const { return file_; }

 private:
  const ComponentRegistry& registry_;
  std::filesystem::path folder_;
  std::string file_;
  std::string displayName_;
};

}  // namespace engine
