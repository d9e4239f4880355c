// Where the data folder is: the command line, then our variable, then XDG, then HOME.

#include "platform/prefs/DataDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using prefs::resolveDataDir;

// One row: explicitDir plays the command line, environment holds the variables that are set, and
// an empty expected path means no place was found.
struct DataDirCase {
  const char* name;
  std::string explicitDir;
  std::map<std::string, std::string> environment;
  std::string expected;
};

TEST(DataDir, FirstSetPlaceWins) {
  // With all three variables set, the first three rows can only pass by order of precedence. Later
  // rows drop variables one by one, so the next place has to answer.
  const std::map<std::string, std::string> all{
      {"TRUCKGAME_DATA_DIR", "/games/truck"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ada"}};
  const DataDirCase cases[] = {
      {"command line over everything", "/cli/dir", all, "/cli/dir"},
      {"relative command line kept as given", "saves", all, "saves"},
      {"our variable over XDG and HOME", "", all, "/games/truck"},
      {"XDG over HOME", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ada"}}, "/xdg/truckgame"},
      {"HOME last", "", {{"HOME", "/home/ada"}}, "/home/ada/.local/share/truckgame"},
      {"empty values count as unset",
       "",
       {{"TRUCKGAME_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
       "/h/.local/share/truckgame"},
      {"relative XDG is ignored",
       "",
       {{"XDG_DATA_HOME", "rel/xdg"}, {"HOME", "/h"}},
       "/h/.local/share/truckgame"},
      {"nothing set", "", {}, ""},
  };
  for (const DataDirCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An absent variable gives nullopt, but one set to "" gives an empty string. The "empty
    // values" row therefore reaches resolveDataDir as present yet blank, and must still fall
    // through to HOME, giving /h/.local/share/truckgame.
    const auto environment = [&](const char* name) -> std::optional<std::string> {
      const auto found = c.environment.find(name);
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(resolveDataDir(c.explicitDir, environment), std::filesystem::path(c.expected));
  }
}

}  // namespace
