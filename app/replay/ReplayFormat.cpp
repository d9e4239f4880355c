/*
 * Turns the small pieces of a recording into text and hashes, and lists and reads the files whose
 * hashes a recording carries. The text helpers build on each other, with exactNumber wrapping
 * appendNumber. The file helpers do too: fileHash takes its bytes from fileBytes and ends in
 * fnv1a. None of them keeps state between calls.
 */
#include "app/replay/ReplayFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/engine/JsonFile.h"

namespace replay {

std::string excerpt(std::string_view line) {
  constexpr std::size_t longest = 80;  // characters shown, control bytes as \xNN
  std::string shown;
  for (std::size_t i = 0; i < line.size(); ++i) {
    std::string next = engine::oneLine(line.substr(i, 1));
    // An escaped byte is never cut in half: with 78 characters shown, a four-character escape
    // would make 82, so the text ends at 78 plus the dots.
    if (shown.size() + next.size() > longest) return shown + "...";
    shown += next;
  }
  return shown;
}

std::string exactNumber(float value) {
  char buffer[32];
  return std::string(buffer, appendNumber(buffer, value));
}

char* appendNumber(char* out, float value) {
  // The shortest text that reads back as the same float.
  return std::to_chars(out, out + 32, value).ptr;
}

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash) {
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string hex(std::uint64_t value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
  return buffer;
}

std::vector<std::string> sceneFiles(const std::filesystem::path& scenesFolder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& sub : {std::filesystem::path(), std::filesystem::path("templates")}) {
    // A folder that cannot be opened adds no names instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(scenesFolder / sub, error)) {
      const std::filesystem::path& path = entry.path();
      if (!entry.is_regular_file(error) || path.extension() != ".json") continue;
      const std::string name = path.filename().string();
      if (name.find("schema") != std::string::npos) continue;  // for editors only
      // Forward slashes keep the names equal on all platforms, since they are compared as text.
      files.push_back((sub / name).generic_string());
    }
  }
  // A directory is walked in no set order.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::string> fileBytes(const std::filesystem::path& file) {
  // Opening at the end makes tellg give the size. An empty file gives an empty string, not
  // nothing.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

std::optional<std::uint64_t> fileHash(const std::filesystem::path& file) {
  std::optional<std::string> read = fileBytes(file);
  if (!read) return std::nullopt;
  const std::string& bytes = *read;
  // Eight bytes a step (a replay hashes every scene file before it plays), the tail byte-wise.
  std::uint64_t hash = 0xcbf29ce484222325ull ^ bytes.size();
  // The length is already in the starting hash. A 20-byte file takes two steps here and leaves 4
  // bytes for fnv1a.
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    hash ^= hash >> 32;
  }
  return fnv1a(std::string_view(bytes).substr(i), hash);
}

}  // namespace replay
