// Mistakes in declaring types are programming errors, found when the registry is filled.

#include <map>

#include "scenes/SceneTestSupport.h"

namespace scene_test {
namespace {

// Its describe() sets no name, which leaves the registry only the C++ type name to put into the
// message.
struct Nameless final : engine::Component {
  static void describe(engine::TypeBuilder<Nameless>&) {}
};

// It has a name, so what fails is the field: no kind is registered for a std::map.
struct OddField final : engine::Component {
  std::map<int, int> table;
  static void describe(engine::TypeBuilder<OddField>& t) {
    t.name("OddField").field("table", &OddField::table);
  }
};

// Returns the message of a std::logic_error. With no throw it returns a text that matches no
// expectation, and other exceptions pass through and fail the test.
template <class F>
std::string thrown(F&& f) {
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
  // Only the first 30 characters are compared, as the rest of the map's type name differs between
  // standard libraries.
  EXPECT_EQ(thrown([&] { registry.add<OddField>(); }).substr(0, 30), "no field kind for std::map<int");
  EXPECT_EQ(registry.find("OddField"), nullptr) << "a failed declaration registers nothing";
}

}  // namespace
}  // namespace scene_test
