// The target zone: colour while cargo is inside, the shared "sayi" counter, the finish object, and
// counting only until the zone's box collider is gone.

#include <gtest/gtest.h>

#include "core/CargoLevelFixture.h"
#include "core/kargosistem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace core_test {
namespace {

// The zone is hidden when the level starts, so its start step comes when it first shows.
TEST_F(CargoLevelTest, FirstShowingClearsTheStoredCount) {
  // A count left from earlier play. It survives the load, as the hidden zone has not started yet,
  // and is cleared in the first frame after spawnFinish shows the zone.
  world.prefs().setInt(Keys::sayi, 7);
  load(true);
  EXPECT_TRUE(targetChangeColor::Instance) << "published while the zone was still active";
  SpawnCargoRandom::Instance->spawnFinish();
  world.step(0.02f);
  EXPECT_FALSE(world.prefs().hasKey(Keys::sayi));
  EXPECT_EQ(targetChangeColor::Instance->count(), 0);
}

TEST_F(CargoLevelTest, EntryCountsPaintsAndRemovesTheBoxCollider) {
  LevelSetup setup;
  setup.kargosayisi = 2;
  load(true, setup);
  SpawnCargoRandom::Instance->spawnFinish();
  world.step(0.02f);
  // Another object with the zone's material keeps its colour.
  auto& other = world.createObject("Sign").add<render::Renderer>();
  // Both renderers now share one material. Painting must give the zone its own, or the sign would
  // change colour with it; the check for plain white below guards this.
  other.materials = zone().component<render::Renderer>()->materials;
  auto& colour = *targetChangeColor::Instance;
  // A handle, because the collider is destroyed: it is still reachable but disabled right after
  // the entry, and the handle reads false after the next step.
  engine::Handle<physics::BoxCollider> box(zone().component<physics::BoxCollider>());
  const std::size_t mark = world.log().count();

  // The log line carries the count before this entry, so the first piece logs 0 while 1 is stored.
  colour.onTriggerBegin(pieceCollider(piece()));
  EXPECT_EQ(world.log().since(mark), std::vector<std::string>{"girdi0"});
  EXPECT_EQ(world.prefs().getInt(Keys::sayi), 1);
  EXPECT_FALSE(world.prefs().hasUnsavedChanges()) << "saved";
  EXPECT_EQ(zone().component<render::Renderer>()->material()->color(), colour.fullColor());
  EXPECT_EQ(other.material()->color(), glm::vec4(1.0f));
  EXPECT_FALSE(box->enabled()) << "off at once";
  EXPECT_FALSE(named("LevelDone").ownActive());

  // Leaving restores the empty colour but takes nothing off the count: the next entry stores 2.
  colour.onTriggerEnd(pieceCollider(piece()));
  EXPECT_EQ(zone().component<render::Renderer>()->material()->color(), colour.emptyColor());
  world.step(0.02f);
  EXPECT_FALSE(box) << "removed at the end of the frame";

  // The handler is called directly, so the entry arrives although the box collider is gone. It is
  // the second of two, which shows the finish object.
  colour.onTriggerBegin(pieceCollider(piece()));
  EXPECT_EQ(world.prefs().getInt(Keys::sayi), 2);
  EXPECT_TRUE(named("LevelDone").ownActive()) << "kargosayisi reached";
}

TEST_F(CargoLevelTest, ZoneAndDropOffShareOneCount) {
  load(true);
  SpawnCargoRandom::Instance->spawnFinish();
  // Added before the step so that both scripts start in the same frame. A drop-off starting later
  // would clear a count the zone had already made.
  auto& dropOff = world.createObject("DropOff").add<kargosistem>();
  dropOff.kargosayisi = 10;
  world.step(0.02f);  // both start, and both clear "sayi"
  engine::SceneObject& parcel = world.createObject("Parcel");
  parcel.setTag(std::string(Tags::kargo));
  dropOff.onTriggerBegin(parcel.add<engine::Collider>());
  // The drop-off wrote 1 to the store; the zone takes it over in its next frame. Without this step
  // the zone would count on from its old value and log 0.
  world.step(0.02f);
  EXPECT_EQ(targetChangeColor::Instance->count(), 1) << "re-read every frame";
  const std::size_t mark = world.log().count();
  targetChangeColor::Instance->onTriggerBegin(pieceCollider(piece()));
  EXPECT_EQ(world.log().since(mark), std::vector<std::string>{"girdi1"});
  // The same in the other direction: the zone stored 2, and the drop-off reads it in this frame.
  world.step(0.02f);
  EXPECT_EQ(dropOff.count(), 2);
}

TEST_F(CargoLevelTest, CargoEntryWithNoPartsToPaintStillCounts) {
  load(true);
  auto& colour = *targetChangeColor::Instance;
  // The collider is removed in the loop over the painted parts, so with an empty list the entry is
  // counted and the box stays enabled.
  colour._rend.clear();
  colour.onTriggerBegin(pieceCollider(piece()));
  EXPECT_EQ(world.prefs().getInt(Keys::sayi), 1);
  EXPECT_TRUE(zone().component<physics::BoxCollider>()->enabled()) << "removed only per painted part";
}

// With real trigger volumes: once the first piece has come in, the zone hears no further entries.
TEST(TargetZonePhysics, CountsOnlyUntilItsBoxColliderIsRemoved) {
  engine::World world;
  world.install(std::make_unique<physics::PhysicsWorld>());
  engine::SceneObject& zone = world.createObject("Zone");
  auto& look = zone.add<render::Renderer>();
  look.setMaterial(std::make_shared<render::Material>("Zone"));
  auto& box = zone.add<physics::BoxCollider>();
  box.setTrigger(true);
  // The box reaches 2 units from its centre along x. The crates wait at 20 and -20, outside it,
  // and x = 0.5 further down would be inside.
  box.setSize({4, 2, 4});
  auto& colour = zone.add<targetChangeColor>();
  colour._rend.emplace_back(look);
  colour.kargosayisi = 5;
  auto crate = [&](const char* name, float x) -> engine::SceneObject& {
    engine::SceneObject& c = world.createObject(name);
    c.setTag(std::string(Tags::cargo));
    c.transform().setPosition({x, 0, 0});
    // Kinematic, so the crates move only when the test sets their position.
    c.add<physics::RigidBody>().setKinematic(true);
    c.add<physics::BoxCollider>();
    // A second part of the same piece comes in in the same physics step.
    c.add<physics::BoxCollider>().setCenter({0, 0.5f, 0});
    return c;
  };
  engine::SceneObject& first = crate("First", 20);
  engine::SceneObject& second = crate("Second", -20);
  // Runs the zone's start step with both crates outside, so clearing the stored count cannot wipe
  // a real entry.
  world.step(0.02f);

  first.transform().setPosition({0, 0, 0});
  const std::size_t mark = world.log().count();
  // The first entry removes the box. The extra steps would show a second log line if the crate's
  // other collider were heard too.
  for (int i = 0; i < 3; ++i) world.step(0.02f);
  EXPECT_EQ(world.log().since(mark), std::vector<std::string>{"girdi0"}) << "one piece, one entry";
  EXPECT_EQ(world.prefs().getInt(Keys::sayi), 1);
  EXPECT_EQ(look.material()->color(), colour.fullColor());

  // One crate leaves and the other takes its place, so a live trigger would report both an exit
  // and an entry. With the box gone, the count stays 1 and the colour stays full.
  first.transform().setPosition({20, 0, 0});
  second.transform().setPosition({0.5f, 0, 0});
  for (int i = 0; i < 3; ++i) world.step(0.02f);
  EXPECT_EQ(world.prefs().getInt(Keys::sayi), 1) << "neither counted";
  EXPECT_EQ(look.material()->color(), colour.fullColor()) << "nor coloured (no exit came either)";
}

}  // namespace
}  // namespace core_test
