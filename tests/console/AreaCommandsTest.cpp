// Commands and print subjects that the platform areas add: help lists them where they were asked to
// go, print's usage and help name every subject, taken names are refused, and the listing filter
// leaves hidden objects to list --all.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace {

class AreaCommands : public ::testing::Test {
 protected:
  std::vector<std::string> run(std::string_view line) {
    output.clear();
    console.execute(line);
    return output;
  }
  // The command words of the help listing, in its order.
  std::vector<std::string> listedWords() {
    std::vector<std::string> words;
    for (const std::string& line : run("help")) words.push_back(line.substr(0, line.find(' ')));
    return words;
  }
  std::string helpLineOf(std::string_view word) {
    for (const std::string& line : run("help")) {
      if (line.starts_with(std::string(word) + " ")) return line;
    }
    return {};
  }

  engine::World world;
  engine::ComponentRegistry registry;
  std::vector<std::string> output;
  console::Console console{world, registry, [this](std::string_view line) { output.emplace_back(line); }};
};

console::Console::ExtraHandler says(std::string text) {
  return [text](console::Console& c, const console::ConsoleArgs&) { c.print(text); };
}

TEST_F(AreaCommands, HelpListsAnAddedCommandBeforeTheOneNamedOrLast) {
  console.addCommand("press", "press <path>", "works a control", says("pressed"), "call");
  console.addCommand("ads", "ads", "works the adverts", says("ads"));
  console.addCommand("wave", "wave", "waves", says("waved"), "no such command");
  std::vector<std::string> words = listedWords();
  auto place = [&](std::string_view word) {
    return std::find(words.begin(), words.end(), word) - words.begin();
  };
  EXPECT_EQ(place("press") + 1, place("call"));
  EXPECT_EQ(place("prefs") + 1, place("press"));
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words[words.size() - 2], "ads");
  EXPECT_EQ(words.back(), "wave");
  EXPECT_EQ(run("press x"), std::vector<std::string>{"pressed"});
}

TEST_F(AreaCommands, PrintNamesEverySubjectInItsUsageAndHelp) {
  EXPECT_EQ(
      helpLineOf("print"),
      "print field <path> <Type> <field> | active <path> | placement <path> | id <path> | url | scene | time"
      "  -- prints a field, an object's active flags, placement or id, the address last opened, the scene "
      "or the clocks");
  console.addPrintSubject("text <path>", "a control's text", says("text shown"), "active");
  console.addPrintSubject("sky", "the scene's sky", says("sky shown"), "url");
  console.addPrintSubject("weather", "", says("sunny"));
  EXPECT_EQ(
      helpLineOf("print"),
      "print field <path> <Type> <field> | text <path> | active <path> | placement <path> | id <path> | sky "
      "| url | scene | time | weather  -- prints a field, a control's text, an object's active flags, "
      "placement or id, the scene's sky, the address last opened, the scene or the clocks");
  EXPECT_EQ(run("print sky"), std::vector<std::string>{"sky shown"});
  EXPECT_EQ(run("print weather"), std::vector<std::string>{"sunny"});
  EXPECT_EQ(run("print rain"), std::vector<std::string>{"error: print: cannot print 'rain'"});
}

TEST_F(AreaCommands, ATakenNameIsRefused) {
  EXPECT_THROW(console.addCommand("step", "step", "steps", says("")), std::logic_error);
  EXPECT_THROW(console.addPrintSubject("time <when>", "a time", says("")), std::logic_error);
  console.addPrintSubject("sky", "the scene's sky", says(""));
  EXPECT_THROW(console.addPrintSubject("sky", "the sky again", says("")), std::logic_error);
  EXPECT_EQ(run("step 0"), std::vector<std::string>{});
}

TEST_F(AreaCommands, TheListingFilterLeavesHiddenObjectsToListAll) {
  world.createObject("Shown");
  world.createObject("Helper");
  console.setListingFilter([](const engine::SceneObject& object) { return object.name() == "Helper"; });
  std::vector<std::string> plain = run("list");
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_TRUE(plain[0].starts_with("object Shown id ")) << plain[0];
  EXPECT_EQ(run("list --all").size(), 2u);
}

}  // namespace
