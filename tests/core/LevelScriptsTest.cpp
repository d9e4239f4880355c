// The small level scripts: the drop-off counter, the held car, the parking and modification
// volumes, the timer panel, the money total and the mission's start positions.

#include <gtest/gtest.h>

#include <limits>

#include "core/Vocabulary.h"
#include "core/dur.h"
#include "core/gorevler.h"
#include "core/kargosistem.h"
#include "core/modifiye.h"
#include "core/parasistemi.h"
#include "core/parket.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

using engine::SceneObject;

// Contacts are made by calling a handler with a collider from tagged(), so no physics runs and
// each contact happens exactly where the test puts it. Only the several-parts test installs a
// physics world.
class LevelScriptsTest : public ::testing::Test {
 protected:
  engine::World world;

  SceneObject& hidden(const char* name) {
    SceneObject& object = world.createObject(name);
    object.setActive(false);
    return object;
  }
  // A collider on a new object with `tag`.
  engine::Collider& tagged(std::string_view tag, const char* name = "Other") {
    SceneObject& object = world.createObject(name);
    object.setTag(std::string(tag));
    return object.add<engine::Collider>();
  }
};

TEST_F(LevelScriptsTest, DropOffCountsEachPieceAndFinishesAtItsTarget) {
  // A count left from earlier play. It must be gone after the first step, or the first piece would
  // be number 10.
  world.prefs().setInt(Keys::sayi, 9);
  SceneObject& done = hidden("Done");
  auto& dropOff = world.createObject("DropOff").add<kargosistem>();
  dropOff.kargosayisi = 3;
  dropOff.finish = done;
  world.step(0.02f);
  ASSERT_FALSE(world.prefs().hasKey(Keys::sayi)) << "cleared when it starts";

  // Marked after the start step, so the comparison below covers only what the contacts log.
  const std::size_t mark = world.log().count();
  // The player's collider is not cargo: it adds no log line, and the first piece still gets number
  // 1.
  dropOff.onTriggerBegin(tagged(Tags::player));
  // Both kinds of cargo feed one count. With a target of 3, the third piece finishes the level and
  // the fourth does so again, so the finish line is logged twice.
  const char* tags[] = {"kargo", "kargo2", "kargo", "kargo2"};
  std::vector<engine::Handle<SceneObject>> dropped;
  for (const char* tag : tags) {
    engine::Collider& piece = tagged(tag, "Piece");
    // Handles let the test see the pieces go: each is switched off during the contact and
    // destroyed by the end of the next step, when its handle turns false.
    dropped.emplace_back(piece.object());
    dropOff.onTriggerBegin(piece);
    EXPECT_FALSE(piece.object().ownActive()) << "gone from play at once";
    if (dropped.size() == 2) {
      EXPECT_FALSE(done.ownActive());
    }
  }
  EXPECT_EQ(world.log().since(mark),
            (std::vector<std::string>{"Kargo Bırakıldı1", "Kargo Bırakıldı2", "Kargo Bırakıldı3",
                                      "Level Tamamlandı", "Kargo Bırakıldı4", "Level Tamamlandı"}));
  EXPECT_TRUE(done.ownActive());
  EXPECT_EQ(world.prefs().getInt(Keys::sayi), 4);
  // Nothing is left unsaved after the last contact, so the count is already written out without a
  // separate save.
  EXPECT_FALSE(world.prefs().hasUnsavedChanges());
  world.step(0.02f);
  for (const auto& piece : dropped) EXPECT_FALSE(piece) << "destroyed";

  // sil leaves the count held by the object alone. It stays at 4 until the next frame reads the
  // store again and finds 0.
  dropOff.sil();
  EXPECT_EQ(dropOff.count(), 4);
  world.step(0.02f);
  EXPECT_EQ(dropOff.count(), 0) << "the next frame reads 0";
}

// Through a real trigger volume: a piece whose two colliders come in together counts once.
TEST_F(LevelScriptsTest, DropOffCountsAPieceOfSeveralPartsOnce) {
  world.install(std::make_unique<physics::PhysicsWorld>());
  SceneObject& volume = world.createObject("DropOff");
  auto& area = volume.add<physics::BoxCollider>();
  area.setTrigger(true);
  // The volume reaches 3 units from its centre along x, so the parcel waiting at x = 20 is well
  // outside and the one moved to the origin is inside.
  area.setSize({6, 2, 6});
  auto& dropOff = volume.add<kargosistem>();
  dropOff.kargosayisi = 3;
  SceneObject& piece = world.createObject("Parcel");
  piece.setTag(std::string(Tags::kargo2));
  piece.transform().setPosition({20, 0, 0});
  // Kinematic, so the parcel stays where the test puts it and gravity does not move it.
  piece.add<physics::RigidBody>().setKinematic(true);
  piece.add<physics::BoxCollider>();
  piece.add<physics::BoxCollider>().setCenter({0.3f, 0, 0});
  // This step runs the drop-off's start, which clears the stored count, while the parcel is still
  // outside. The entry that follows is then counted from 0.
  world.step(0.02f);
  piece.transform().setPosition({0, 0, 0});
  const std::size_t mark = world.log().count();
  // Several steps leave time for a second entry to show up if the other collider were counted as
  // well.
  for (int i = 0; i < 3; ++i) world.step(0.02f);
  EXPECT_EQ(world.log().since(mark), std::vector<std::string>{"Kargo Bırakıldı1"});
  EXPECT_EQ(world.prefs().getInt(Keys::sayi), 1);
}

TEST_F(LevelScriptsTest, HeldCarIsReleasedByTheFirstParkingContact) {
  SceneObject& car = world.createObject("Car");
  auto& controller = car.add<carphysics::CarPhysics>();
  SceneObject& over = hidden("GameOver");
  auto& holder = world.createObject("Truck").add<dur>();
  holder.muhtardur = controller;
  holder.gameover = over;
  world.step(0.02f);
  // Held means all three together: handbrake fully on, engine running and the player's control
  // taken away.
  auto held = [&] {
    return controller.handbrakeInput == 1.0f && controller.engineRunning && !controller.playerControl;
  };
  EXPECT_TRUE(held()) << "held from the start";
  // Obstacle contacts keep a held car held, however often they come, and do not show the game-over
  // object.
  holder.onTriggerBegin(tagged(Tags::engel2));
  holder.onTriggerBegin(tagged(Tags::engel2));
  EXPECT_TRUE(held());
  EXPECT_FALSE(over.ownActive());
  // The parking contact undoes the hold in one go: the handbrake is let off and control returned,
  // the engine keeps running, and the game-over object is shown.
  holder.onTriggerBegin(tagged(Tags::parket));
  EXPECT_EQ(controller.handbrakeInput, 0.0f);
  EXPECT_TRUE(controller.engineRunning);
  EXPECT_TRUE(controller.playerControl);
  EXPECT_TRUE(over.ownActive());
  holder.onTriggerBegin(tagged(Tags::engel2));
  EXPECT_TRUE(held()) << "an obstacle volume holds it again";
}

TEST_F(LevelScriptsTest, ModificationAndParkingVolumesSwapOutTheControls) {
  world.quality().setLevel(4, true);
  world.prefs().setInt(Keys::quality, 4);
  struct Case {
    std::string_view tag;
    bool screen;
    bool skip;
    bool controls;
  };
  const Case cases[] = {{Tags::modifiye, true, false, false},
                        {Tags::parkyap, false, true, false},
                        {Tags::player, false, false, true}};
  for (const Case& c : cases) {
    // A fresh world for each row, so a panel shown by one tag cannot pass for the result of the
    // next.
    engine::World level;
    level.quality().setLevel(4, true);
    SceneObject& screen = level.createObject("Screen");
    screen.setActive(false);
    SceneObject& skip = level.createObject("Skip");
    skip.setActive(false);
    SceneObject& controls = level.createObject("Controls");
    auto& trigger = level.createObject("Truck").add<modifiye>();
    trigger.modifiyeekran = screen;
    trigger.levelatla = skip;
    trigger.kontrolpaneli = controls;
    level.step(0.02f);
    // The level was set to 4 just above, so the 0 comes from the script's own start step.
    EXPECT_EQ(level.quality().level(), 0) << "whatever was chosen before";
    SceneObject& volume = level.createObject("Volume");
    volume.setTag(std::string(c.tag));
    // The script sits on the truck and the tag on the volume, so the handler receives the volume's
    // collider.
    trigger.onTriggerBegin(volume.add<engine::Collider>());
    EXPECT_EQ(screen.ownActive(), c.screen) << c.tag;
    EXPECT_EQ(skip.ownActive(), c.skip) << c.tag;
    // The controls start visible. Both special volumes hide them, and the player row shows that
    // another tag changes none of the three objects.
    EXPECT_EQ(controls.ownActive(), c.controls) << c.tag;
  }
}

TEST_F(LevelScriptsTest, TimerPanelShowsForTheSecondKindOfCargoOnly) {
  SceneObject& panel = hidden("TimerPanel");
  auto& spot = world.createObject("Spot").add<parket>();
  spot.TimerCountMen = panel;
  const std::size_t mark = world.log().count();
  spot.onTriggerBegin(tagged(Tags::kargo));
  EXPECT_FALSE(panel.ownActive());
  spot.onTriggerBegin(tagged(Tags::kargo2));
  EXPECT_TRUE(panel.ownActive());
  // Two contacts but one log line: the first kind of cargo is ignored without a message.
  EXPECT_EQ(world.log().since(mark), std::vector<std::string>{"degidiii"});
}

TEST_F(LevelScriptsTest, MoneyTotalIsStoredAndShownThroughTheNamedInstance) {
  world.prefs().setInt(Keys::playerScore, 100);
  auto& label = world.createObject("Score").add<ui::Text>();
  auto& bank = world.createObject("Bank").add<parasistemi>();
  auto& shown = world.createObject("Display").add<parasistemi>();
  shown.scoreText = label;
  // Two instances with separate parts: the bank holds and stores the total, and the display has
  // the label and reads the total through this handle.
  shown.playerScore = bank;
  world.step(0.02f);
  EXPECT_EQ(bank.para, 100);
  bank.UpdateScore(-50);
  EXPECT_EQ(world.prefs().getInt(Keys::playerScore), 50);
  // From 100, the first change gives 50 and the second 50 - 80 = -30, which is stored as it is.
  bank.UpdateScore(-80);
  EXPECT_EQ(world.prefs().getInt(Keys::playerScore), -30) << "no lower bound";
  EXPECT_FALSE(world.prefs().hasUnsavedChanges());
  // UpdateScore only stores the total; the label follows when the display runs its next frame.
  world.step(0.02f);
  EXPECT_EQ(label.text, "-30");

  // Five below the largest int, so adding 10 would pass it by 5. The sum has to be limited before
  // it overflows, as signed overflow is undefined.
  bank.para = std::numeric_limits<int>::max() - 5;
  bank.UpdateScore(10);
  EXPECT_EQ(bank.para, std::numeric_limits<int>::max()) << "stops at the top of the range, never wraps";
}

TEST_F(LevelScriptsTest, MissionStartPlacesEveryActorAndSwapsTheRoad) {
  auto& mission = world.createObject("Mission").add<gorevler>();
  // Pointers to the handles themselves, so the loop below fills the mission's own fields and not
  // copies of them.
  engine::Handle<engine::Transform>* actors[] = {&mission.kamyon,      &mission.kamyonaı, &mission.kamyonpark,
                                                 &mission.kamyonaıdur, &mission.baslat,   &mission.dozer};
  for (auto* actor : actors) *actor = world.createObject("Actor").transform();
  SceneObject& oldRoad = world.createObject("Road0");
  SceneObject& newRoad = hidden("Road1");
  mission.yol0 = oldRoad;
  mission.yol1 = newRoad;
  mission.gorev1();
  // Destroying the old road takes effect during the step, and only then does its handle read
  // false.
  world.step(0.02f);
  EXPECT_TRUE(newRoad.ownActive());
  EXPECT_FALSE(mission.yol0) << "destroyed";
  EXPECT_EQ(mission.kamyon->position(), glm::vec3(1706.033f, 1.289999f, 2983.604f));
  EXPECT_EQ(mission.dozer->position(), glm::vec3(1711.456f, 1.549999f, 2996.055f));
  // -449.174 degrees is the same orientation as -89.174: the truck faces about -x.
  const glm::quat expected = engine::quatFromEuler({0.0f, -89.174f, 0.0f});
  // A quaternion and its negative describe the same rotation, so the sign of the dot product is
  // dropped. A magnitude near 1 means equal orientation.
  EXPECT_GT(std::abs(glm::dot(mission.kamyon->rotation(), expected)), 0.99999f);
  const glm::vec3 forward = mission.kamyonpark->forward();
  EXPECT_NEAR(forward.y, 0.0f, 1e-6f) << "a pure turn about the vertical axis";

  // Moved away first, so the second call has to place the truck again. It must do so although the
  // handle to the old road is now empty.
  mission.kamyon->setPosition({0, 0, 0});
  mission.gorev1();  // again, with the old road gone
  EXPECT_EQ(mission.kamyon->position(), glm::vec3(1706.033f, 1.289999f, 2983.604f));
}

}  // namespace
