// Every field kind through a scene file: read into the component, and written back the same.

#include <fstream>

#include "scenes/SceneTestSupport.h"

namespace scene_test {
namespace {

using nlohmann::json;

class FieldKinds : public SceneTest {};

// The values are checked in the component first and only then written back, since a reader and a
// writer that are wrong in matching ways would pass the comparison with the file alone.
TEST_F(FieldKinds, EveryKindReadsFromAFileAndWritesBackAsWritten) {
  loadFixture("every_kind.json");
  auto& e = component<Everything>("Everything");
  auto& holder = component<Target>("Holder");

  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.count, -42);
  // The largest 32-bit unsigned value, which a reader going through a signed int could not hold.
  EXPECT_EQ(e.mask, 4294967295u);
  EXPECT_FLOAT_EQ(e.speed, 0.1f);
  EXPECT_DOUBLE_EQ(e.precise, 0.123456789012);
  EXPECT_EQ(e.label, "kamyonaı çğüş");
  EXPECT_EQ(e.size, glm::vec2(1.5f, -2.0f));
  EXPECT_EQ(e.offset, glm::vec3(0.0f, 1.25f, -3.0f));
  EXPECT_EQ(e.tint, glm::vec4(0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_EQ(e.gear, Gear::reverse);
  EXPECT_EQ(e.flags, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(e.counts, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(e.gears, (std::vector<Gear>{Gear::drive, Gear::park}));
  EXPECT_EQ(e.table, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
  // References are compared by address: each has to lead to the very object or component in the
  // scene, not to an equal one.
  EXPECT_EQ(e.objectRef.get(), &holder.object());
  EXPECT_EQ(e.placement.get(), &holder.transform());
  EXPECT_EQ(e.target.get(), &holder);
  ASSERT_EQ(e.templates.size(), 1u);
  ASSERT_TRUE(e.templates[0]);
  EXPECT_TRUE(e.templates[0]->isTemplate());
  EXPECT_EQ(e.templates[0]->name(), "Crate");
  ASSERT_TRUE(e.paint);
  EXPECT_EQ(e.paint->colour, glm::vec4(1, 0, 0, 1));
  ASSERT_EQ(e.paints.size(), 2u);
  EXPECT_EQ(e.paints[1], e.paint) << "one material per name, shared by every field that names it";

  auto& gauge = component<Gauge>("Holder");
  EXPECT_FLOAT_EQ(gauge.level(), 0.75f) << "a property is set through its setter";
  EXPECT_EQ(gauge.options(), (std::vector<std::string>{"Low", "High"}));
  EXPECT_EQ(gauge.frame.offset, glm::vec2(-20.0f, 40.0f));
  EXPECT_EQ(gauge.frame.gear, Gear::drive);
  EXPECT_EQ(gauge.frame.anchor.get(), &e.object());

  std::ifstream in(fixtures() / "every_kind.json");
  json source = json::parse(in);
  // The indexes follow the fixture's order: Holder is object 0 with its Gauge as component 1, and
  // the Everything is component 0 of object 1.
  const json& fields = source["objects"][1]["components"][0]["fields"];
  // Only the fields named in the fixture are compared, so a new field kind needs an entry there to
  // be covered.
  for (const auto& [name, value] : fields.items()) EXPECT_EQ(field(e, name), value) << name;
  const json& gaugeFields = source["objects"][0]["components"][1]["fields"];
  for (const auto& [name, value] : gaugeFields.items()) EXPECT_EQ(field(gauge, name), value) << name;
}

TEST_F(FieldKinds, APropertyGoesThroughItsSetterAndAStructKeepsMembersLeftOut) {
  // The file gives 7 for a level whose setter stops at 1, and only one of the three members of
  // frame.
  loadText(R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {
              "level": 7, "frame": {"gear": "reverse"}}}]}]})");
  auto& gauge = component<Gauge>("A");
  EXPECT_FLOAT_EQ(gauge.level(), 1.0f) << "the setter's clamping applies";
  EXPECT_EQ(gauge.frame.gear, Gear::reverse);
  EXPECT_EQ(gauge.frame.offset, glm::vec2(0.0f));
  // Members left out of the file still appear when written: offset keeps its zeros and the unset
  // anchor becomes null. The order of keys does not matter when JSON objects are compared.
  EXPECT_EQ(field(gauge, "frame"), json::parse(R"({"offset": [0, 0], "gear": "reverse", "anchor": null})"));
}

// Other spellings a file may use, and what each reads as.
struct Spelling {
  // The name of a field of Everything, used both in the scene text and to read the value back.
  const char* field;
  // Put into the scene text as it stands, so a JSON string has to bring its own quotes and a
  // number must not.
  const char* written;
  // Also JSON text, but parsed before the comparison, so its spacing is free.
  const char* readsAs;
};

class FieldSpellings : public SceneTest, public ::testing::WithParamInterface<Spelling> {};

TEST_P(FieldSpellings, ReadAsTheirCanonicalForm) {
  const Spelling& s = GetParam();
  // The object carries a Target and a DerivedTarget beside the Everything, so a reference to 'A'
  // by path finds its object in the same small scene. The raw literal ends with the opening quote
  // of the field's name, and the piece after the name closes it.
  loadText(R"({"objects": [{"name": "A", "components": [{"type": "Target"}, {"type": "DerivedTarget"},
              {"type": "Everything", "fields": {")" +
           std::string(s.field) + "\": " + s.written + "}}]}]}");
  // Numbers are compared exactly. For "#ff000080" the last pair is 128, and 128 / 255 has to come
  // back as 0.5019608, not as the longer digits of the float widened to a double.
  EXPECT_EQ(field(component<Everything>("A"), s.field), json::parse(s.readsAs));
}

// An enumeration may be given by number, counted from 0 in the order park, reverse, drive, so 2
// reads as drive. A colour without alpha gets 1. Writing a reference back drops what the path
// already says: Transform disappears for placement, while DerivedTarget stays for target.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldSpellings,
    ::testing::Values(Spelling{"tint", R"("#ff000080")", "[1, 0, 0, 0.5019608]"},
                      Spelling{"tint", R"("#00FF00")", "[0, 1, 0, 1]"},
                      Spelling{"tint", "[0, 0, 1]", "[0, 0, 1, 1]"}, Spelling{"gear", "2", R"("drive")"},
                      Spelling{"speed", "3", "3"}, Spelling{"turn", "[0, 90, 0]", "[0, 90, 0]"},
                      Spelling{"object", R"({"object": "A"})", R"("A")"},
                      Spelling{"target", R"({"object": "A", "component": "DerivedTarget"})",
                               R"({"object": "A", "component": "DerivedTarget"})"},
                      Spelling{"target", "null", "null"},
                      Spelling{"placement", R"({"object": "A", "component": "Transform"})", R"("A")"}));

}  // namespace
}  // namespace scene_test
