// The driving components as scene files write them: registered once, with their fields and actions
// by name, and a small scene read through the registry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "driving/CheckpointManager.h"
#include "driving/DrivingTypes.h"
#include "driving/MovingPlatform.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/World.h"
#include "platform/kit/CameraSwitcher.h"

namespace driving_test {
namespace {

// Looks up each listed name in a registry that was filled twice, so a field or action dropped or
// renamed in the registration fails here. Scene files refer to these strings, so changing one also
// breaks the scenes that use it. The table need not be complete: a name registered but not listed
// passes unnoticed.
TEST(DrivingTypes, RegisterOnceWithTheirFieldsAndActions) {
  engine::ComponentRegistry registry;
  registerDrivingTypes(registry);
  registerDrivingTypes(registry);  // a second call adds nothing and throws nothing
  struct Expect {
    const char* type;
    std::vector<const char*> fields;
    std::vector<const char*> actions;
  };
  const Expect expected[] = {
      {"InputSystem",
       {"reverseImage", "reverseOffSprite", "reverseOnSprite", "steeringWheel", "sWheel", "arrowKeys",
        "accelSensibility", "accelSmooth"},
       {"Throttle", "ThrottleRelease", "Steer", "SteerRelease", "Brake", "ToggleReversing"}},
      {"Trailer", {"Wheel_Colliders", "Wheel_Transforms", "centerOfMass", "isActive"}, {"SetActive"}},
      {"TrailerCamera", {"cameraIndex", "helpArrow", "checkPoints"}, {}},
      {"SkidMarks", {"CorrespondingCollider", "skidMarkPrefab", "onSlip", "offSlip", "debug", "roadFX"}, {}},
      {"UpgradeLoader", {"enginePower", "maxSpeed", "brakeUpgrade"}, {}},
      {"Reset", {}, {}},
      {"CheckpointManager", {"currentCheckpoint", "checkpoints", "fLight"}, {"NextCheckpoint"}},
      {"Timer", {"timerLabel"}, {}},
      {"MovingPlatform",
       {"platformMesh", "platform", "startPos", "endPos", "platformSpeed", "timerDown"},
       {}},
      {"HelpedFork", {"platformMesh", "fork", "startPos", "endPos"}, {}},
      {"SteerDial", {"maximumAngle", "returnSpeed"}, {}},
      {"CameraSwitcher", {"cameras", "currentCamera", "canSwitch"}, {"nextCamera", "activateCamera"}},
      {"GuideLight", {"leftLamp", "rightLamp", "target", "flashInterval"}, {}},
      {"CheckpointGate", {}, {}},
      {"TrailerCoupling", {"trailer", "towEye"}, {}},
      {"HoldRepeater", {}, {}},
      {"TrailMark", {"lifetime"}, {}},
  };
  for (const Expect& e : expected) {
    const engine::ComponentInfo* info = registry.find(e.type);
    // A missing type must stop the test, because the lines below go through this pointer. A type
    // with empty lists, such as Reset, is checked for its registration alone.
    ASSERT_NE(info, nullptr) << e.type;
    // Missing fields and actions are only expected, not asserted, so one run reports them all,
    // each as type and name.
    for (const char* field : e.fields) EXPECT_NE(info->field(field), nullptr) << e.type << "." << field;
    for (const char* action : e.actions) EXPECT_NE(info->action(action), nullptr) << e.type << "." << action;
  }
  // Events are looked up apart from fields and actions, so the table has no column for them. The
  // loop above has already proved that HoldRepeater is found, which makes the direct use of the
  // result sound.
  EXPECT_NE(registry.find("HoldRepeater")->event("onHeld"), nullptr);
}

TEST(DrivingTypes, AScenePlacesAPlatformARouteAndACameraRig) {
  engine::ComponentRegistry registry;
  registerDrivingTypes(registry);
  // Objects are referred to by name or by a path such as Route/Gate 1. The route names gates that
  // are written after it, as its own children, so references have to resolve whatever the order in
  // the text.
  const std::string text = R"({
    "objects": [
      {"name": "Start", "position": [0, 1, 0]},
      {"name": "End", "position": [6, 1, 0]},
      {"name": "Deck", "position": [0, 1, 0], "scale": [2, 1, 1]},
      {"name": "Mover", "components": [{"type": "MovingPlatform", "fields": {
          "platformMesh": {"vertices": [[0, 0, 0], [1, 0, 0]], "edges": [0, 1]},
          "platform": "Deck", "startPos": "Start", "endPos": "End",
          "platformSpeed": 3, "timerDown": 2}}]},
      {"name": "Route", "components": [{"type": "CheckpointManager", "fields": {
          "currentCheckpoint": -1, "checkpoints": ["Route/Gate 1", "Route/Gate 2"]}}],
       "children": [
          {"name": "Gate 1", "components": [{"type": "CheckpointGate"}]},
          {"name": "Gate 2", "components": [{"type": "CheckpointGate"}]}]},
      {"name": "Rig", "components": [{"type": "CameraSwitcher", "fields": {"cameras": ["Cam A", "Cam B"]}}]},
      {"name": "Cam A"}, {"name": "Cam B"}
    ]})";
  std::string error;
  engine::SceneBuilder builder = engine::prepareScene(registry, text, "drive.json", {}, error);
  // The builder converts to false when the text can't be read, and the error string then holds the
  // reason.
  ASSERT_TRUE(builder) << error;
  engine::World world;
  // The builder becomes a scene under the name drive, and the load below has to ask for that same
  // name.
  world.scenes().setBuildList(
      {engine::SceneEntry{"drive", {}, std::make_shared<engine::CodeScene>(builder)}});
  ASSERT_TRUE(world.loadSceneNow("drive"));
  // Exactly one step: the rest time expected below is 2 s less a single 0.02 s.
  world.step(0.02f);
  auto* mover = world.findFirst<MovingPlatform>();
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->platformSpeed, 3.0f);
  // The countdown runs in the field itself, so it reads 1.98 after the step. It has started
  // because the deck lies on the start point.
  EXPECT_EQ(mover->timerDown, 2.0f - 0.02f) << "resting at the start";
  EXPECT_EQ(mover->platformMesh.edges, (std::vector<int>{0, 1}));
  // Compares addresses: the name End must lead to the transform of the object in this world.
  EXPECT_EQ(mover->endPos.get(), &world.find("End")->transform());
  auto* route = world.findFirst<CheckpointManager>();
  ASSERT_NE(route, nullptr);
  EXPECT_FALSE(world.find("Route")->transform().find("Gate 1")->object().ownActive());
  // The route starts at -1, before its first gate, so Gate 1 is off after loading. One advance
  // makes the index 0 and turns that gate on.
  route->NextCheckpoint();
  EXPECT_TRUE(world.find("Route")->transform().find("Gate 1")->object().ownActive());
  auto* rig = world.findFirst<kit::CameraSwitcher>();
  ASSERT_NE(rig, nullptr);
  EXPECT_FALSE(world.find("Cam B") && world.find("Cam B")->ownActive());

  // A bad field names the place.
  const std::string bad = R"({"objects": [{"name": "M", "components": [{"type": "MovingPlatform",
      "fields": {"platformMesh": {"corners": []}}}]}]})";
  // The platform's mesh takes vertices and edges, so the unknown key corners makes the whole scene
  // fail. The message must name both the file and the key.
  EXPECT_FALSE(engine::prepareScene(registry, bad, "bad.json", {}, error));
  EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
  EXPECT_NE(error.find("corners"), std::string::npos) << error;
}

}  // namespace
}  // namespace driving_test
