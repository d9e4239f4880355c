/*
 * Keeps the first error of a load together with the place where it happened, and puts JSON types
 * into words for such messages.
 */
#include "platform/engine/LoadContext.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFile.h"

namespace engine {

bool LoadContext::fail(std::string what) {
  if (error_.empty()) {
    // The place is written out now, because guards pop their segments as the failed calls return.
    std::string where = place();
    error_ = oneLine((where.empty() ? std::string("top level") : where) + ": " + what);
    // The move comes last, since error_ is built from the same text.
    reason_ = std::move(what);
  }
  return false;
}

std::string LoadContext::place() const {
  std::string pointer;
  // Key "a/b" followed by index 2 gives "/a~1b/2"; an empty stack gives an empty string, which
  // fail() shows as "top level".
  for (const Segment& segment : place_) {
    pointer += '/';
    if (segment.isIndex) {
      pointer += std::to_string(segment.index);
      continue;
    }
    // JSON pointer escapes: '~' is written "~0" and '/' is written "~1".
    for (char c : segment.key) {
      if (c == '~') {
        pointer += "~0";
      } else if (c == '/') {
        pointer += "~1";
      } else {
        pointer += c;
      }
    }
  }
  return pointer;
}

std::string describeJson(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "an integer";
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "an unusual value";
  }
}

}  // namespace engine
