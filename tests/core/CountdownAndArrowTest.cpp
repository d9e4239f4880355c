// The countdown of the timed mode and the guide arrow.

#include <gtest/gtest.h>

#include "core/CargoLevelFixture.h"

namespace core_test {
namespace {

// The countdown does not run in this test: if the 0.02 s frame were subtracted from 1234.5, the
// label would read 1,234.48 instead of 1,234.50.
TEST_F(CargoLevelTest, CountdownShowsTwoDecimalsWithDigitGroups) {
  load(true);
  EXPECT_EQ(TimerScript::Instance->txtTimer->text, "60.00") << "shown while held";
  TimerScript::Instance->TimerValue = 1234.5f;
  world.step(0.02f);
  EXPECT_EQ(TimerScript::Instance->txtTimer->text, "1,234.50");
}

TEST_F(CargoLevelTest, ReachingZeroEndsTheLevelAndStaysThere) {
  load(true);
  GameManager::Instance->AddCargo();
  GameManager::Instance->AddCargo();
  TimerScript& timer = *TimerScript::Instance;
  // Frames of 0.02 s take 0.05 to about 0.03 and 0.01, both above zero. The third would go below,
  // so the exact 0.0 checked after it shows that the value is clamped.
  timer.TimerValue = 0.05f;
  timer.TimedMode = true;
  world.step(0.02f);
  world.step(0.02f);
  EXPECT_GT(timer.TimerValue, 0.0f);
  world.step(0.02f);
  EXPECT_EQ(timer.TimerValue, 0.0f);
  EXPECT_TRUE(named("GameOver").ownActive());
  EXPECT_EQ(named("Collected").component<ui::Text>()->text, "2");
  // Two deliveries at the default 10 per piece give 20.
  EXPECT_EQ(named("Money").component<ui::Text>()->text, "20");
  EXPECT_EQ(world.time().timeScale, 0.0f);

  // Emptying the label makes a second write visible. The time scale is already 0 here, so the
  // timer must act on its zero value and not on time passing.
  named("Collected").component<ui::Text>()->text.clear();
  world.step(0.02f);
  EXPECT_EQ(timer.TimerValue, 0.0f);
  EXPECT_TRUE(timer.TimedMode);
  EXPECT_EQ(named("Collected").component<ui::Text>()->text, "2") << "game over again each frame";
  EXPECT_EQ(timer.txtTimer->text, "0.00");
}

TEST_F(CargoLevelTest, CountdownWithoutItsManagerEndsThroughTheLevelsManager) {
  load(true);
  TimerScript& timer = *TimerScript::Instance;
  timer._gamemanager.reset();
  // Less than one 0.02 s frame remains, so a single step reaches zero with the timer's own manager
  // handle empty.
  timer.TimerValue = 0.01f;
  timer.TimedMode = true;
  world.step(0.02f);
  EXPECT_TRUE(named("GameOver").ownActive());
}

glm::vec3 facing(const engine::SceneObject& arrow) {
  return arrow.transform().forward();
}
glm::vec3 toward(const engine::SceneObject& arrow, const engine::Transform& target) {
  // The two positions must differ, since a zero vector has no direction to normalize. The result
  // has unit length, so its dot product with the arrow's forward is 1 when both point the same
  // way.
  return glm::normalize(target.position() - arrow.transform().position());
}

TEST_F(CargoLevelTest, ArrowAimsAtTheCargoWhileItWaitsAndAtTheZoneWhileCarried) {
  load(true);
  engine::SceneObject& arrow = named("Arrow");
  engine::SceneObject& first = piece();
  EXPECT_EQ(arrowDirection::Instance->target, &first.transform());
  EXPECT_NEAR(glm::dot(facing(arrow), toward(arrow, first.transform())), 1.0f, 1e-4f);

  // Only the entry is reported, so the fork is still in the pick-up trigger when the arrow changes
  // its target.
  pickupOf(first).onTriggerBegin(forkCollider());
  world.step(0.02f);
  EXPECT_EQ(arrowDirection::Instance->target, &zone().transform());
  EXPECT_NEAR(glm::dot(facing(arrow), toward(arrow, zone().transform())), 1.0f, 1e-4f);

  // No active zone: the arrow keeps its target.
  zone().setActive(false);
  world.step(0.02f);
  EXPECT_EQ(arrowDirection::Instance->target, &zone().transform());
}

TEST_F(CargoLevelTest, ArrowFindsTheNextPieceAfterADelivery) {
  load(true);
  // A handle is kept instead of a reference because the delivery destroys this piece, and settle
  // tests the handle before each contact.
  engine::Handle<engine::SceneObject> first(piece());
  pickUp(*first);
  dropAndBackOut(*first);
  // 105 frames of 0.02 s are 2.1 s, enough for the delivery to be counted. The extra step further
  // down gives the arrow a frame to find the new piece.
  settle(first, 105);
  ASSERT_EQ(GameManager::Instance->collectedCargo(), 1);
  world.step(0.02f);
  engine::SceneObject& second = piece();
  EXPECT_EQ(arrowDirection::Instance->target, &second.transform()) << "not stuck on the delivered piece";
  engine::SceneObject& arrow = named("Arrow");
  EXPECT_NEAR(glm::dot(facing(arrow), toward(arrow, second.transform())), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace core_test
