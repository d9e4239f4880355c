// Typing into a text field: the limit counts characters of any byte length, and the player's edits.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/InputField.h"

namespace {

// Checks how a text field cuts, deletes and refuses text. Each case of the table goes through a
// new field twice, once typed and once set from code, and both ways must end in the same text. The
// limit counts characters, not bytes, so the cut has to fall between two characters. The remaining
// tests cover backspace and a field on a hidden panel.
struct LimitCase {
  const char* what;
  int limit;
  std::string typed;
  std::string expected;
};

class InputFieldLimit : public testing::TestWithParam<LimitCase> {
 protected:
  engine::World world;
  ui::InputField& field = world.createObject("plate").add<ui::InputField>();
};

TEST_P(InputFieldLimit, TypingStopsAtTheLimitWithoutSplittingACharacter) {
  const LimitCase& c = GetParam();
  field.setMaxLength(c.limit);
  // Typing is accepted even when the limit drops part of the text.
  EXPECT_TRUE(field.type(c.typed));
  EXPECT_EQ(field.text(), c.expected) << c.what;
  // Emptied first, because setting the text the field already holds would change nothing and prove
  // nothing.
  field.setText("");
  field.setText(c.typed);
  EXPECT_EQ(field.text(), c.expected) << c.what << " (set from code)";
}

// Limit 4 keeps four two-byte letters, which is 8 bytes; the mixed case keeps characters of 2, 3
// and 4 bytes under a limit of 3.
INSTANTIATE_TEST_SUITE_P(
    Texts, InputFieldLimit,
    testing::Values(LimitCase{"no limit", 0, "34 ABC 123", "34 ABC 123"},
                    LimitCase{"a negative limit is no limit", -4, "34 ABC 123", "34 ABC 123"},
                    LimitCase{"ascii", 6, "34 ABC 123", "34 ABC"},
                    LimitCase{"two-byte letters count once", 4, "ÇĞÜŞİÖ", "ÇĞÜŞ"},
                    LimitCase{"mixed widths", 3, "İ€🚚x", "İ€🚚"},
                    LimitCase{"the limit falls right after a four-byte character", 2, "a🚚b", "a🚚"},
                    LimitCase{"damaged bytes count as characters and are kept", 3, "a\xC3\x80\xFFz",
                              "a\xC3\x80\xFF"},
                    LimitCase{"shorter than the limit", 10, "şoför", "şoför"}));

TEST(InputField, BackspaceRemovesAWholeCharacter) {
  engine::World world;
  auto& field = world.createObject("plate").add<ui::InputField>();
  field.setMaxLength(4);
  field.type("ABÇD");
  // Removes D and then both bytes of Ç, which leaves room for two of the three letters typed next.
  field.type("\b\b");
  EXPECT_EQ(field.text(), "AB");
  field.type("ğğğ");
  EXPECT_EQ(field.text(), "ABğğ") << "room made by deleting is filled up to the limit";
  field.type("\b\b\b\b\b\b");
  EXPECT_EQ(field.text(), "") << "backspace on an empty field does nothing";
}

TEST(InputField, ThePlayerCannotTypeIntoAHiddenField) {
  engine::World world;
  auto& panel = world.createObject("panel");
  auto& field = panel.add<ui::InputField>();
  std::vector<std::string> ended;
  field.onSubmit.add([&](std::string text) { ended.push_back(text); });

  panel.setActive(false);
  EXPECT_FALSE(field.type("x"));
  EXPECT_FALSE(field.submit());
  EXPECT_EQ(field.text(), "");
  field.setText("06 ANK 06");
  EXPECT_EQ(field.text(), "06 ANK 06") << "code may still set it";

  panel.setActive(true);
  EXPECT_TRUE(field.type("!"));
  EXPECT_TRUE(field.submit());
  // The single entry also shows that the submit refused while hidden raised no event; typing was
  // added to the text set from code.
  EXPECT_EQ(ended, std::vector<std::string>{"06 ANK 06!"});
}

}  // namespace
