// Setting fields and calling actions of the running scene by name, as the console does.

#include "platform/engine/LiveContext.h"
#include "scenes/SceneTestSupport.h"

namespace scene_test {
namespace {

using nlohmann::json;

// Writes fields and calls actions on a loaded scene from JSON values, with types, fields and
// actions looked up by name in the registry. A LiveContext built over the world and the registry
// resolves references and keeps the reason when a value is refused. The tests check that reason
// together with the state of the component, since a refused value must change nothing.
class LiveContext : public SceneTest {
 protected:
  void SetUp() override {
    loadText(R"({"objects": [{"name": "Game", "components": [{"type": "Receiver"}, {"type": "Everything"}]},
                             {"name": "Canvas", "children": [{"name": "Panel", "active": false,
                                                              "components": [{"type": "Target"}]}]}]})");
  }
  // Writes a field from JSON text; gives the reason when it does not fit.
  std::string write(engine::Component& c, const std::string& name, const std::string& value) {
    engine::LiveContext context(world, registry);
    // The type is found from the component itself. The name must be one of its fields, because the
    // result of the lookup is used at once.
    bool ok = registry.find(*c.type().info)->field(name)->write(c, json::parse(value), context);
    // An empty string means that the write succeeded, so tests can compare success and failure in
    // the same way.
    return ok ? "" : context.reason();
  }
};

TEST_F(LiveContext, SetsFieldsByNameAndReferencesByPathIncludingInactiveObjects) {
  auto& e = component<Everything>("Game");
  EXPECT_EQ(write(e, "count", "7"), "");
  EXPECT_EQ(e.count, 7);
  // The inner quotes belong to the JSON text, so this parses as a string. A bare path is enough
  // here: the field's type decides that the object's Target is meant. The object form further down
  // names the component itself.
  EXPECT_EQ(write(e, "target", R"("Canvas/Panel")"), "");
  engine::SceneObject& panel = world.find("Canvas")->transform().find("Panel")->object();
  EXPECT_EQ(e.target.get(), panel.component<Target>()) << "inactive objects can be named";
  EXPECT_EQ(write(e, "placement", R"({"object": "Game", "component": "Transform"})"), "");
  EXPECT_EQ(e.placement.get(), &e.transform());
}

TEST_F(LiveContext, ABadValueSaysWhyAndLeavesTheField) {
  auto& e = component<Everything>("Game");
  // A value set beforehand shows that the refused write did not alter the field.
  e.count = 3;
  EXPECT_EQ(write(e, "count", R"("many")"), "expected an integer, got a string");
  // A path that leads nowhere and an object without the wanted component give different reasons.
  EXPECT_EQ(write(e, "target", R"("Canvas/Nope")"), "no object 'Canvas/Nope' in the scene");
  EXPECT_EQ(write(e, "target", R"("Game")"), "'Game' has no Target");
  EXPECT_EQ(write(e, "paint", R"("Red")"), "entries of \"materials\" are named only in scene files");
  EXPECT_EQ(e.count, 3);
  EXPECT_FALSE(e.target);
}

TEST_F(LiveContext, CallsActionsWithArgumentsReadFromText) {
  auto& receiver = component<Receiver>("Game");
  const engine::ComponentInfo& type = *registry.find("Receiver");
  engine::LiveContext context(world, registry);
  engine::BoundCall call;
  // bind turns the JSON into a call that runs later on a given receiver. Ping takes no argument,
  // so it can be invoked directly with a null one.
  ASSERT_TRUE(type.action("SetCount")->bind(json(12), context, call));
  call(receiver);
  type.action("Ping")->invoke(receiver, nullptr);
  // A refused bind leaves its reason in the context. That call is never run, so the receiver notes
  // two calls and not three.
  EXPECT_FALSE(type.action("SetFlag")->bind(json("yes"), context, call));
  EXPECT_EQ(context.reason(), "expected true or false, got a string");
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Game.SetCount(12)", "Game.Ping()"}));
}

}  // namespace
}  // namespace scene_test
