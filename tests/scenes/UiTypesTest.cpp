// The on-screen controls from a scene file: state lands through the controls' own setters, in an
// order that suits them, and raises no events; events reach the actions bound to them.

#include "platform/engine/LiveContext.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "scenes/PlatformSceneSupport.h"

namespace scene_test {
namespace {

using nlohmann::json;

// Fields listed in the worst order for each control: the slider's value before its range, the
// dropdown's value before its entries, the text before its limit, the parameters before the links.
constexpr const char* controlsScene = R"({"objects": [
  {"name": "Game", "components": [{"type": "Receiver"}]},
  {"name": "Canvas", "children": [
    {"name": "Volume", "components": [{"type": "Slider",
      "fields": {"value": 7.6, "integersOnly": true, "maxValue": 10, "minValue": 5,
                 "rect": {"anchor": "bottomRight", "offset": [-40, 40], "size": [300, 40]}},
      "events": {"onValueChanged": [{"object": "Game", "component": "Receiver", "action": "SetLevel"}]}}]},
    {"name": "Sound", "components": [{"type": "Toggle", "fields": {"checked": true},
      "events": {"onValueChanged": [{"object": "Game", "component": "Receiver", "action": "SetFlag"}]}}]},
    {"name": "Quality", "components": [{"type": "Dropdown", "fields": {"value": 2, "options": ["Low", "Mid", "High"]},
      "events": {"onValueChanged": [{"object": "Game", "component": "Receiver", "action": "SetCount"}]}}]},
    {"name": "Plate", "components": [{"type": "InputField", "fields": {"text": "34 TR çğü 99", "maxLength": 8},
      "events": {"onSubmit": [{"object": "Game", "component": "Receiver", "action": "SetText"}]}}]},
    {"name": "Menu", "components": [{"type": "Animator", "fields": {
      "parameters": [{"name": "Play", "value": true}],
      "links": [{"name": "Play", "object": "Canvas/PlayPanel"}, {"name": "Shop", "object": "Canvas/ShopPanel"}]}}]},
    {"name": "PlayPanel", "active": false},
    {"name": "ShopPanel"}]}]})";

class UiTypes : public PlatformScene {
 protected:
  void SetUp() override {
    loadText(controlsScene);
    steps(2);
  }
  // Names are relative to Canvas: "Volume" looks up "Canvas/Volume". A missing object or component
  // throws instead of giving null, so the reference can be used unchecked.
  template <class T>
  T& control(std::string_view name) {
    return component<T>("Canvas/" + std::string(name));
  }
};

// The file gives 7.6 before maxValue 10 and minValue 5. Set in that order, the value would be cut
// to 1 by the default range; with the range in place first, it rounds to 8. These whole numbers
// are exact in float, so plain equality is enough.
TEST_F(UiTypes, ASliderFitsItsValueIntoTheFilesRangeWhateverOrderTheFileGives) {
  const auto& slider = control<ui::Slider>("Volume");
  EXPECT_EQ(slider.minValue(), 5.0f);
  EXPECT_EQ(slider.maxValue(), 10.0f);
  EXPECT_TRUE(slider.integersOnly());
  EXPECT_EQ(slider.value(), 8.0f) << "7.6 rounded within [5, 10], not clamped into the default [0, 1]";
  EXPECT_EQ(slider.rect, (ui::ScreenRect{ui::ScreenAnchor::bottomRight, {-40, 40}, {300, 40}}));
}

TEST_F(UiTypes, StateFromTheFileOrTheConsoleRaisesNoEventsAPlayersChangeDoes) {
  auto& toggle = control<ui::Toggle>("Sound");
  EXPECT_TRUE(toggle.checked());
  // SetUp has already run two steps after the load, so a notification put off until a later step
  // would show up here too.
  EXPECT_TRUE(calls().empty()) << "loading set every control without notifying";

  engine::LiveContext context(world, registry);
  // Writes by field name through the registry, the way a value from outside the code arrives. It
  // must succeed, since the change back to true below starts from this false.
  ASSERT_TRUE(registry.find("Toggle")->field("checked")->write(toggle, json(false), context));
  EXPECT_FALSE(toggle.checked());
  EXPECT_TRUE(calls().empty()) << "the console's set goes through the same setter";

  toggle.setChecked(true);
  // The integer slider rounds 6.2 to 6, and Receiver prints floats with std::to_string, hence
  // "6.000000" in the list below.
  control<ui::Slider>("Volume").setValue(6.2f);
  control<ui::Dropdown>("Quality").setValue(0);
  // Submitting sends the text as the field holds it, already cut to its limit, and not the longer
  // text of the file. The expected list also fixes the order of the calls.
  control<ui::InputField>("Plate").submit();
  EXPECT_EQ(calls(), (std::vector<std::string>{"Game.SetFlag(true)", "Game.SetLevel(6.000000)",
                                               "Game.SetCount(0)", "Game.SetText(34 TR çğ)"}));
}

TEST_F(UiTypes, EntriesTextAndPanelsLandAsTheControlsThemselvesWouldSetThem) {
  const auto& quality = control<ui::Dropdown>("Quality");
  EXPECT_EQ(quality.value(), 2) << "the entries are in place before the value";
  EXPECT_EQ(quality.shownText(), "High");
  // The first 8 characters of "34 TR çğü 99" take 10 bytes in UTF-8, as ç and ğ need two each; a
  // cut at 8 bytes would end after ç.
  EXPECT_EQ(control<ui::InputField>("Plate").text(), "34 TR çğ") << "cut to 8 characters, not bytes";

  const auto& menu = control<ui::Animator>("Menu");
  EXPECT_TRUE(menu.getBool("Play"));
  engine::Transform& canvas = world.find("Canvas")->transform();
  // The file makes PlayPanel inactive and says nothing of ShopPanel, so the links must have
  // switched PlayPanel on. ownActive is asked of each panel itself, found by its name below
  // Canvas.
  EXPECT_TRUE(canvas.find("PlayPanel")->object().ownActive()) << "shown: its parameter is true";
  EXPECT_FALSE(canvas.find("ShopPanel")->object().ownActive()) << "hidden: its parameter was never set";
  // The panels are read back as the same full paths the file used, so the links survive being
  // written out again.
  EXPECT_EQ(field(menu, "links"), json::parse(R"([{"name": "Play", "object": "Canvas/PlayPanel"},
                                                   {"name": "Shop", "object": "Canvas/ShopPanel"}])"));
}

}  // namespace
}  // namespace scene_test
