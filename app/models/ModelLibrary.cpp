/*
 * Looks a model up by name in a map that remembers failures as well as successes, so a name costs
 * at most one file read and one log line until the map is cleared.
 */
#include "app/models/ModelLibrary.h"

#include <algorithm>
#include <cctype>

#include "app/models/ModelFile.h"
#include "platform/engine/Log.h"

namespace app {

bool ModelLibrary::validName(const std::string& name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

const Model* ModelLibrary::find(const std::string& name) {
  if (auto known = models_.find(name); known != models_.end())
    return known->second ? &*known->second : nullptr;
  // The empty slot goes in before the name is checked or the file read, so a failure is remembered
  // too. Map entries stay put, so the returned pointer lasts until clear().
  std::optional<Model>& slot = models_[name];
  std::string error;
  if (!validName(name)) {
    error = "not a model name (letters, digits, '_' and '-' only)";
  } else {
    slot = ModelFile::read(folder_ / (name + ".json"), error);
  }
  if (!slot)
    log_.write("model \"" + name + "\" (" + (folder_ / (name + ".json")).generic_string() + "): " + error +
               "; drawn as its shape");
  return slot ? &*slot : nullptr;
}

}  // namespace app
