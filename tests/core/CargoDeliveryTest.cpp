// The pick-up trigger and the delivery detector: the countdown, the arrow's aim, the zone, settling
// and the delivery itself, in both game modes.

#include <gtest/gtest.h>

#include "core/CargoLevelFixture.h"

namespace core_test {
namespace {

TEST_F(CargoLevelTest, FirstPickUpRunsTheCountdownAimsAtTheZoneAndShowsIt) {
  load(true);
  StartTimerDown& pickup = pickupOf(piece());
  engine::SceneObject& stranger = world.createObject("Wall");
  pickup.onTriggerBegin(stranger.add<engine::Collider>());
  EXPECT_EQ(StartTimerDown::count(), 0) << "only the fork platform counts";

  pickup.onTriggerBegin(forkCollider());
  EXPECT_EQ(StartTimerDown::count(), 1);
  EXPECT_TRUE(TimerScript::Instance->TimedMode);
  EXPECT_TRUE(arrowDirection::Instance->isFinish);
  EXPECT_TRUE(zone().ownActive());

  for (int i = 0; i < 50; ++i) world.step(0.02f);
  EXPECT_NEAR(TimerScript::Instance->TimerValue, 59.0f, 1e-3f);
  pickup.onTriggerEnd(forkCollider());
  EXPECT_FALSE(arrowDirection::Instance->isFinish);
  EXPECT_TRUE(TimerScript::Instance->TimedMode) << "the countdown keeps running";
}

TEST_F(CargoLevelTest, ASecondTouchBeforeDeliveryLeavesTheZoneWhereItIs) {
  load(true);
  StartTimerDown& pickup = pickupOf(piece());
  pickup.onTriggerBegin(forkCollider());
  pickup.onTriggerEnd(forkCollider());
  // An arbitrary spot away from the level's own choice: if the second touch placed the zone anew,
  // the exact comparison below would fail.
  const glm::vec3 zoneAt{123, 0, 456};
  zone().transform().setPosition(zoneAt);
  pickup.onTriggerBegin(forkCollider());
  EXPECT_EQ(StartTimerDown::count(), 2);
  EXPECT_EQ(zone().transform().position(), zoneAt);
}

TEST_F(CargoLevelTest, DeliveryAfterSettlingInOrder) {
  load(true);
  engine::Handle<engine::SceneObject> first(piece());
  pickUp(*first);
  auto& colour = *zone().component<targetChangeColor>();
  colour.onTriggerBegin(pieceCollider(*first));
  EXPECT_EQ(zoneGreen(), 1.0f);
  dropAndBackOut(*first);
  const float left = TimerScript::Instance->TimerValue;

  settle(first, 1);
  EXPECT_EQ(StartTimerDown::count(), 0) << "cleared while the piece settles";
  settle(first, 94);  // 1.9 s
  EXPECT_TRUE(zone().ownActive());
  EXPECT_EQ(GameManager::Instance->collectedCargo(), 0);
  settle(first, 10);
  EXPECT_FALSE(zone().ownActive());
  EXPECT_FALSE(first) << "the settled piece is gone";
  EXPECT_EQ(GameManager::Instance->collectedCargo(), 1);
  EXPECT_EQ(GameManager::Instance->cargo->text, "1");
  EXPECT_FALSE(TimerScript::Instance->TimedMode) << "held until the next pick-up";
  EXPECT_NEAR(TimerScript::Instance->TimerValue, left - 2.0f + 30.0f, 0.03f);
  EXPECT_EQ(pieces().size(), 1u) << "the next piece";
  EXPECT_EQ(zoneGreen(), 0.0f);
  EXPECT_FALSE(arrowDirection::Instance->isFinish);
  EXPECT_FLOAT_EQ(detector().timeDown, 2.0f);
  EXPECT_FALSE(detector().cargoSeen());
}

TEST_F(CargoLevelTest, DeliveringWithHalfASecondLeftHoldsThirtyAndAHalf) {
  load(true);
  pickUp(piece());
  TimerScript::Instance->TimerValue = 0.5f;
  // Called directly to skip the settling time, so the half second is intact when the bonus
  // arrives.
  detector().CargoHere();
  EXPECT_EQ(TimerScript::Instance->TimerValue, 30.5f);
  EXPECT_FALSE(TimerScript::Instance->TimedMode);
  for (int i = 0; i < 10; ++i) world.step(0.02f);
  // Ten running frames would have taken off 0.2 s.
  EXPECT_EQ(TimerScript::Instance->TimerValue, 30.5f) << "held";
}

TEST_F(CargoLevelTest, NoSettlingUntilTheForkHasBackedOut) {
  load(true);
  engine::Handle<engine::SceneObject> first(piece());
  pickUp(*first);
  // Four seconds, twice the settling time, so the fork's presence is what prevents the delivery.
  settle(first, 200);
  EXPECT_EQ(GameManager::Instance->collectedCargo(), 0);
  EXPECT_TRUE(first) << "not scheduled while the fork is in";
}

TEST_F(CargoLevelTest, BackingOutAgainRestartsTheSettlingTime) {
  load(true);
  engine::Handle<engine::SceneObject> first(piece());
  pickUp(*first);
  dropAndBackOut(*first);
  settle(first, 50);  // 1 s
  // The second exit restarts the 2 s for the delivery but not the removal of the piece, so the two
  // come apart: the piece goes 2 s after the first exit, the delivery follows 2 s after the
  // second.
  detector().onTriggerEnd(forkCollider());
  settle(first, 95);  // 2.9 s after the first exit, 1.9 s after the second
  EXPECT_EQ(GameManager::Instance->collectedCargo(), 0);
  // The removal asked in the first second still stands: the earliest time asked wins.
  EXPECT_FALSE(first);
  // The handle is already empty here; the call serves to pass the remaining time, 2.1 s after the
  // second exit.
  settle(first, 10);
  EXPECT_EQ(GameManager::Instance->collectedCargo(), 1);
}

TEST_F(CargoLevelTest, AfterTheFirstDeliveryPiecesSettleWithTheForkStillIn) {
  load(true);
  engine::Handle<engine::SceneObject> first(piece());
  pickUp(*first);
  dropAndBackOut(*first);
  settle(first, 105);
  ASSERT_EQ(GameManager::Instance->collectedCargo(), 1);
  // The first piece is gone, so this finds the one created by the delivery.
  engine::Handle<engine::SceneObject> second(piece());
  pickupOf(*second).onTriggerBegin(forkCollider());
  EXPECT_TRUE(zone().ownActive()) << "count was cleared, so the zone shows again";
  // The same wait delivered nothing for the first piece with the fork in; one exit earlier in the
  // level is enough for the later pieces.
  settle(second, 105);  // no exit of the fork this time
  EXPECT_EQ(GameManager::Instance->collectedCargo(), 2);
}

TEST_F(CargoLevelTest, RestartInTheMiddleOfACarryStartsTheCountAfresh) {
  load(true);
  pickupOf(piece()).onTriggerBegin(forkCollider());
  ASSERT_EQ(StartTimerDown::count(), 1);
  GameManager::Instance->Restart();
  // The checks follow one frame after the restart. The pieces and the zone are looked up again
  // afterwards, since those of the old level must not be used.
  world.step(0.02f);
  // The count is static and outlives the level's objects. Left at 1, it would make the next
  // contact a second touch, which doesn't show the zone.
  EXPECT_EQ(StartTimerDown::count(), 0);
  EXPECT_FALSE(zone().ownActive());
  pickupOf(piece()).onTriggerBegin(forkCollider());
  EXPECT_TRUE(zone().ownActive()) << "the first contact of the new level shows the zone";
}

TEST_F(CargoLevelTest, UntimedModeHasNoCountdownAndNoEnd) {
  load(false);
  EXPECT_FALSE(named("Timer").ownActive());
  EXPECT_TRUE(TimerScript::Instance) << "published before it hid itself";
  engine::Handle<engine::SceneObject> first(piece());
  pickUp(*first);
  EXPECT_FALSE(TimerScript::Instance->TimedMode);
  dropAndBackOut(*first);
  settle(first, 105);
  EXPECT_EQ(GameManager::Instance->collectedCargo(), 1);
  EXPECT_EQ(TimerScript::Instance->TimerValue, 60.0f) << "no bonus";
  // A hundred seconds would run out the 60 on the timer if it were counting, so an inactive
  // game-over object and a time scale of 1 show that it never ended the game.
  for (int i = 0; i < 100; ++i) world.step(1.0f);
  EXPECT_FALSE(named("GameOver").ownActive());
  EXPECT_EQ(world.time().timeScale, 1.0f);
}

}  // namespace
}  // namespace core_test
