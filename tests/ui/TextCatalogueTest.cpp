// A language's texts: found whole, line by line, with their numbers put back, as a label and its
// value; what needs no entry; and the files refused with a message that says why.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/TextCatalogue.h"

namespace ui_test {
namespace {

// Checks how a catalogue turns English texts into another language and which files it refuses.
// This helper parses a small catalogue, and each caller gets one of its own. A text is looked up
// whole, with its numbers replaced by {}, line by line, and as a label with a value. shown falls
// back to the English where nothing matches, and covers tells whether the text needs no further
// entry.
ui::TextCatalogue turkish() {
  ui::TextCatalogue texts;
  std::string error;
  // EXPECT and not ASSERT, because ASSERT can only leave a function that returns void.
  EXPECT_TRUE(texts.parse(R"({"language": "tr", "name": "Türkçe", "texts": {
      "Play": "Oyna", "Earned {} $": "{} $ kazandın", "Axis {}: {}": "Eksen {}: {}",
      "Engine {}   Top speed {} km/h": "Motor {}   Azami hız {} km/s", "Hauler": "Yükçü",
      "Level {} of {}": "{1} bölümden {0}.", "Drive": "Sür", "press a key": "bir tuşa bas"}})",
                          "tr.json", error))
      << error;
  return texts;
}

TEST(TextCatalogueTest, TextsAreFoundWholeByLineWithTheirNumbersAndAsLabels) {
  const ui::TextCatalogue texts = turkish();
  struct Case {
    const char* english;
    const char* shown;
    bool covered;
  };
  // "Level 3 of 5" finds "Level {} of {}"; {0} is then 3 and {1} is 5, so the translation can swap
  // them. "150,000" and "-0.35" each fill one placeholder, comma, sign and point included. Where
  // one line is unknown, the other is still translated, but the text does not count as covered. A
  // known label is enough for "up / w", while the unknown label "Steer" is not.
  const Case cases[] = {
      {"Play", "Oyna", true},
      {"Earned 50 $", "50 $ kazandın", true},
      {"Earned 150,000 $", "150,000 $ kazandın", true},
      {"Axis 2: -0.35", "Eksen 2: -0.35", true},
      {"Hauler\nEngine 300   Top speed 90 km/h", "Yükçü\nMotor 300   Azami hız 90 km/s", true},
      {"Level 3 of 5", "5 bölümden 3.", true},
      {"Drive:  up / w", "Sür:  up / w", true},  // the keys' names as they are
      {"Drive:  press a key", "Sür:  bir tuşa bas", true},
      {"2000 $", "2000 $", true},  // no words, nothing to find
      {"Pause", "Pause", false},
      {"Hauler\nNot for sale", "Yükçü\nNot for sale", false},
      {"Steer:  left", "Steer:  left", false},
      {"", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(texts.shown(c.english), c.shown) << c.english;
    EXPECT_EQ(texts.covers(c.english), c.covered) << c.english;
    // Asking again must give the same answer, whatever the earlier calls may have left behind.
    EXPECT_EQ(texts.shown(c.english), c.shown) << c.english << " (asked again)";
  }
}

TEST(TextCatalogueTest, WithoutEntriesEveryTextIsItsOwn) {
  ui::TextCatalogue english;
  EXPECT_EQ(english.shown("Earned 50 $"), "Earned 50 $");
}

TEST(TextCatalogueTest, BadFilesAreRefusedWithWhyAndChangeNothing) {
  struct Case {
    const char* what;
    const char* text;
    const char* says;
  };
  // says is only a piece of the message: the file's name, the key at fault or the path to the
  // entry, such as texts/Play.
  const Case cases[] = {
      {"not JSON", "{\"language\": ", "tr.json: "},
      {"a list", "[]", "expected {"},
      {"no language", R"({"name": "X", "texts": {}})", "\"language\""},
      {"no name", R"({"language": "tr", "texts": {}})", "\"name\""},
      {"texts not an object", R"({"language": "tr", "name": "T", "texts": []})", "\"texts\""},
      {"an empty translation", R"({"language": "tr", "name": "T", "texts": {"Play": ""}})", "texts/Play"},
      {"a number for a text", R"({"language": "tr", "name": "T", "texts": {"Play": 3}})", "texts/Play"},
      {"an unknown key", R"({"language": "tr", "name": "T", "texts": {}, "plural": 2})",
       "unknown key 'plural'"},
      {"a key given twice", R"({"language": "tr", "name": "T", "texts": {"A": "B", "A": "C"}})", "tr.json"},
  };
  for (const Case& c : cases) {
    // Starts from a filled catalogue, so a refused file that had already replaced some texts would
    // show up in the last check.
    ui::TextCatalogue texts = turkish();
    std::string error;
    EXPECT_FALSE(texts.parse(c.text, "tr.json", error)) << c.what;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(texts.shown("Play"), "Oyna") << c.what << ": the texts read before stay";
  }
}

}  // namespace
}  // namespace ui_test
