#pragma once
// The language the player's system speaks, as the locale's variables name it: LC_ALL, else
// LC_MESSAGES, else LANG give the locale ("tr_TR.UTF-8"); LANGUAGE, a list by preference
// ("tr:en"), goes before it unless the locale is C or POSIX (as gettext reads them). The first
// language among `known` wins; `fallback` where none is.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

using LocaleLookup = std::function<std::optional<std::string>(const char* name)>;

std::string systemLanguage(const LocaleLookup& environment, const std::vector<std::string>& known,
                           const std::string& fallback);

}  // namespace ui
