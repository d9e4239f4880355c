#pragma once
// Readable C++ type names for messages.

#include <string>
#include <typeinfo>

namespace engine {

// The C++ name of a type without the engine's namespace ("engine::Collider" -> "Collider").
std::string plainTypeName(const std::type_info& type);

}  // namespace engine
