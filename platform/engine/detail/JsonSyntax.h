#pragma once
// Internal to the engine's JSON readers (JsonFile.cpp, FlatJson.cpp): the one message for a syntax
// error that nlohmann's parser reports, and the errors both readers keep.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// "line 3, column 5: syntax error ..." for an error at `position` of `text`; `refused` tells a number
// no double holds (good syntax, refused) from bad syntax.
std::string jsonSyntaxError(std::string_view text, std::size_t position, const nlohmann::detail::exception& e,
                            bool& refused);

// The first error a reader met, and whether it refused good syntax (a key given twice, nesting too
// deep, a number no double holds) rather than met bad syntax. Each reader's events return what these
// return, so the parse stops at the first.
class JsonReadErrors {
 public:
  const std::string& error() const { return error_; }
  bool refused() const { return refused_; }

 protected:
  bool fail(std::string what) {
    if (error_.empty()) error_ = std::move(what);
    return false;
  }
  bool refuse(std::string what) {
    refused_ = true;
    return fail(std::move(what));
  }
  // Refuses a container opened inside `open` others when `maxDepth` are the most.
  bool refuseDeeper(std::size_t open, int maxDepth) {
    if (static_cast<int>(open) < maxDepth) return true;
    return refuse("nested deeper than " + std::to_string(maxDepth) + " levels");
  }
  bool syntaxError(std::string_view text, std::size_t position, const nlohmann::detail::exception& e) {
    return fail(jsonSyntaxError(text, position, e, refused_));
  }

 private:
  std::string error_;
  bool refused_ = false;
};

}  // namespace engine
