// The licence plate: the typed text is stored exactly, kept by the store file across a restart, and
// shown by every plate that starts later.

#include <gtest/gtest.h>

#include <string>

#include "core/Vocabulary.h"
#include "garage/plakacek.h"
#include "garage/plakasistem.h"
#include "platform/engine/World.h"
#include "prefs/PrefTestSupport.h"

namespace garage_test {
namespace {

// The garage's plate editor, with its field set before it wakes, as a scene file does it.
plakasistem& makeEditor(engine::World& world, ui::InputField*& field) {
  field = &world.createObject("Plate input").add<ui::InputField>();
  engine::SceneObject& holder = world.createObject("Plate editor");
  holder.setActive(false);
  auto& editor = holder.add<plakasistem>();
  editor.yazi = *field;
  holder.setActive(true);
  return editor;
}

ui::Text3D& makePlate(engine::World& world) {
  engine::SceneObject& plate = world.createObject("Plate");
  auto& text = plate.add<ui::Text3D>();
  text.text = "scene text";
  plate.add<plakacek>().plaka = text;
  return text;
}

TEST(Plate, TextRoundTripsThroughTheStoreFileExactlyAsTyped) {
  const char* const typed[] = {
      "",          // an empty field stores an empty plate
      "   ",       // spaces only
      " 34 TR 1",  // leading and inner spaces kept; eight characters, the limit
      "İĞÜŞ ığ",   // Turkish letters, two bytes each
      "東京 34",   // three-byte characters
      "🚚 a",       // four bytes
  };
  for (const char* text : typed) {
    SCOPED_TRACE(text);
    prefs_test::TempDir dir;
    {
      engine::World world({dir / "prefs.db"});
      ui::InputField* field = nullptr;
      plakasistem& editor = makeEditor(world, field);
      world.step(1.0f / 60);
      ASSERT_TRUE(field->type(text));
      editor.SaveUsername();
      EXPECT_FALSE(world.prefs().hasUnsavedChanges()) << "saved at once";
    }
    engine::World restarted({dir / "prefs.db"});
    EXPECT_TRUE(restarted.prefs().hasKey(Keys::username));
    ui::Text3D& plate = makePlate(restarted);
    restarted.step(1.0f / 60);
    EXPECT_EQ(plate.text, text);
  }
}

TEST(Plate, TheFieldTakesEightCharactersNotEightBytes) {
  engine::World world;
  ui::InputField* field = nullptr;
  plakasistem& editor = makeEditor(world, field);
  EXPECT_EQ(field->maxLength(), 8);
  field->type("ĞÜŞİÖÇğüşi");  // ten characters, twenty bytes
  editor.SaveUsername();
  EXPECT_EQ(world.prefs().getString(Keys::username), "ĞÜŞİÖÇğü");
}

TEST(Plate, DamagedTextIsStoredWithoutHarm) {
  const std::string damaged = std::string("a\xff") + std::string(1, '\0') + "b\xc3";
  prefs_test::TempDir dir;
  {
    engine::World world({dir / "prefs.db"});
    ui::InputField* field = nullptr;
    plakasistem& editor = makeEditor(world, field);
    field->setText(damaged);
    editor.SaveUsername();
  }
  engine::World restarted({dir / "prefs.db"});
  ui::Text3D& plate = makePlate(restarted);
  restarted.step(1.0f / 60);
  EXPECT_EQ(plate.text, damaged);
}

TEST(Plate, ASavedTextChangesOnlyPlatesThatStartLater) {
  engine::World world;
  world.prefs().setString(Keys::username, "OLD");
  ui::InputField* field = nullptr;
  plakasistem& editor = makeEditor(world, field);
  ui::Text3D& early = makePlate(world);
  world.step(1.0f / 60);
  field->type("NEW");
  editor.SaveUsername();
  world.prefs().setInt(Keys::truckId, 3);  // one plate text serves every truck
  ui::Text3D& later = makePlate(world);
  world.step(1.0f / 60);
  EXPECT_EQ(early.text, "OLD");
  EXPECT_EQ(later.text, "NEW");
}

TEST(Plate, WithoutAFieldTheSavedPlateIsKept) {
  engine::World world;
  world.prefs().setString(Keys::username, "KEEP 1");
  auto& editor = world.createObject("Plate editor").add<plakasistem>();
  const std::size_t mark = world.log().count();
  editor.SaveUsername();
  EXPECT_EQ(world.prefs().getString(Keys::username), "KEEP 1");
  EXPECT_EQ(world.log().since(mark).size(), 1u);
}

TEST(Plate, NoStoredTextShowsAnEmptyPlate) {
  engine::World world;
  ui::Text3D& plate = makePlate(world);
  world.step(1.0f / 60);
  EXPECT_EQ(plate.text, "");
}

}  // namespace
}  // namespace garage_test
