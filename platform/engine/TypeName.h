#pragma once
// Readable C++ type names for messages.

#include <string>
#include <typeinfo>

namespace engine {

// The C++ name of a type without its platform area ("physics::RigidBody" -> "RigidBody").
std::string plainTypeName(const std::type_info& type);

}  // namespace engine
