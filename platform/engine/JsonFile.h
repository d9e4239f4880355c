#pragma once
// The one way the game reads its data files (build list, scenes, templates, advert settings) and
// JSON typed at the console: a regular file of bounded size, parsed with comments allowed, and
// refused whole on any error: bad syntax, a number out of range, nesting deeper than a limit or a
// key given twice in one object (which a reader would otherwise take silently, the last one winning).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct JsonLimits {
  std::size_t maxBytes = std::size_t{64} << 20;  // no file of the game comes near this
  int maxDepth = 256;                            // objects and arrays inside each other
};

// Reads a regular file (a link to one is fine) of at most `maxBytes`; a folder, a pipe, a device or a
// larger file is refused without reading it. False with `error` (what is wrong, without the name).
bool readTextFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text,
                  std::string& error);

// Parses `text`; false with `error` ("line 3, column 5: syntax error ...", or what is wrong).
// `refused`, when given, tells a document refused for its nesting, a repeated key or a number no
// double holds from one of bad syntax.
bool parseJson(std::string_view text, nlohmann::json& out, std::string& error, const JsonLimits& limits = {},
               bool* refused = nullptr);

// Both at once; `error` reads "<name>: <what is wrong>".
bool readJsonFile(const std::filesystem::path& path, const std::string& name, nlohmann::json& out,
                  std::string& error, const JsonLimits& limits = {});

// A message as one line: control characters (a key that holds a line break, say) as \xNN.
std::string oneLine(std::string_view text);

}  // namespace engine
