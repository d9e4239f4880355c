#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace engine {

std::string plainTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // The platform area a type comes from ("physics::", "ui::" ...) says nothing a reader of the
  // message needs.
  static constexpr std::string_view areas[] = {
      "engine::",  "prefs::", "input::",      "console::", "render::",       "ui::",    "audio::",
      "physics::", "kit::",   "carphysics::", "ads::",     "gameservices::", "review::"};
  for (std::string_view area : areas) {
    if (name.compare(0, area.size(), area) == 0) {
      name.erase(0, area.size());
      break;
    }
  }
  return name;
}

}  // namespace engine
