// What the store finds wrong as the game starts reaches the console, although the console is made
// after the store has opened.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/types/GameTypes.h"
#include "platform/console/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace {

// Puts plain text where the preference store expects its database, opens a world on it, and only
// then attaches a console. The line the console has printed by the end of its construction must be
// the store's complaint, so what was logged earlier has to be handed to a console that arrives
// late.
TEST(StartUpLines, ADamagedStoreFoundAtStartShowsInTheConsole) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("startup-lines-" + std::to_string(getpid()));
  // A leftover folder from an earlier process with the same id could already hold a
  // prefs.sqlite.damaged-1, while the last check expects the number 1.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // world opens the file.
  std::ofstream(dir / "prefs.sqlite") << "not a database, but long enough to be looked at as one";

  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  engine::WorldOptions options;
  options.prefsFile = dir / "prefs.sqlite";
  engine::World world(options);
  std::vector<std::string> output;
  console::Console console(world, registry, [&](std::string_view line) { output.emplace_back(line); });
  ASSERT_EQ(output.size(), 1u);
  EXPECT_EQ(
      output[0].rfind("log: error: preferences: " + (dir / "prefs.sqlite").string() + " cannot be used", 0),
      0u)
      << output[0];
  EXPECT_NE(output[0].find("moved it to " + (dir / "prefs.sqlite.damaged-1").string()), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
