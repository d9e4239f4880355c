#pragma once
// Internal to the engine's JSON readers (JsonFile.cpp, FlatJson.cpp): the one message for a syntax
// error that nlohmann's parser reports.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// "line 3, column 5: syntax error ..." for an error at `position` of `text`; `refused` tells a number
// no double holds (good syntax, refused) from bad syntax.
std::string jsonSyntaxError(std::string_view text, std::size_t position, const nlohmann::detail::exception& e,
                            bool& refused);

}  // namespace engine
