/*
 * Picks a language code by collecting candidates in order of preference and returning the first
 * one the caller knows.
 */
#include "platform/ui/SystemLanguage.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

// "tr_TR.UTF-8@euro" -> "tr".
std::string languageOf(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '.' || c == '@' || c == '-') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code;
}

}  // namespace

std::string systemLanguage(const LocaleLookup& environment, const std::vector<std::string>& known,
                           const std::string& fallback) {
  auto set = [&](const char* name) {
    std::optional<std::string> value = environment(name);
    // A variable set to nothing counts as unset, so the next one is asked.
    return value && !value->empty() ? value : std::nullopt;
  };
  std::optional<std::string> locale = set("LC_ALL");
  if (!locale) locale = set("LC_MESSAGES");
  if (!locale) locale = set("LANG");
  // Decided before LANGUAGE is read, since that list has no say here; "C.UTF-8" falls under the
  // prefix test.
  if (!locale || *locale == "C" || *locale == "POSIX" || locale->rfind("C.", 0) == 0) return fallback;
  std::vector<std::string> wanted;
  if (std::optional<std::string> list = set("LANGUAGE")) {
    // For "tr:en" the pieces start at 0 and 3; then start becomes 6, past the size of 5, which
    // ends the loop.
    for (std::size_t start = 0; start <= list->size();) {
      const std::size_t end = std::min(list->find(':', start), list->size());
      wanted.push_back(languageOf(list->substr(start, end - start)));
      start = end + 1;
    }
  }
  wanted.push_back(languageOf(*locale));
  for (const std::string& code : wanted)
    if (std::find(known.begin(), known.end(), code) != known.end()) return code;
  return fallback;
}

}  // namespace ui
