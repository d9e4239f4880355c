/*
 * Translates English texts through a table loaded from a JSON file. read() passes the file's
 * content to parse(), which checks it and fills the table. shown() looks a text up through line(),
 * which tries the whole text, then the text with its numbers taken out, then a label and its
 * value; a text that fails as a whole is tried line by line. Results are kept in seen_ until the
 * table changes or the store grows too large. covers() runs the same lookup to tell whether a text
 * is translated.
 */
#include "platform/ui/TextCatalogue.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFile.h"

namespace ui {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool hasLetters(std::string_view text) {
  // Bytes from 0x80 up belong to UTF-8 characters outside ASCII and count as letters, whatever the
  // character is.
  for (unsigned char c : text)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

// `text` with each number as "{}" (a sign before it and separators inside it belong to it), and the
// numbers in order.
std::string numbersOut(std::string_view text, std::vector<std::string>& numbers) {
  std::string pattern;
  for (std::size_t i = 0; i < text.size();) {
    // A + or - is a sign only at the start or after a space or an opening bracket: "-5" is one
    // number, while "10-20" gives "{}-{}".
    const bool sign = (text[i] == '+' || text[i] == '-') && i + 1 < text.size() && isDigit(text[i + 1]) &&
                      (i == 0 || text[i - 1] == ' ' || text[i - 1] == '(');
    if (!isDigit(text[i]) && !sign) {
      pattern += text[i++];
      continue;
    }
    // A separator belongs to the number only with a digit after it: "1:20" is one number, while
    // "5." leaves the point in the pattern.
    std::size_t end = i + 1;
    while (end < text.size() &&
           (isDigit(text[end]) || ((text[end] == '.' || text[end] == ',' || text[end] == ':') &&
                                   end + 1 < text.size() && isDigit(text[end + 1]))))
      ++end;
    numbers.emplace_back(text.substr(i, end - i));
    pattern += "{}";
    i = end;
  }
  return pattern;
}

// `pattern`'s "{}" filled with `numbers` in order, "{N}" with the N-th.
std::string numbersIn(std::string_view pattern, const std::vector<std::string>& numbers) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      std::size_t close = pattern.find('}', i);
      if (close != std::string_view::npos) {
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // N counts from 0 and lets a translation reorder: "{1} / {0}" with the numbers 3 and 10
        // gives "10 / 3". It leaves `next` alone, so a "{}" goes on where the last "{}" stopped.
        std::size_t index = next;
        bool placeholder = inside.empty();
        if (!inside.empty() && inside.size() <= 2 && isDigit(inside[0]) &&
            (inside.size() == 1 || isDigit(inside[1]))) {
          index = static_cast<std::size_t>(std::stoi(std::string(inside)));
          placeholder = true;
        }
        if (placeholder) {
          // A placeholder without a number to fill it vanishes; braces holding anything else are
          // copied as they stand.
          if (index < numbers.size()) out += numbers[index];
          if (inside.empty()) ++next;
          i = close;
          continue;
        }
      }
    }
    out += pattern[i];
  }
  return out;
}

constexpr std::string_view labelMark = ":  ";

}  // namespace

bool TextCatalogue::read(const std::filesystem::path& file, std::string& error) {
  std::string text;
  std::string why;
  if (!engine::readTextFile(file, engine::JsonLimits{}.maxBytes, text, why)) {
    error = file.string() + ": " + why;
    return false;
  }
  return parse(text, file.string(), error);
}

bool TextCatalogue::parse(std::string_view text, const std::string& name, std::string& error) {
  nlohmann::json document;
  std::string why;
  if (!engine::parseJson(text, document, why)) {
    error = name + ": " + why;
    return false;
  }
  auto fail = [&](const std::string& what) {
    error = name + ": " + what;
    return false;
  };
  if (!document.is_object()) return fail("expected {\"language\": ..., \"name\": ..., \"texts\": {...}}");
  // Refusing unknown keys makes a misspelt one show up by name.
  for (const auto& [key, value] : document.items())
    if (key != "$schema" && key != "language" && key != "name" && key != "texts")
      return fail("unknown key '" + key + "' (a language file has language, name, texts)");
  const auto language = document.find("language");
  const auto shownName = document.find("name");
  const auto texts = document.find("texts");
  if (language == document.end() || !language->is_string() || language->get_ref<const std::string&>().empty())
    return fail("\"language\" is the language's code, such as \"tr\"");
  if (shownName == document.end() || !shownName->is_string() ||
      shownName->get_ref<const std::string&>().empty())
    return fail("\"name\" is the language's name in itself, such as \"Türkçe\"");
  if (texts == document.end() || !texts->is_object())
    return fail("\"texts\" maps each English text to its own");
  // Filled aside and moved in at the end, so a failure at any entry leaves the present catalogue
  // as it was.
  TextCatalogue read;
  read.language_ = language->get<std::string>();
  read.name_ = shownName->get<std::string>();
  for (const auto& [english, shown] : texts->items()) {
    if (!shown.is_string() || shown.get_ref<const std::string&>().empty())
      return fail("texts/" + engine::oneLine(english) + ": expected the text as the player reads it");
    if (english.empty()) return fail("texts: an empty English text");
    read.add(english, shown.get<std::string>());
  }
  *this = std::move(read);
  return true;
}

void TextCatalogue::add(std::string english, std::string shown) {
  texts_[std::move(english)] = std::move(shown);
  // A remembered result may rest on the entry just changed, or on its absence.
  seen_.clear();
}

const std::string* TextCatalogue::entry(std::string_view english) const {
  auto it = texts_.find(std::string(english));
  return it == texts_.end() ? nullptr : &it->second;
}

bool TextCatalogue::line(std::string_view text, std::string& out) const {
  // The exact text goes first, so an entry for "Level 1" beats one for "Level {}".
  if (const std::string* whole = entry(text)) {
    out = *whole;
    return true;
  }
  std::vector<std::string> numbers;
  const std::string pattern = numbersOut(text, numbers);
  if (!numbers.empty()) {
    if (const std::string* found = entry(pattern)) {
      out = numbersIn(*found, numbers);
      return true;
    }
  }
  // "Label:  value": the label's entry, and the value's where it has one (else it is a name).
  if (std::size_t mark = text.find(labelMark); mark != std::string_view::npos && mark > 0) {
    std::string label;
    // The label must be known, or the whole line fails. It ends before the first mark, so this
    // call cannot split again; the one for the value can.
    if (!line(text.substr(0, mark), label)) return false;
    std::string_view value = text.substr(mark + labelMark.size());
    std::string shownValue;
    out = label + std::string(labelMark) + (line(value, shownValue) ? shownValue : std::string(value));
    return true;
  }
  return false;
}

std::string TextCatalogue::shown(std::string_view text) const {
  if (texts_.empty() || text.empty()) return std::string(text);
  auto cached = seen_.find(std::string(text));
  if (cached != seen_.end()) return cached->second;
  std::string out;
  if (!line(text, out)) {
    // Line by line, each found or kept as it is.
    out.clear();
    std::size_t start = 0;
    while (true) {
      const std::size_t end = text.find('\n', start);
      const std::string_view part =
          text.substr(start, end == std::string_view::npos ? text.npos : end - start);
      std::string translated;
      out += line(part, translated) ? translated : std::string(part);
      if (end == std::string_view::npos) break;
      out += '\n';
      start = end + 1;
    }
  }
  if (seen_.size() > 4096) seen_.clear();  // texts with ever new numbers (a clock) stay few
  // Texts that found no translation are remembered too, which spares repeating the search.
  seen_.emplace(std::string(text), out);
  return out;
}

bool TextCatalogue::covers(std::string_view text) const {
  std::string out;
  // Texts without letters, such as "12:30", need no entry.
  if (!hasLetters(text) || line(text, out)) return true;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    // A value that line() keeps as a name counts as covered, for only its label needs an entry.
    if (hasLetters(part) && !line(part, out)) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace ui
