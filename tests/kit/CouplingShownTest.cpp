// The trailer's coupling told: the label's line and colour before and after the coupling, and the
// hitch's marker shown only until then.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/kit/CouplingShown.h"
#include "platform/kit/TrailerCoupling.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"

namespace kit_test {
namespace {

// Sets up a small scene, steps it and reads back the label and marker that the status component
// writes. That component is wired to the coupling and follows its state as the world steps. The
// test never calls the coupling to join anything: the truck's arrival in the hitch's trigger
// volume sets it off, so physics must be installed and stepped.
TEST(CouplingShownTest, TellsNotCoupledThenCoupled) {
  engine::World world;
  world.install(std::make_unique<physics::PhysicsWorld>());
  engine::SceneObject& trailer = world.createObject("Trailer");
  trailer.transform().setPosition({0, 0, -6});
  trailer.add<physics::RigidBody>().setKinematic(true);
  // Six long and centred at z -6, the box spans z -9 to -3, clear of the hitch volume's -1 to 1.
  trailer.add<physics::BoxCollider>().setSize({2, 1, 6});
  engine::SceneObject& hitch = world.createObject("Coupling");
  auto& volume = hitch.add<physics::BoxCollider>();
  volume.setSize({2, 2, 2});
  volume.setTrigger(true);
  auto& coupling = hitch.add<kit::TrailerCoupling>();
  coupling.trailer = trailer;
  engine::SceneObject& line = world.createObject("Coupling Line");
  auto& label = line.add<ui::Text>();
  engine::SceneObject& marker = world.createObject("Hitch Marker");
  auto& shown = world.createObject("Status").add<kit::CouplingShown>();
  shown.coupling = coupling;
  shown.label = label;
  shown.uncoupledSign = marker;
  world.step(0.02f);
  EXPECT_EQ(label.text, "Trailer not coupled");
  EXPECT_EQ(label.color, shown.uncoupledColor);
  EXPECT_TRUE(marker.ownActive());

  engine::SceneObject& truck = world.createObject("Truck");
  truck.setTag("Player");
  truck.transform().setPosition({0, 0, 0});
  truck.add<physics::RigidBody>().setKinematic(true);
  truck.add<physics::BoxCollider>().setSize({2, 1, 2});
  // The truck's box now overlaps the trigger; a few steps let the contact be found and the
  // coupling, then the label, follow it.
  for (int i = 0; i < 3; ++i) world.step(0.02f);
  ASSERT_TRUE(coupling.coupled());
  EXPECT_EQ(label.text, "Trailer coupled");
  EXPECT_EQ(label.color, shown.coupledColor);
  EXPECT_FALSE(marker.ownActive()) << "the hitch needs no marker once coupled";
}

}  // namespace
}  // namespace kit_test
