// Skid marks: the two thresholds, what a slide makes and moves, the quiet failure guard, and a real
// truck sliding on a road.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Vocabulary.h"
#include "driving/DrivingFixture.h"
#include "driving/SkidMarks.h"
#include "platform/kit/TruckTemplate.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Wheel.h"

namespace driving_test {
namespace {

// Skid marks fed a scripted ground contact instead of the physics'.
class ScriptedSkidMarks : public SkidMarks {
 public:
  // Empty until a test sets it, so a new wheel starts in the air.
  std::optional<float> slip;  // nullopt: the wheel is in the air
  // A handle rather than a reference, so a test can destroy the surface while the wheel still
  // reports it.
  engine::Handle<engine::Collider> ground;

 protected:
  // Stands in for the wheel query, which is why the fixture never sets CorrespondingCollider. Only
  // the sideways slip and the collider are filled in; in the air the hit is left untouched.
  bool groundContact(physics::GroundContact& hit) const override {
    if (!slip) return false;
    hit.sidewaysSlip = *slip;
    hit.collider = ground;
    return true;
  }
};

// Holds one scripted wheel and two surfaces that differ in their tag. The wheel object is created
// dormant and switched on at the end of SetUp, so the component first runs with its templates and
// ground in place.
class SkidMarksTest : public DrivingTest {
 protected:
  engine::SceneObject& road = makeSurface("Road", Tags::road);
  engine::SceneObject& grass = makeSurface("Grass", "");
  engine::SceneObject& markTemplate = world.createTemplate("SkidMark");
  engine::SceneObject& effectTemplate = world.createTemplate("Dust");
  engine::SceneObject& wheelSpot = dormant("Wheel FL");
  ScriptedSkidMarks& marks = wheelSpot.add<ScriptedSkidMarks>();

  engine::SceneObject& makeSurface(const char* name, std::string_view tag) {
    engine::SceneObject& surface = world.createObject(name);
    surface.setTag(std::string(tag));
    surface.add<physics::BoxCollider>();
    return surface;
  }
  void SetUp() override {
    // Away from the origin and turned by 30 degrees, so that a mark left at the default place or
    // rotation can't pass for one laid at the wheel.
    wheelSpot.transform().setPosition({1, 0.5f, 2});
    wheelSpot.transform().setAngles({0, 30, 0});
    marks.skidMarkPrefab = markTemplate;
    marks.roadFX = effectTemplate;
    marks.ground = road.component<engine::Collider>();
    wheelSpot.setActive(true);
  }
  // One frame at this slip (nullopt: in the air).
  void frameAt(std::optional<float> slip) {
    // The slip is set before the frame runs, so each call is one update of the component with
    // exactly this contact.
    marks.slip = slip;
    frames(1);
  }
  std::vector<engine::SceneObject*> named(const std::string& name) const {
    std::vector<engine::SceneObject*> found;
    for (const auto& object : world.objects()) {
      // Destroyed objects are left out, so the counts cover only marks that still exist.
      if (object->isAlive() && object->name() == name) found.push_back(object.get());
    }
    return found;
  }
  // Counts copies under the cloned name and the plain one, so zero means that no effect was made
  // under either.
  std::size_t effects() const { return named("Dust(Clone)").size() + named("Dust").size(); }
};

TEST_F(SkidMarksTest, TwoThresholdsAsATableOfSlips) {
  // Each row is one frame and builds on the state left by the row before, so the order matters. A
  // slip of 0.05 is no slide in the first row but still one after 0.0701. The count of marks is a
  // running total: it grows when a slide starts and doesn't fall when one ends. From -0.08 through
  // -0.02 it is one slide, so the total stays at 2.
  struct Row {
    std::optional<float> slip;
    bool sliding;
    std::size_t marksMade;
  };
  const Row rows[] = {
      {0.05f, false, 0},        {0.07f, false, 0},  // exactly onSlip starts nothing
      {0.0701f, true, 1},       {0.05f, true, 1},   // between the thresholds: still sliding
      {0.0101f, true, 1},       {0.01f, false, 1},  // exactly offSlip ends it
      {0.03f, false, 1},        {-0.08f, true, 2},  // either direction counts
      {-0.5f, true, 2},         {-0.02f, true, 2},  //
      {std::nullopt, false, 2},                     // in the air: slip 0 ends the slide
      {0.2f, true, 3},          {0.0f, false, 3},
  };
  int line = 0;
  for (const Row& row : rows) {
    frameAt(row.slip);
    EXPECT_EQ(marks.sliding(), row.sliding) << "row " << line;
    EXPECT_EQ(named("skid").size(), row.marksMade) << "row " << line;
    ++line;
  }
  EXPECT_EQ(world.log().count(), 0u);
}

TEST_F(SkidMarksTest, ASlideStartsAMarkAndOnARoadAnEffectAtTheWheel) {
  frameAt(0.1f);
  engine::SceneObject* mark = marks.currentMark();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->name(), "skid");
  EXPECT_EQ(mark->transform().parent(), &wheelSpot.transform());
  EXPECT_NEAR(glm::distance(mark->transform().position(), glm::vec3(1, 0.5f, 2)), 0.0f, 1e-5f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(mark->transform().rotation(), wheelSpot.transform().rotation())), 1.0f,
              1e-5f);
  engine::SceneObject* effect = marks.currentRoadEffect();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().parent(), &wheelSpot.transform());
  // Only the mark is renamed to skid, so counting objects of that name never counts effects.
  EXPECT_NE(effect->name(), "skid");
}

TEST_F(SkidMarksTest, OffTheRoadNoEffectStartsButTheLastOneFollowsTheWheel) {
  frameAt(0.1f);  // on the road
  engine::SceneObject* effect = marks.currentRoadEffect();
  // The slide must end first, since the effect is chosen when a slide starts. The effect from the
  // road stays current afterwards.
  frameAt(0.0f);
  marks.ground = grass.component<engine::Collider>();
  frameAt(0.1f);  // a new slide on grass
  EXPECT_EQ(named("skid").size(), 2u);
  EXPECT_EQ(marks.currentRoadEffect(), effect) << "no new effect off the road";
  wheelSpot.transform().setPosition({5, 0.5f, 9});
  // The second frame of the grass slide is a continuing one: it detaches the old effect and puts
  // it at the wheel, though the ground is no road.
  frameAt(0.1f);
  EXPECT_EQ(effect->transform().parent(), nullptr);
  EXPECT_EQ(effect->transform().position(), glm::vec3(5, 0.5f, 9));
}

TEST_F(SkidMarksTest, AContinuingSlideDetachesTheMarkAndMovesItToTheWheel) {
  frameAt(0.1f);
  engine::SceneObject& mark = *marks.currentMark();
  wheelSpot.transform().setPosition({1, 0.5f, 4});
  wheelSpot.transform().setAngles({0, 90, 0});  // the attached mark turns along
  // Taken after the wheel has turned to 90 degrees, because the mark is still its child and has
  // turned with it. The next frame detaches the mark, so the later turn to 180 must leave this
  // rotation as it is.
  const glm::quat laid = mark.transform().rotation();
  frameAt(0.1f);
  EXPECT_EQ(mark.transform().parent(), nullptr);
  EXPECT_EQ(mark.transform().position(), glm::vec3(1, 0.5f, 4));
  wheelSpot.transform().setAngles({0, 180, 0});
  frameAt(0.1f);
  EXPECT_NEAR(std::abs(glm::dot(mark.transform().rotation(), laid)), 1.0f, 1e-6f)
      << "moving the mark never turns it";

  // Between the thresholds it stays where it was last moved.
  wheelSpot.transform().setPosition({1, 0.5f, 6});
  // 0.05 keeps the slide going but is not above onSlip, so the mark isn't moved. The 0.09 below
  // is, and the mark catches up with the wheel at z 6.
  frameAt(0.05f);
  EXPECT_EQ(mark.transform().position(), glm::vec3(1, 0.5f, 4));
  frameAt(0.09f);
  EXPECT_NEAR(glm::distance(mark.transform().position(), glm::vec3(1, 0.5f, 6)), 0.0f, 1e-6f);
}

TEST_F(SkidMarksTest, ASlideOfOneFrameLeavesItsMarkOnTheWheel) {
  frameAt(0.1f);
  engine::SceneObject& mark = *marks.currentMark();
  // 0.01 ends the slide on its second frame, before any continuing frame could detach the mark.
  frameAt(0.01f);
  EXPECT_FALSE(marks.sliding());
  EXPECT_EQ(mark.transform().parent(), &wheelSpot.transform());
  wheelSpot.transform().setPosition({3, 0.5f, 3});
  frames(1);
  EXPECT_EQ(mark.transform().position(), glm::vec3(3, 0.5f, 3)) << "it rides along as a child";
}

TEST_F(SkidMarksTest, FailuresSkipTheFrameQuietlyAndTheNextFrameTriesAgain) {
  // Without a template the mark can't be made, and the slide must not count as started. That lets
  // the next frame at the same slip try again from the beginning.
  marks.skidMarkPrefab = {};
  frameAt(0.1f);
  EXPECT_FALSE(marks.sliding());
  EXPECT_TRUE(named("skid").empty());
  marks.skidMarkPrefab = markTemplate;
  frameAt(0.1f);
  EXPECT_TRUE(marks.sliding());
  EXPECT_EQ(named("skid").size(), 1u);

  // The mark removed mid-slide: the continuing slide fails quietly and stays a slide, until it ends.
  world.destroyNow(*marks.currentMark());
  frameAt(0.1f);
  EXPECT_TRUE(marks.sliding());
  EXPECT_TRUE(named("skid").empty());
  // Marks are made only when a slide starts, so this frame has to end the running one before 0.1
  // can make a new mark.
  frameAt(0.0f);
  frameAt(0.1f);
  EXPECT_EQ(named("skid").size(), 1u) << "the next slide makes a new mark";
  EXPECT_EQ(world.log().count(), 0u);
}

TEST_F(SkidMarksTest, AVanishedGroundMakesNothingHalfway) {
  engine::SceneObject& patch = makeSurface("Patch", Tags::road);
  marks.ground = patch.component<engine::Collider>();
  // The wheel still reports a slip of 0.1, but its ground handle now points to a destroyed
  // collider. The start of the slide fails as a whole: no mark, no effect and no sliding state.
  world.destroyNow(patch);
  frameAt(0.1f);
  EXPECT_FALSE(marks.sliding());
  EXPECT_TRUE(named("skid").empty()) << "no mark left without its slide";
  EXPECT_EQ(effects(), 0u);
  EXPECT_EQ(world.log().count(), 0u);
}

TEST_F(SkidMarksTest, DebugLogsTheSlipEveryFrame) {
  marks.debug = true;
  // Remembers where the log stands, so only the two frames below are compared. The slip is logged
  // with its sign, and as 0 in the air.
  const std::size_t mark = world.log().count();
  frameAt(-0.25f);
  frameAt(std::nullopt);
  EXPECT_EQ(world.log().since(mark), (std::vector<std::string>{"-0.25", "0"}));
}

TEST_F(SkidMarksTest, NoEffectTemplateIsFine) {
  marks.roadFX = {};
  frameAt(0.1f);
  EXPECT_TRUE(marks.sliding());
  EXPECT_EQ(marks.currentRoadEffect(), nullptr);
  EXPECT_EQ(effects(), 0u);
}

// Runs the component on real wheel contacts: each wheel of a truck gets its own SkidMarks, fed
// through CorrespondingCollider.
TEST_F(DrivingTest, ATruckTurningHardOnARoadLeavesMarksAndRoadEffects) {
  engine::SceneObject& ground = world.createObject("ground");
  ground.setTag(std::string(Tags::road));
  ground.add<physics::PlaneCollider>();
  engine::SceneObject& markTemplate = world.createTemplate("SkidMark");
  engine::SceneObject& dust = world.createTemplate("Dust");
  engine::SceneObject& truck =
      world.copyOf(kit::buildTruckTemplate(world), {0, 0.55f, 0}, glm::quat(1, 0, 0, 0));
  std::vector<SkidMarks*> all;
  for (const auto& wheel : physics::findWheels(truck)) {
    // Dormant until its fields are set, and a child of the wheel, so the marks are laid where that
    // wheel is.
    engine::SceneObject& spot = dormant(wheel->object().name() + " marks", &wheel->transform());
    auto& component = spot.add<SkidMarks>();
    component.CorrespondingCollider = wheel;
    component.skidMarkPrefab = markTemplate;
    component.roadFX = dust;
    spot.setActive(true);
    all.push_back(&component);
  }
  auto& drive = *truck.component<kit::VehicleDrive>();
  drive.drive(1.0f, 0.0f, false);
  // 200 frames of 0.02 s are 4 s of driving straight, in which no wheel may start a mark.
  frames(200, 0.02f);
  for (const SkidMarks* component : all) EXPECT_EQ(component->currentMark(), nullptr) << "straight: no slide";
  drive.drive(1.0f, 1.0f, false);
  bool slid = false;
  for (int i = 0; i < 50; ++i) {
    frames(1, 0.02f);
    // Latched over all wheels and frames, because a slide may be over again by the last of the 50
    // frames.
    for (const SkidMarks* component : all) slid = slid || component->sliding();
  }
  EXPECT_TRUE(slid);
  int marked = 0;
  for (const SkidMarks* component : all) {
    // Not every wheel has to slide, but one that left a mark must also have an effect, as the
    // whole ground is tagged as road.
    if (!component->currentMark()) continue;
    ++marked;
    EXPECT_EQ(component->currentMark()->name(), "skid");
    EXPECT_NE(component->currentRoadEffect(), nullptr);
  }
  // Without this the loop above would also pass if no wheel had a mark.
  EXPECT_GT(marked, 0);
}

}  // namespace
}  // namespace driving_test
