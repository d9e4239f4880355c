// The moving platform's rest-travel cycle in the physics step, its edge cases, and the editor
// drawings of the platform and the fork aid.

#include <cmath>
#include <vector>

#include "driving/DrivingFixture.h"
#include "driving/HelpedFork.h"
#include "driving/MovingPlatform.h"
#include "platform/engine/DebugDraw.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace driving_test {
namespace {

constexpr float step = 0.02f;

class MovingPlatformTest : public DrivingTest {
 protected:
  physics::PhysicsWorld& physics = physicsWorld;
  engine::SceneObject& start = world.createObject("Start");
  engine::SceneObject& end = world.createObject("End");
  engine::SceneObject& deck = world.createObject("Deck");
  engine::SceneObject& holder = dormant("Mover");
  MovingPlatform& mover = holder.add<MovingPlatform>();

  // A kinematic deck at `at`, shuttling between (0, 1, 0) and (4, 1, 0) at `speed`, resting `rest`.
  void build(const glm::vec3& at, float speed = 2.0f, float rest = 1.0f) {
    start.transform().setPosition({0, 1, 0});
    end.transform().setPosition({4, 1, 0});
    deck.transform().setPosition(at);
    deck.add<physics::RigidBody>().setKinematic(true);
    deck.add<physics::BoxCollider>().setSize({3, 0.3f, 3});
    mover.platform = deck.transform();
    mover.startPos = start.transform();
    mover.endPos = end.transform();
    mover.platformSpeed = speed;
    mover.timerDown = rest;
    holder.setActive(true);
  }
  glm::vec3 deckAt() const { return deck.transform().position(); }

  // A stretch of steps with the same state: resting or travelling, toward one end point.
  struct Leg {
    bool travelling;
    const engine::Transform* destination;
    int steps;
  };
  std::vector<Leg> run(int steps) {
    std::vector<Leg> legs;
    for (int i = 0; i < steps; ++i) {
      world.step(step);
      const Leg now{mover.travelling(), mover.currentDestination(), 1};
      if (!legs.empty() && legs.back().travelling == now.travelling &&
          legs.back().destination == now.destination) {
        ++legs.back().steps;
      } else {
        legs.push_back(now);
      }
    }
    return legs;
  }
};

TEST_F(MovingPlatformTest, RestsTravelsRestsAndReturnsWithoutEnd) {
  build({0, 1, 0});
  glm::vec3 last = deckAt();
  std::vector<Leg> legs;
  // Watch every step: the deck never goes further than one step's travel past an end point, and
  // moves exactly one step's travel per travelling step.
  for (int i = 0; i < 1500; ++i) {
    const bool wasTravelling = mover.travelling();
    std::vector<Leg> one = run(1);
    const float moved = glm::distance(deckAt(), last);
    if (wasTravelling) {
      ASSERT_NEAR(moved, 0.04f, 1e-4f) << "step " << i;
    } else {
      ASSERT_EQ(moved, 0.0f) << "step " << i;
    }
    ASSERT_GT(deckAt().x, -0.04f);
    ASSERT_LT(deckAt().x, 4.04f);
    ASSERT_FLOAT_EQ(deckAt().y, 1.0f);
    last = deckAt();
    if (!legs.empty() && legs.back().travelling == one[0].travelling &&
        legs.back().destination == one[0].destination) {
      ++legs.back().steps;
    } else {
      legs.push_back(one[0]);
    }
  }
  // 1 s of rest is 50 or 51 steps (the countdown runs below 0); 4 m at 0.04 m a step about 100.
  ASSERT_GE(legs.size(), 8u);
  for (std::size_t i = 0; i + 1 < legs.size(); ++i) {
    SCOPED_TRACE(i);
    // Rest at the start, travel to the end, rest there, travel back, and again.
    const bool endward = i % 4 == 1 || i % 4 == 2;
    EXPECT_EQ(legs[i].travelling, i % 2 == 1);
    EXPECT_EQ(legs[i].destination, endward ? &end.transform() : &start.transform());
    if (legs[i].travelling) {
      EXPECT_NEAR(legs[i].steps, 100, 1);
    } else {
      EXPECT_NEAR(legs[i].steps, i == 0 ? 51 : 50, 1);
    }
  }
}

// Lengths and speeds where the deck's last move of a leg lands exactly one step's travel past the
// end point: measured from before that move, it would never count as arrived there and stop for good.
TEST(MovingPlatformLegs, KeepTurningForLegsThatEndOnAWholeStep) {
  struct Case {
    float length;
    float speed;
  };
  const Case cases[] = {{1.0f, 4.0f}, {0.5f, 2.0f}, {0.5f, 4.0f}, {0.5f, 2.5f},
                        {1.6f, 4.0f}, {0.8f, 2.0f}, {4.0f, 2.0f}, {3.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " m at " << c.speed << " m/s");
    engine::World world;
    world.install(std::make_unique<physics::PhysicsWorld>());
    engine::SceneObject& start = world.createObject("Start");
    engine::SceneObject& end = world.createObject("End");
    end.transform().setPosition({c.length, 0, 0});
    engine::SceneObject& deck = world.createObject("Deck");
    deck.add<physics::RigidBody>().setKinematic(true);
    engine::SceneObject& holder = world.createObject("Mover");
    holder.setActive(false);
    auto& mover = holder.add<MovingPlatform>();
    mover.platform = deck.transform();
    mover.startPos = start.transform();
    mover.endPos = end.transform();
    mover.platformSpeed = c.speed;
    mover.timerDown = 0.1f;
    holder.setActive(true);
    int turns = 0;
    const engine::Transform* last = mover.currentDestination();
    for (int i = 0; i < 3000; ++i) {
      world.step(step);
      if (mover.currentDestination() != last) ++turns;
      last = mover.currentDestination();
      ASSERT_GT(deck.transform().position().x, -c.speed * step);
      ASSERT_LT(deck.transform().position().x, c.length + c.speed * step);
    }
    // 60 s of legs of at most 4 s and rests of 0.1 s.
    EXPECT_GT(turns, 12);
  }
}

TEST_F(MovingPlatformTest, FartherThanOneStepFromTheStartItNeverMoves) {
  build({0.05f, 1, 0});
  const std::vector<Leg> legs = run(500);
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_FALSE(legs[0].travelling);
  EXPECT_EQ(mover.restLeft(), 1.0f) << "the rest time counts only at an end point";
  EXPECT_EQ(deckAt(), glm::vec3(0.05f, 1, 0));
}

TEST_F(MovingPlatformTest, NoRestTimeTurnsBackAtOnce) {
  build({0, 1, 0}, 2.0f, 0.0f);
  const std::vector<Leg> legs = run(405);
  ASSERT_GE(legs.size(), 4u);
  EXPECT_TRUE(legs[0].travelling) << "leaves in the first step";
  for (const Leg& leg : legs) EXPECT_TRUE(leg.travelling);
  EXPECT_EQ(legs[0].destination, &end.transform());
  EXPECT_EQ(legs[1].destination, &start.transform());
  EXPECT_NEAR(legs[1].steps, 100, 1);
  EXPECT_EQ(mover.restLeft(), 0.0f);
}

TEST_F(MovingPlatformTest, ANegativeRestTimeAlsoTurnsBackAtOnce) {
  build({0, 1, 0}, 2.0f, -2.0f);
  const std::vector<Leg> legs = run(405);
  for (const Leg& leg : legs) EXPECT_TRUE(leg.travelling);
  EXPECT_GE(legs.size(), 4u);
}

TEST_F(MovingPlatformTest, AtSpeedZeroItNeverArrivesRestsOrTurns) {
  build({0, 1, 0}, 0.0f, 0.5f);
  const std::vector<Leg> legs = run(200);
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_FALSE(legs[0].travelling);
  EXPECT_EQ(mover.restLeft(), 0.5f);
}

TEST_F(MovingPlatformTest, PausedNothingMoves) {
  build({0, 1, 0});
  run(60);  // travelling by now
  ASSERT_TRUE(mover.travelling());
  const glm::vec3 at = deckAt();
  world.time().timeScale = 0.0f;
  run(100);
  EXPECT_EQ(deckAt(), at);
  EXPECT_TRUE(mover.travelling());
}

TEST_F(MovingPlatformTest, EndPointsInOnePlaceStayPutInsteadOfGoingAstray) {
  build({0, 1, 0});
  end.transform().setPosition({0, 1, 0});
  run(300);
  EXPECT_TRUE(std::isfinite(deckAt().x));
  EXPECT_EQ(deckAt(), glm::vec3(0, 1, 0));
}

TEST_F(MovingPlatformTest, TheDebugOverlayShowsTheOutlineAtBothEnds) {
  mover.platformMesh = engine::WireMesh::box({2, 1, 4});
  deck.transform().setLocalScale({2, 1, 1});
  deck.transform().setAngles({0, 45, 0});
  build({0, 1, 0});
  engine::DebugDraw draw;
  draw.collect(world);
  ASSERT_EQ(draw.lines().size(), 24u);
  for (std::size_t i = 0; i < 24; ++i) {
    const engine::DebugLine& line = draw.lines()[i];
    const glm::vec3 centre = i < 12 ? glm::vec3(0, 1, 0) : glm::vec3(4, 1, 0);
    EXPECT_EQ(line.colour, i < 12 ? engine::DebugDraw::green : engine::DebugDraw::red);
    // Scaled by the deck's scale and not turned: corners at (+-2, +-0.5, +-2) from the end point.
    for (const glm::vec3& corner : {line.from - centre, line.to - centre}) {
      EXPECT_FLOAT_EQ(std::abs(corner.x), 2.0f);
      EXPECT_FLOAT_EQ(std::abs(corner.y), 0.5f);
      EXPECT_FLOAT_EQ(std::abs(corner.z), 2.0f);
    }
  }
  holder.setActive(false);
  draw.collect(world);
  EXPECT_TRUE(draw.lines().empty()) << "only active objects draw";
}

TEST_F(DrivingTest, TheForkAidShowsTheForkAtItsTwoEnds) {
  engine::SceneObject& fork = world.createObject("Fork");
  fork.transform().setLocalScale({1, 2, 1});
  engine::SceneObject& low = world.createObject("Low");
  engine::SceneObject& high = world.createObject("High");
  high.transform().setPosition({0, 3, 0});
  auto& aid = world.createObject("Aid").add<HelpedFork>();
  aid.platformMesh = engine::WireMesh::box({1, 1, 1});
  aid.fork = fork.transform();
  aid.startPos = low.transform();
  aid.endPos = high.transform();
  engine::DebugDraw draw;
  draw.collect(world);
  ASSERT_EQ(draw.lines().size(), 24u);
  EXPECT_EQ(draw.lines()[0].colour, engine::DebugDraw::green);
  EXPECT_EQ(draw.lines()[12].colour, engine::DebugDraw::red);
  float highest = 0.0f;
  for (const auto& line : draw.lines()) highest = std::max({highest, line.from.y, line.to.y});
  EXPECT_FLOAT_EQ(highest, 4.0f) << "3 m up plus half of the fork's doubled height";
  frames(3);
  EXPECT_EQ(world.log().count(), 0u);
}

}  // namespace
}  // namespace driving_test
