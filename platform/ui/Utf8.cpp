/*
 * Steps through UTF-8 text by character; characterSize measures one step and the other functions
 * repeat it, so they agree on where characters begin.
 */
#include "platform/ui/Utf8.h"

namespace ui::utf8 {

namespace {

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0u) == 0x80u;
}

}  // namespace

std::size_t characterSize(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t size = 1;
  if ((lead & 0xE0u) == 0xC0u) {
    size = 2;
  } else if ((lead & 0xF0u) == 0xE0u) {
    size = 3;
  } else if ((lead & 0xF8u) == 0xF0u) {
    size = 4;
  }
  // A sequence cut off by the end counts as one byte, so a lone 0xC3 has size 1 and callers still
  // advance.
  if (size > text.size()) return 1;
  for (std::size_t i = 1; i < size; ++i) {
    if (!isContinuation(static_cast<unsigned char>(text[i]))) return 1;
  }
  return size;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    text.remove_prefix(characterSize(text));
    ++count;
  }
  return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < count && bytes < text.size(); ++i) bytes += characterSize(text.substr(bytes));
  return text.substr(0, bytes);
}

std::string_view withoutLastCharacter(std::string_view text) {
  std::size_t last = 0;
  // Walks from the front, remembering the last start: "aé" starts at 0 and 1, leaving "a". Empty
  // text stays empty.
  for (std::size_t at = 0; at < text.size(); at += characterSize(text.substr(at))) last = at;
  return text.substr(0, last);
}

}  // namespace ui::utf8
