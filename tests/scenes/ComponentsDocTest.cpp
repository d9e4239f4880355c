// The reference of component types (docs/components.md) as the registry writes it.

#include <string>

#include "platform/engine/ComponentsDoc.h"
#include "platform/ui/UiTypes.h"
#include "scenes/SceneTestSupport.h"

namespace scene_test {
namespace {

// Checks the reference text from small to large: how a source path gives a subsystem, what one
// type's section says, and how groups and types are ordered. The document tests fill a registry,
// render it to one string and search that string, with no world loaded. The expected sections
// repeat the test types' descriptions, fields, actions and events, so a change to those types must
// be made here too.
TEST(ComponentsDoc, SubsystemIsTheGameFolderOrThePlatformArea) {
  // A leading "platform/" is dropped and the next folder counts, so "platform/kit/ShopWindow.cpp"
  // gives "kit". A path with no folder, such as "win.h", gives "other".
  const struct {
    const char* file;
    const char* subsystem;
  } cases[] = {
      {"core/win.h", "core"},
      {"garage/T_Exhaust.h", "garage"},
      {"platform/kit/ShopWindow.cpp", "kit"},
      {"platform/ui/Text.h", "ui"},
      {"tests/scenes/SceneTestTypes.cpp", "tests"},
      {"win.h", "other"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::subsystemOf(c.file), c.subsystem) << c.file;
}

// The section of one type: from its heading to the next.
std::string sectionOf(const std::string& doc, const std::string& name) {
  // The backticks and line breaks are part of the search, so "Text" cannot match the heading of
  // "Text3D".
  const std::size_t start = doc.find("\n### `" + name + "`\n");
  // The message is returned as the section, so a missing type shows up by name in the failed
  // comparison.
  if (start == std::string::npos) return "no section for " + name;
  // A heading of any level ends the section, so the last type of a group stops before the next
  // group. The search starts after the section's own line break, and the cut falls before the
  // break that precedes the next heading, which leaves one closing line break of the blank line.
  // The last section of the document runs to its end.
  const std::size_t end = doc.find("\n#", start + 1);
  return doc.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

TEST(ComponentsDoc, EachTypeTellsWhatItDoesWhereItIsAndItsFieldsActionsAndEvents) {
  engine::ComponentRegistry registry;
  registerSceneTestTypes(registry);
  const std::string doc = engine::componentsDocText(registry);
  EXPECT_EQ(sectionOf(doc, "Gauge"),
            "### `Gauge`\n\n"
            "A test type whose fields are read and set through a getter and a setter.\n\n"
            "Source: `tests/scenes/SceneTestTypes.cpp`.\n\n"
            "| field | kind | default |\n|---|---|---|\n"
            "| `level` | float | `0` |\n"
            "| `options` | list of string | `[]` |\n"
            "| `frame` | Frame | `{\"anchor\": null, \"gear\": \"park\", \"offset\": [0, 0]}` |\n");
  EXPECT_EQ(sectionOf(doc, "Receiver"),
            "### `Receiver`\n\n"
            "A test type with actions of every argument type.\n\n"
            "Source: `tests/scenes/SceneTestTypes.cpp`.\n\n"
            "No fields.\n\n"
            "Actions: `Ping`, `SetFlag` (bool), `SetCount` (int), `SetLevel` (float), `SetText` (string), "
            "`Drag` (scene_test::Pointer).\n");
  EXPECT_EQ(sectionOf(doc, "Panel"),
            "### `Panel`\n\n"
            "A test control with events of every value type.\n\n"
            "Source: `tests/scenes/SceneTestTypes.cpp`.\n\n"
            "No fields.\n\n"
            "Events: `clicked`, `toggled` (bool), `chosen` (int), `slid` (float), `edited` (string), "
            "`dragged` (scene_test::Pointer).\n");
  EXPECT_TRUE(doc.ends_with("\n") && !doc.ends_with("\n\n"));
}

TEST(ComponentsDoc, GroupsComeGameFoldersFirstAndTypesInReadingOrder) {
  engine::ComponentRegistry registry;
  registerSceneTestTypes(registry);
  ui::registerUiTypes(registry);
  const std::string doc = engine::componentsDocText(registry);
  // The match runs over a line break, so it also proves that the ui group follows the tests group
  // directly and that the tests line holds exactly these six types.
  EXPECT_NE(doc.find("\n- tests: `DerivedTarget`, `Everything`, `Gauge`, `Panel`, `Receiver`, `Target`\n"
                     "- ui: `Animator`, "),
            std::string::npos)
      << doc.substr(0, 2000);
  const std::size_t tests = doc.find("\n## tests (`tests/`)\n");
  const std::size_t ui = doc.find("\n## ui (`platform/ui/`)\n");
  // npos is the largest size_t, so without these two checks a missing ui heading would pass the
  // order comparison below.
  EXPECT_NE(tests, std::string::npos);
  EXPECT_NE(ui, std::string::npos);
  EXPECT_LT(tests, ui);
}

}  // namespace
}  // namespace scene_test
