// References between objects, into templates and shared template files, and what copies of a
// template make of them.

#include "scenes/SceneTestSupport.h"

namespace scene_test {
namespace {

using engine::SceneObject;

// Checks where references from a scene file point: at live objects and components, inside
// templates, and in copies of those templates. The tests compare addresses, because a reference to
// an equal but different object would be wrong. Templates are not found through the world, so they
// are taken from the list on "Game".
class References : public SceneTest {
 protected:
  void SetUp() override { loadFixture("references.json"); }
  SceneObject& templateNamed(const std::string& name) {
    // Empty entries are skipped. An unknown name throws, which fails the test at once and spares
    // the callers a null check.
    for (const auto& t : component<Everything>("Game").templates) {
      if (t && t->name() == name) return *t.get();
    }
    throw std::runtime_error("no template " + name);
  }
};

TEST_F(References, PointAtTheObjectsAndComponentsTheyName) {
  auto& game = component<Target>("Game");
  auto& everything = component<Everything>("Game");
  SceneObject& shelf = *world.find("Shelf");
  EXPECT_EQ(game.partner.get(), shelf.components<Target>()[0])
      << "a path gives the first component that fits";
  // Both references name the same shelf object but end at different components, since this one
  // also gives the component type.
  EXPECT_EQ(everything.target.get(), shelf.component<DerivedTarget>()) << "a named component type picks it";
  EXPECT_EQ(game.owner.get(), world.find("Canvas/Panel"));
  EXPECT_EQ(everything.placement.get(), &world.find("Canvas/Panel")->transform());
  EXPECT_EQ(shelf.component<DerivedTarget>()->value, 3) << "fields of a shared base are the derived type's";
  EXPECT_FLOAT_EQ(shelf.component<DerivedTarget>()->extra, 0.5f);
}

TEST_F(References, TemplatesStayOutOfTheSceneAndReferToTheirOwnParts) {
  SceneObject& crate = templateNamed("Crate");
  EXPECT_TRUE(crate.isTemplate());
  // The template exists and can be used through the list, yet a search of the scene by name does
  // not find it.
  EXPECT_EQ(world.find("Crate"), nullptr);
  Target& root = *crate.component<Target>();
  Target& lid = *crate.transform().find("Lid")->object().component<Target>();
  // The references run both ways, root to lid and lid to root, so they cannot all be resolved in
  // one pass that creates a part and its references together.
  EXPECT_EQ(root.owner.get(), &lid.object());
  EXPECT_EQ(lid.partner.get(), &root);
  EXPECT_EQ(root.partner.get(), &component<Target>("Game")) << "a template may refer to the live scene";

  SceneObject& truck = templateNamed("Truck");
  ASSERT_TRUE(truck.component<Everything>()->paint) << "the shared file's material";
  EXPECT_EQ(truck.component<Everything>()->paint->name, "Chrome");
}

TEST_F(References, ACopyPointsItsInnerReferencesAtItselfAndKeepsOuterOnes) {
  SceneObject& crate = templateNamed("Crate");
  // Two copies are needed to show that the inner references of each lead to itself and not to the
  // other copy.
  SceneObject& first = world.copyOf(crate);
  SceneObject& second = world.copyOf(crate);
  for (SceneObject* copy : {&first, &second}) {
    Target& root = *copy->component<Target>();
    SceneObject& lidObject = copy->transform().find("Lid")->object();
    Target& lid = *lidObject.component<Target>();
    EXPECT_EQ(root.owner.get(), &lidObject);
    EXPECT_EQ(lid.partner.get(), &root);
    // The list mixes both cases: the copy's root, its lid, and the live Game object. The first two
    // must change with the copy and the third must stay.
    ASSERT_EQ(lid.points.size(), 3u);
    EXPECT_EQ(lid.points[0].get(), &copy->transform()) << "lists are remapped element by element";
    EXPECT_EQ(lid.points[1].get(), &lidObject.transform());
    EXPECT_EQ(lid.points[2].get(), &world.find("Game")->transform()) << "outside the copy: unchanged";
    EXPECT_EQ(root.partner.get(), &component<Target>("Game"));
  }
  Target& original = *crate.component<Target>();
  // Copying must not redirect the template's own references, or later copies would start from
  // wrong targets.
  EXPECT_EQ(original.owner.get(), &crate.transform().find("Lid")->object()) << "the template is untouched";

  SceneObject& truck = world.copyOf(templateNamed("Truck"));
  // The inner reference to Wheel moves to the copy, while paint keeps the same pointer, so a
  // change to that material would show in both.
  EXPECT_EQ(truck.component<Everything>()->objectRef.get(), &truck.transform().find("Wheel")->object());
  EXPECT_EQ(truck.component<Everything>()->paint, templateNamed("Truck").component<Everything>()->paint)
      << "materials are shared, not copied";
}

}  // namespace
}  // namespace scene_test
