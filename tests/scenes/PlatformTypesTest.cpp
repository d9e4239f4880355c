// The platform libraries' registration: every type loads from a file with no fields and runs, and
// the vehicle, sound and car-physics types take their fields and actions from a file.

#include <set>

#include "platform/audio/AudioSource.h"
#include "platform/carphysics/AiCarDriver.h"
#include "platform/carphysics/CarPhysics.h"
#include "platform/engine/LiveContext.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/ui/Button.h"
#include "scenes/PlatformSceneSupport.h"

namespace scene_test {
namespace {

using nlohmann::json;

// Tests the platform types in two ways. A loop loads each registered type alone with no fields,
// writes its fields back and runs it for a while. Two fixtures then load scenes whose fields and
// button events come from the text, operate the buttons through their public methods and read the
// result from the target components. Sound and fork motion need steps of the world in between; the
// car's actions are checked straight after the click.
TEST(PlatformTypes, EveryTypeLoadsWithoutFieldsRunsAndWritesItsFieldsBackAsItReadsThem) {
  engine::ComponentRegistry registry;
  registerPlatformTypes(registry);
  // Adding a type name twice throws, so the second call must leave out what is already there.
  registerPlatformTypes(registry);  // as a second library that needs them may do

  std::set<std::string> names;
  for (const auto& type : registry.types()) names.insert(type->name());
  // The set makes the comparison independent of the order of registration. A new platform type
  // must be added to this list.
  EXPECT_EQ(
      names,
      (std::set<std::string>{
          "Text",        "Text3D",           "Image",           "Button",       "Toggle",        "Dropdown",
          "Slider",      "InputField",       "DragArea",        "Animator",     "AudioSource",   "RigidBody",
          "BoxCollider", "SphereCollider",   "CapsuleCollider", "MeshCollider", "PlaneCollider", "Wheel",
          "PointJoint",  "HingeJoint",       "FixedJoint",      "VehicleDrive", "ForkPlatform",  "CarPhysics",
          "AiCarDriver", "CollisionCounter", "PanelSwitch",     "BackButton",   "ChoiceAtStart"}));

  for (const auto& type : registry.types()) {
    SCOPED_TRACE(type->name());
    // A new world for each type keeps one type's objects and log lines out of the next type's
    // checks. Input and physics are installed before the load so that types which need them find
    // them.
    engine::World world;
    world.install(std::make_unique<input::Input>());
    world.install(std::make_unique<physics::PhysicsWorld>());
    world.scenes().setBuildList({engine::SceneEntry{
        "0",
        {},
        std::make_shared<TextScene>(registry, R"({"objects": [{"name": "Thing", "components": [{"type": ")" +
                                                  type->name() + R"("}]}]})")}});
    // On failure the last log line is shown, if there is one, as the likely reason.
    ASSERT_TRUE(world.loadSceneNow(0)) << (world.log().tail().empty() ? "" : world.log().tail().back());
    // The component under test is taken as the last one on the object, the one the file added.
    engine::Component& component = *world.find("Thing")->allComponents().back();

    engine::LiveContext context(world, registry);
    // What a field reads must be accepted by its own write, and a second read must give the same
    // JSON. The second read catches a setter that accepts a value but stores something else.
    for (const auto& field : type->fields()) {
      json written;
      field->read(component, written);
      EXPECT_TRUE(field->write(component, written, context)) << field->name() << ": " << context.reason();
      json again;
      field->read(component, again);
      EXPECT_EQ(again, written) << field->name();
    }
    // 20 steps are 0.4 s. A message logged during the load or the run fails the type. The text
    // after << is evaluated just on failure, so front() is not called on an empty log.
    for (int i = 0; i < 20; ++i) world.step(0.02f);
    EXPECT_EQ(world.log().count(), 0u) << world.log().tail().front();
  }
}

// The Lift button binds the same action to press and release, with true and false as fixed
// arguments. The horn has autoPlay off, so a click has to start it.
class VehicleTypes : public PlatformScene {
 protected:
  void SetUp() override {
    loadText(R"({"objects": [
      {"name": "Truck", "components": [{"type": "VehicleDrive", "fields": {"enginePower": 4200, "topSpeed": 15}}],
       "children": [{"name": "Fork", "components": [
         {"type": "ForkPlatform", "fields": {"lowest": 0, "highest": 0.5, "liftSpeed": 1}}]}]},
      {"name": "Horn", "components": [{"type": "AudioSource", "fields": {
        "clip": "horn", "clipLength": 1.5, "autoPlay": false, "volume": 0.25}}]},
      {"name": "Canvas", "children": [
        {"name": "Lift", "components": [{"type": "Button", "events": {
          "onPress": [{"object": "Truck/Fork", "component": "ForkPlatform", "action": "raise", "argument": true}],
          "onRelease": [{"object": "Truck/Fork", "component": "ForkPlatform", "action": "raise", "argument": false}]}}]},
        {"name": "Honk", "components": [{"type": "Button", "fields": {"acceptsInput": true}, "events": {
          "onClick": [{"object": "Horn", "component": "AudioSource", "action": "play"}]}}]}]}]})");
  }
  ui::Button& button(std::string_view name) { return component<ui::Button>("Canvas/" + std::string(name)); }
};

TEST_F(VehicleTypes, ALiftButtonRaisesTheForkWhileHeldUpToItsLimit) {
  EXPECT_EQ(component<kit::VehicleDrive>("Truck").enginePower, 4200.0f);
  const auto& fork = component<kit::ForkPlatform>("Truck/Fork");
  ASSERT_TRUE(button("Lift").press());
  steps(20);
  // 20 steps of 0.02 m give 0.4 m. The tolerance is a little over one step, so it does not matter
  // whether the fork already moves in the step of the press.
  EXPECT_NEAR(fork.height(), 0.4f, 0.021f) << "1 m/s for 20 steps of 0.02 s";
  ASSERT_TRUE(button("Lift").release());
  const float released = fork.height();
  steps(10);
  // Exact equality is meant: after the release the fork neither sinks nor creeps on.
  EXPECT_EQ(fork.height(), released);
  button("Lift").press();
  // 50 more steps would lift it another 1 m, well past the limit, so the height is cut to 0.5.
  steps(50);
  EXPECT_FLOAT_EQ(fork.height(), 0.5f) << "held at the file's highest";
}

TEST_F(VehicleTypes, AButtonPlaysASourceThatWaitedForIt) {
  const auto& horn = component<audio::AudioSource>("Horn");
  EXPECT_EQ(horn.volume(), 0.25f);
  EXPECT_FALSE(horn.isPlaying()) << "not played when enabled";
  ASSERT_TRUE(button("Honk").click());
  // Playing starts with the click itself, with no step of the world in between.
  EXPECT_TRUE(horn.isPlaying());
  // 80 steps are 1.6 s, just longer than the clip length of 1.5 s given in the file.
  steps(80);
  EXPECT_FALSE(horn.isPlaying()) << "its 1.5 s clip is over";
}

// The bus names its waypoints by path before the Route objects appear in the text, so the
// references have to be resolved once the whole scene is read.
class CarPhysicsTypes : public PlatformScene {
 protected:
  void SetUp() override {
    loadText(R"({"objects": [
      {"name": "Car", "components": [{"type": "CarPhysics", "fields": {"maxMotorTorque": 800, "topSpeed": 12}}]},
      {"name": "Bus", "components": [{"type": "AiCarDriver", "fields": {
        "waypoints": ["Route/A", "Route/B"], "loop": false, "cruiseSpeed": 6}}]},
      {"name": "Route", "children": [{"name": "A", "position": [0, 0, 30]}, {"name": "B", "position": [30, 0, 30]}]},
      {"name": "Panel", "children": [
        {"name": "Stop", "components": [{"type": "Button", "events": {
          "onClick": [{"object": "Car", "component": "CarPhysics", "action": "motordurdur"}]}}]},
        {"name": "Rev", "components": [{"type": "Button", "events": {
          "onClick": [{"object": "Car", "component": "CarPhysics", "action": "gazver"}]}}]}]}]})");
  }
};

TEST_F(CarPhysicsTypes, PanelButtonsCallTheCarsActionsAndTheRouteNamesPlacements) {
  const auto& car = component<carphysics::CarPhysics>("Car");
  EXPECT_EQ(car.maxMotorTorque, 800.0f);
  component<ui::Button>("Panel/Stop").click();
  // One call of motordurdur clears both flags. The gazver call after it sets the pitch, although
  // the engine flag is already off.
  EXPECT_FALSE(car.engineRunning);
  EXPECT_FALSE(car.playerControl);
  component<ui::Button>("Panel/Rev").click();
  EXPECT_FLOAT_EQ(car.minEnginePitch, 0.678f);

  const auto& bus = component<carphysics::AiCarDriver>("Bus");
  // The size is asserted first because the lines below index the list.
  ASSERT_EQ(bus.waypoints.size(), 2u);
  // A waypoint path names an object, and the reference holds that object's transform.
  EXPECT_EQ(bus.waypoints[0].get(), &world.find("Route/A")->transform());
  EXPECT_EQ(bus.waypoints[1].get(), &world.find("Route/B")->transform());
  EXPECT_FALSE(bus.loop);
}

}  // namespace
}  // namespace scene_test
