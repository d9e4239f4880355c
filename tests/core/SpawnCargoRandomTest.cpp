// Placing cargo pieces and the target zone at random spawn points.

#include <gtest/gtest.h>

#include "core/CargoLevelFixture.h"

namespace core_test {
namespace {

// Checks where cargo and the target zone land when spawn points are drawn at random, and what
// happens when the lists are short or empty. Tests load the fixture's level, whose start has
// already placed one piece and hidden the zone, then mostly call the spawner directly and find the
// chosen points through the indexes it reports. The two indexes are linked: a cargo draw that hits
// the zone's point is repeated once. Rotations are compared without regard to sign, since a
// quaternion and its negative are the same turn.
bool samePlace(const engine::Transform& a, const engine::Transform& b) {
  return glm::all(glm::equal(a.position(), b.position())) &&
         std::abs(glm::dot(a.rotation(), b.rotation())) > 0.9999f;
}

TEST_F(CargoLevelTest, LevelStartPlacesOnePieceAtItsSpawnPointAndHidesTheZone) {
  load(true);
  SpawnCargoRandom& spawner = *SpawnCargoRandom::Instance;
  engine::SceneObject& first = piece();
  const auto& point = *spawner.spawnPoints[static_cast<std::size_t>(spawner.cargoSpawnPoint())];
  EXPECT_TRUE(samePlace(first.transform(), point)) << "at the point's position and rotation";
  EXPECT_FALSE(zone().ownActive());
  EXPECT_EQ(StartTimerDown::count(), 0);
}

TEST_F(CargoLevelTest, ZoneShowsAtASpawnPointKeepingItsRotation) {
  load(true);
  // The fixture turns its three points by 0, 30 and 60 degrees, so 45 matches none of them and a
  // rotation copied from a point would be noticed.
  zone().transform().setAngles({0, 45, 0});
  const glm::quat turned = zone().transform().rotation();
  SpawnCargoRandom::Instance->spawnFinish();
  SpawnCargoRandom& spawner = *SpawnCargoRandom::Instance;
  EXPECT_TRUE(zone().ownActive());
  EXPECT_EQ(zone().transform().position(),
            spawner.spawnPoints[static_cast<std::size_t>(spawner.finishSpawnPoint())]->position());
  EXPECT_GT(std::abs(glm::dot(zone().transform().rotation(), turned)), 0.9999f);
}

TEST_F(CargoLevelTest, CargoAvoidsTheZonesPointUnlessTheSecondDrawRepeatsIt) {
  LevelSetup two;
  two.spawnPoints = 2;
  load(true, two);
  SpawnCargoRandom& spawner = *SpawnCargoRandom::Instance;
  ASSERT_EQ(spawner.finishSpawnPoint(), 0) << "the zone has not moved yet";
  // Away from point 0 unless both draws give 0: three times in four.
  int away = 0;
  const int tries = 400;
  for (int i = 0; i < tries; ++i) {
    spawner.spawnCargo();
    away += spawner.cargoSpawnPoint() == 1;
  }
  // Both draws give 0 in 1/2 * 1/2 of the calls, so about 300 of 400 should be away; the limits
  // are 272 and 328. A single draw would give about 200, and drawing until the point differs would
  // give 400.
  EXPECT_GT(away, tries * 68 / 100);
  EXPECT_LT(away, tries * 82 / 100);
  EXPECT_EQ(static_cast<int>(pieces().size()), tries + 1) << "every call places a piece";
}

TEST_F(CargoLevelTest, WithOneSpawnPointCargoAndZoneShareIt) {
  LevelSetup one;
  one.spawnPoints = 1;
  load(true, one);
  SpawnCargoRandom& spawner = *SpawnCargoRandom::Instance;
  const glm::vec3 only = spawner.spawnPoints.front()->position();
  for (int round = 0; round < 3; ++round) {
    engine::SceneObject& cargo = piece();
    EXPECT_EQ(cargo.transform().position(), only);
    pickUp(cargo);
    EXPECT_EQ(zone().transform().position(), only);
    // The piece is removed by hand before CargoHere brings the next one, because piece() expects
    // exactly one at the top of the next round.
    world.destroy(cargo);
    detector().CargoHere();
    world.step(0.02f);
  }
}

TEST_F(CargoLevelTest, EmptyListsPlaceNothingAndAMissingZoneIsReported) {
  load(true);
  SpawnCargoRandom& spawner = *SpawnCargoRandom::Instance;
  // These are copies, so the spawner's lists can be emptied and the points put back later; a
  // reference would be emptied along with the list.
  auto points = spawner.spawnPoints;
  auto prefabs = spawner.cargoPrefabs;

  spawner.spawnPoints.clear();
  spawner.spawnCargo();
  const glm::vec3 zoneAt = zone().transform().position();
  spawner.spawnFinish();
  EXPECT_TRUE(zone().ownActive()) << "shown where it stands";
  EXPECT_EQ(zone().transform().position(), zoneAt);

  spawner.spawnPoints = points;
  spawner.cargoPrefabs.clear();
  spawner.spawnCargo();
  EXPECT_EQ(pieces().size(), 1u) << "only the first piece";

  const std::size_t mark = world.log().count();
  spawner.finishPrefabs.reset();
  spawner.spawnFinish();
  EXPECT_EQ(world.log().since(mark), std::vector<std::string>{"Please insert prefab 'targetForCargo'"});
}

}  // namespace
}  // namespace core_test
