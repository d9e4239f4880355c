#pragma once
// One stored preference: a 32-bit integer, a single-precision float or a string of any bytes.

#include <string>
#include <variant>

namespace prefs {

// The alternatives' order is the `type` column of the store file: 0 integer, 1 float, 2 string.
using PrefValue = std::variant<int, float, std::string>;

}  // namespace prefs
