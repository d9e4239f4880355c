// Every data file the game reads goes through one checked reader: whatever is at the path, a bad
// file is one error line naming it, nothing hangs or crashes, and a good file read next still works.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/ads/AdSdk.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/World.h"
#include "scenes/SceneTestTypes.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one case, removed afterwards.
struct Folder {
  fs::path path = fs::temp_directory_path() / ("bad-data-" + std::to_string(getpid()));
  Folder() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
};

void write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

// An object of `count` keys out of order ("k39" down to "k0"), then "k17" again.
std::string manyKeysOneTwice(int count) {
  std::string text = "{\"y\": {";
  for (int i = count - 1; i >= 0; --i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  return text + "\"k17\": 0}}";
}

// What is at the reader's path: the name of the case, and how to put it there.
struct BadInput {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* says;  // in the error line, after the file's name
};

const BadInput badInputs[] = {
    {"a number too large for a double", [](const fs::path& f) { write(f, R"({"x": 1e400})"); },
     "number overflow parsing '1e400'"},
    {"nesting 300 deep", [](const fs::path& f) { write(f, R"({"x": )" + nested(300) + "}"); },
     "nested deeper than 256 levels"},
    {"a key given twice", [](const fs::path& f) { write(f, R"({"x": 1, "x": 2})"); },
     "the key \"x\" is given twice in one object"},
    {"a key given twice out of order",
     [](const fs::path& f) { write(f, R"({"y": {"b": 1, "a": 2, "b": 3}})"); },
     "the key \"b\" is given twice in one object"},
    {"a key given twice among many", [](const fs::path& f) { write(f, manyKeysOneTwice(40)); },
     "the key \"k17\" is given twice in one object"},
    {"bad syntax", [](const fs::path& f) { write(f, R"({"x": )"); }, "syntax error"},
    {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "is a folder, not a file"},
    {"a pipe nobody writes to", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
     "is not a regular file"},
    {"a link to a device without end", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
     "is not a regular file"},
    {"65 MB",
     [](const fs::path& f) {
       write(f, "");
       fs::resize_file(f, std::uintmax_t{65} << 20);
     },
     "larger than 64 MB"},
    {"nothing there", [](const fs::path&) {}, "No such file or directory"},
};

// A reader of the game: reads `file` in `folder`; false with `error`. `name` is how its lines name it.
struct Reader {
  const char* name;
  const char* file;
  std::function<bool(const fs::path& folder, std::string& error)> read;
  std::function<std::string(const fs::path& folder)> shownAs;
  const char* goodText;
};

const engine::ComponentRegistry& registry() {
  static engine::ComponentRegistry made;
  static bool registered = (scene_test::registerSceneTestTypes(made), true);
  (void)registered;
  return made;
}

std::vector<Reader> readers() {
  return {
      {"build list", "build.json",
       [](const fs::path& folder, std::string& error) {
         engine::World world;
         return engine::loadBuildList(world, registry(), folder / "build.json", error);
       },
       [](const fs::path& folder) { return (folder.filename() / "build.json").generic_string(); },
       R"({"scenes": []})"},
      {"scene file", "level.json",
       [](const fs::path& folder, std::string& error) {
         return static_cast<bool>(engine::SceneFile(registry(), folder, "level.json").prepare(error));
       },
       [](const fs::path& folder) { return (folder.filename() / "level.json").generic_string(); },
       R"({"objects": []})"},
      {"advert settings", "ads.json",
       [](const fs::path& folder, std::string& error) {
         engine::World world;
         ads::AdSdk sdk(world);
         return sdk.applySettingsFile(folder / "ads.json", error);
       },
       [](const fs::path& folder) { return "the ad settings file " + (folder / "ads.json").string(); }, "{}"},
  };
}

TEST(BadDataFiles, EveryReaderRefusesEveryBadInputInOneLineAndReadsTheNextGoodFile) {
  for (const Reader& reader : readers()) {
    for (const BadInput& input : badInputs) {
      SCOPED_TRACE(std::string(reader.name) + ": " + input.name);
      Folder folder;
      const fs::path file = folder.path / reader.file;
      input.make(file);
      std::string error;
      EXPECT_FALSE(reader.read(folder.path, error));
      EXPECT_EQ(error.rfind(reader.shownAs(folder.path) + ": ", 0), 0u) << error;
      EXPECT_NE(error.find(input.says), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos) << error;

      fs::remove_all(file);
      write(file, reader.goodText);
      error.clear();
      EXPECT_TRUE(reader.read(folder.path, error)) << error;
    }
  }
}

}  // namespace
