#pragma once
// The models renderers name, read from the models folder (NAME.json) the first time one is asked
// for and kept. A model that cannot be had (no such file, a bad one, a name that is not a plain
// file name) is one line in the log, once, and no model: its renderers keep their shape.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/models/Model.h"

namespace engine {
class Log;
}  // namespace engine

namespace app {

class ModelLibrary {
 public:
  // Lines about models that cannot be had go to `log`.
  ModelLibrary(std::filesystem::path folder, engine::Log& log) : folder_(std::move(folder)), log_(log) {}

  // The model called `name`, or nullptr (said once in the log).
  const Model* find(const std::string& name);
  // Forgets every model, so the next find reads the files again (they changed on disk).
  void clear() { models_.clear(); }

  // Model names are plain file names: letters, digits, '_' and '-'.
  static bool validName(const std::string& name);

 private:
  std::filesystem::path folder_;
  engine::Log& log_;
  std::map<std::string, std::optional<Model>, std::less<>> models_;
};

}  // namespace app
