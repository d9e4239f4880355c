// The system's language from the locale's variables, as gettext reads them.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui/SystemLanguage.h"

namespace ui_test {
namespace {

TEST(SystemLanguageTest, TheLocaleVariablesNameTheLanguage) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* language;
  };
  const Case cases[] = {
      {{{"LANG", "tr_TR.UTF-8"}}, "tr"},
      {{{"LANG", "en_GB.UTF-8"}}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "en"},  // no texts in German: English
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "tr_TR.UTF-8"}}, "tr"},
      {{{"LC_MESSAGES", "tr_TR.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, "en"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:tr:en"}}, "tr"},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "tr"}}, "en"},  // LANGUAGE counts only beside a real locale
      {{{"LANG", "C"}}, "en"},
      {{{"LANG", ""}, {"LC_ALL", ""}}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases) {
    auto lookup = [&](const char* name) -> std::optional<std::string> {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(ui::systemLanguage(lookup, {"en", "tr"}, "en"), c.language) << shown;
  }
}

}  // namespace
}  // namespace ui_test
