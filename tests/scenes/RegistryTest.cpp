// Mistakes in declaring types are programming errors, found when the registry is filled.

#include <map>

#include "scenes/SceneTestSupport.h"

namespace scene_test {
namespace {

// Declares component types that each break a rule of registration, adds them to a registry and
// compares the text of the std::logic_error that comes out. The valid test types are registered
// first, which also allows a check of a repeated name. The last test reads back what the registry
// keeps about two valid types. This type breaks the first rule: its description sets no name.
struct Nameless final : engine::Component {
  static void describe(engine::TypeBuilder<Nameless>&) {}
};

struct Undescribed final : engine::Component {
  static void describe(engine::TypeBuilder<Undescribed>& t) { t.name("Undescribed"); }
};

struct TwoLines final : engine::Component {
  static void describe(engine::TypeBuilder<TwoLines>& t) {
    t.name("TwoLines").about("A description\nof two lines.");
  }
};

// It has no description either, yet the expected error is about the field, so the unsupported
// field type is reported first.
struct OddField final : engine::Component {
  std::map<int, int> table;
  static void describe(engine::TypeBuilder<OddField>& t) {
    t.name("OddField").field("table", &OddField::table);
  }
};

template <class F>
std::string thrown(F&& f) {
  // Another kind of exception is not caught here and fails the test. If nothing is thrown, the
  // returned text makes the comparison fail readably.
  try {
    f();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "nothing thrown";
}

TEST(Registry, DeclarationMistakesThrowWithTheReason) {
  engine::ComponentRegistry registry;
  registerSceneTestTypes(registry);
  EXPECT_EQ(thrown([&] { registry.add<Target>(); }), "component type name 'Target' is registered twice");
  EXPECT_EQ(thrown([&] { registry.add<Nameless>(); }),
            "component type scene_test::(anonymous namespace)::Nameless has no name (t.name(...))");
  EXPECT_EQ(thrown([&] { registry.add<Undescribed>(); }),
            "component type Undescribed needs a description of one line (t.about(...))");
  EXPECT_EQ(thrown([&] { registry.add<TwoLines>(); }),
            "component type TwoLines needs a description of one line (t.about(...))");
  // Just the first 30 characters are compared, which end at "std::map<int", because the rest of
  // the type's spelling differs between compilers and standard libraries.
  EXPECT_EQ(thrown([&] { registry.add<OddField>(); }).substr(0, 30), "no field kind for std::map<int");
  // Nameless is left out because it has no name to look up. The other three had set theirs before
  // they failed, so a half-made entry could have been found.
  for (const char* refused : {"Undescribed", "TwoLines", "OddField"})
    EXPECT_EQ(registry.find(refused), nullptr) << refused << ": a failed declaration registers nothing";
}

// A type is told by the file that describes it, relative to the repository, and by its own
// description even where it takes a base's fields.
TEST(Registry, TypesKnowTheirSourceFileAndDescription) {
  engine::ComponentRegistry registry;
  registerSceneTestTypes(registry);
  const engine::ComponentInfo* target = registry.find("Target");
  const engine::ComponentInfo* derived = registry.find("DerivedTarget");
  // Both pointers are used below, so a missing type must end the test here.
  ASSERT_TRUE(target && derived);
  EXPECT_EQ(target->sourceFile(), "tests/scenes/SceneTestTypes.cpp");
  EXPECT_EQ(derived->sourceFile(), "tests/scenes/SceneTestTypes.cpp");
  EXPECT_EQ(derived->about(), "A test type that shares Target's fields and adds one.");
  // The derived type shares fields with Target, but its description must not be taken over from
  // there.
  EXPECT_NE(derived->about(), target->about());
}

}  // namespace
}  // namespace scene_test
