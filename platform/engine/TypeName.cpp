/*
 * Turns a mangled type name into its source form, or returns it as it is when demangling fails.
 */
#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string plainTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates with malloc, and free accepts null.
  std::free(demangled);
  if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
  return name;
}

}  // namespace engine
