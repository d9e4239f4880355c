/*
 * Turns a typed line into words and turns text back into a quoted word. The two functions mirror
 * each other: what consoleQuoted escapes, splitCommandLine decodes to the same bytes, so a change
 * to the escapes in one needs the same change in the other.
 */
#include "platform/console/CommandLine.h"

#include <cstdio>

namespace console {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::vector<std::string>> splitCommandLine(std::string_view line, std::string& error) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    // Tested only where a word begins, so a#b stays one word.
    if (c == '#') break;
    std::string word;
    bool quoted = false;
    while (i < line.size()) {
      c = line[i];
      if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) break;
      // Quotes may open and close inside a word: a"b c"d gives ab cd, and "" alone gives an empty
      // word.
      if (c == '"') {
        quoted = !quoted;
        ++i;
        continue;
      }
      if (quoted && c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[i + 1];
        i += 2;
        continue;
      }
      // \xNN inside quotes: one byte in hex (a control character typed into a field, say).
      if (quoted && c == '\\' && i + 3 < line.size() && line[i + 1] == 'x' && hexDigit(line[i + 2]) >= 0 &&
          hexDigit(line[i + 3]) >= 0) {
        // \x1F becomes 1 * 16 + 15 = 31.
        word += static_cast<char>(hexDigit(line[i + 2]) * 16 + hexDigit(line[i + 3]));
        i += 4;
        continue;
      }
      word += c;
      ++i;
    }
    if (quoted) {
      error = "a quote is not closed";
      return std::nullopt;
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::string consoleQuoted(std::string_view text) {
  std::string out = "\"";
  // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, are not taken for negative
  // values below 0x20 and pass through unchanged.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace console
