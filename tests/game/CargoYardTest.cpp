// The cargo level as a new player meets it, loaded from scenes/: the step line names the colour the
// empty zone shows, the zone's marker shows in the chase view clear of the controls, a view the
// player reaches with the View button shows the forks and what they carry over the cab, and the
// yard's walls keep a truck driven at them on the drawn yard.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "app/types/GameTypes.h"
#include "core/SpawnCargoRandom.h"
#include "core/targetChangeColor.h"
#include "game/GameSceneTest.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/kit/CameraSwitcher.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/PlayArea.h"
#include "platform/kit/SteerDial.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);
const glm::vec2 screen{1280.0f, 720.0f};

// The plain colour name nearest to a colour, as a player would call it.
std::string colourName(const glm::vec4& colour) {
  const std::pair<const char*, glm::vec3> names[] = {
      {"red", {1, 0, 0}},      {"green", {0, 1, 0}}, {"blue", {0, 0, 1}},  {"yellow", {1, 1, 0}},
      {"orange", {1, 0.5, 0}}, {"white", {1, 1, 1}}, {"black", {0, 0, 0}}, {"grey", {0.5, 0.5, 0.5}},
  };
  const char* nearest = "";
  float best = std::numeric_limits<float>::max();
  for (const auto& [name, value] : names) {
    const float d = glm::distance(glm::vec3(colour), value);
    if (d < best) best = d, nearest = name;
  }
  return nearest;
}

class CargoYard : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(world.loadSceneNow("Cargo Level")) << world.log().tail().back();
    step(30);
    truck = world.findTagged("Player");
    ASSERT_NE(truck, nullptr);
    ASSERT_NE(targetChangeColor::Instance.get(), nullptr);
    zone = &targetChangeColor::Instance->object();
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      world.time().realTime += 0.02;
      world.step(0.02f);
    }
  }
  void placeTruck(const glm::vec3& at, float heading) {
    truck->transform().setPose(at, engine::angleAxis(heading, {0, 1, 0}));
    auto* body = truck->component<physics::RigidBody>();
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
  }
  // The fork platform slides in under the waiting piece, as the player's does: the zone shows.
  void pickUp() {
    engine::SceneObject* piece = world.findTagged("Cargo");
    ASSERT_NE(piece, nullptr);
    world.find("Truck/Fork")
        ->transform()
        .setPose(piece->transform().position() + glm::vec3(0, 0.06f, 0), piece->transform().rotation());
    step(1);
    ASSERT_TRUE(zone->effectiveActive());
  }
  std::string stepLine() const { return world.find("Canvas/Goal Line")->component<ui::Text>()->text; }
  // Where the shown camera puts a world point on the screen (pixels from the bottom-left), or
  // nothing when it lies outside the picture.
  std::optional<glm::vec2> onScreen(render::Camera& camera, const glm::vec3& point) {
    const glm::vec4 clip = camera.projectionMatrix() * camera.viewMatrix() * glm::vec4(point, 1.0f);
    if (clip.w <= 0.0f) return std::nullopt;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    if (std::abs(ndc.x) > 0.97f || std::abs(ndc.y) > 0.97f) return std::nullopt;
    return glm::vec2((ndc.x + 1.0f) * 0.5f * screen.x, (ndc.y + 1.0f) * 0.5f * screen.y);
  }
  // The control drawn over a screen point, if any.
  std::string controlOver(const glm::vec2& pixel) {
    for (const auto& object : world.objects()) {
      if (!object->isAlive() || !object->effectiveActive()) continue;
      std::vector<ui::PixelRect> rects;
      if (auto* c = object->component<ui::Image>(); c && c->isLive())
        rects.push_back(c->rect.pixelRect(screen));
      if (auto* c = object->component<ui::Button>(); c && c->isLive())
        rects.push_back(c->rect.pixelRect(screen));
      if (auto* c = object->component<ui::Toggle>(); c && c->isLive())
        rects.push_back(c->rect.pixelRect(screen));
      if (auto* c = object->component<kit::SteerDial>(); c && c->isLive())
        rects.push_back(c->rect.pixelRect(screen));
      if (auto* c = object->component<ui::Text>(); c && c->isLive() && !c->text.empty())
        rects.push_back(c->rect.pixelRect(screen));
      for (const ui::PixelRect& rect : rects)
        if (rect.contains(pixel)) return object->name();
    }
    return "";
  }
  // Whether the truck's own boxes (its cab, its chassis) stand between the camera and a point.
  std::string truckPartBetween(const render::Camera& camera, const glm::vec3& point) {
    const engine::Transform& t = truck->transform();
    const glm::quat toLocal = glm::inverse(t.rotation());
    const glm::vec3 from = toLocal * (camera.transform().position() - t.position());
    const glm::vec3 to = toLocal * (point - t.position());
    for (const physics::BoxCollider* box : truck->components<physics::BoxCollider>()) {
      const glm::vec3 low = box->center() - box->size() * 0.5f, high = box->center() + box->size() * 0.5f;
      float enter = 0.0f, leave = 0.98f;  // the segment short of the point itself
      for (int axis = 0; axis < 3; ++axis) {
        const float d = to[axis] - from[axis];
        if (std::abs(d) < 1e-6f) {
          if (from[axis] < low[axis] || from[axis] > high[axis]) enter = 2.0f;
          continue;
        }
        float a = (low[axis] - from[axis]) / d, b = (high[axis] - from[axis]) / d;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
      }
      if (enter <= leave) return "body";
    }
    return "";
  }
  // What keeps the player from seeing a point in the shown camera's picture; empty when nothing does.
  std::string whatHides(const glm::vec3& point) {
    render::Camera& camera = shownCamera();
    const std::optional<glm::vec2> pixel = onScreen(camera, point);
    if (!pixel) return "it is out of the picture";
    if (std::string control = controlOver(*pixel); !control.empty()) return "it is under " + control;
    if (std::string part = truckPartBetween(camera, point); !part.empty())
      return "behind the truck's " + part;
    return "";
  }

  engine::SceneObject* truck = nullptr;
  engine::SceneObject* zone = nullptr;
};

TEST_F(CargoYard, TheStepLineNamesTheColourTheEmptyZoneShows) {
  EXPECT_FALSE(stepLine().empty()) << "the player is told what to do first";
  pickUp();
  const std::string shown = colourName(targetChangeColor::Instance->color());
  const std::string line = stepLine();
  EXPECT_NE(line.find(shown + " zone"), std::string::npos)
      << "the zone shows " << shown << "; the line: " << line;
  for (const char* other : {"red", "green", "yellow", "orange", "white", "black", "grey", "blue"})
    if (other != shown) {
      EXPECT_EQ(line.find(std::string(other) + " zone"), std::string::npos) << line;
    }
}

TEST_F(CargoYard, TheZonesMarkerShowsInTheChaseViewClearOfTheControls) {
  auto* spawner = world.findFirst<SpawnCargoRandom>();
  ASSERT_NE(spawner, nullptr);
  engine::SceneObject* piece = world.findTagged("Cargo");
  ASSERT_NE(piece, nullptr);
  piece->transform().setPosition({-38, 0.02f, -20});  // out of the way, in a corner
  pickUp();
  engine::Transform* marker = zone->transform().find("Marker/Head");
  ASSERT_NE(marker, nullptr);
  // From the start and from beside each spawn point, the truck turned to the zone as the arrow
  // tells the player, the zone at each other spawn point in turn.
  std::vector<glm::vec3> places{{0, 0.55f, 0}};
  for (const auto& point : spawner->spawnPoints) {
    const glm::vec3 p = point->position();
    places.push_back({p.x * 0.7f, 0.55f, p.z * 0.7f});
  }
  for (const auto& point : spawner->spawnPoints) {
    zone->transform().setPosition(point->position());
    for (const glm::vec3& from : places) {
      const glm::vec3 toZone = point->position() - from;
      if (glm::length(glm::vec2(toZone.x, toZone.z)) < 8.0f) continue;
      placeTruck(from, glm::degrees(std::atan2(toZone.x, toZone.z)));
      step(60);
      EXPECT_EQ(whatHides(marker->position()), "") << "the marker over the zone at " << point->object().name()
                                                   << ", seen from (" << from.x << ", " << from.z << ")";
    }
  }
}

TEST_F(CargoYard, TheViewButtonLeadsToAViewOfTheForksAndTheCargoOnThem) {
  engine::SceneObject* piece = world.findTagged("Cargo");
  ASSERT_NE(piece, nullptr);
  piece->transform().setPosition({-38, 0.02f, -20});
  placeTruck({0, 0.55f, 0}, 0.0f);
  step(30);
  engine::SceneObject* fork = world.find("Truck/Fork");
  ASSERT_NE(fork, nullptr);
  ui::Button* view = world.find("Canvas/CameraButton")->component<ui::Button>();
  ASSERT_NE(view, nullptr);
  // The chase camera looks past the cab; the fork view is the first press away.
  view->click();
  step(10);
  for (float side : {-0.4f, 0.4f})
    for (float along : {0.1f, 0.75f, 1.45f})
      EXPECT_EQ(whatHides(fork->transform().toWorld({side, 0.08f, along})), "")
          << "the tine at " << side << ", " << along << " m along it";
  // Lifted, with the piece on the tines: its top shows.
  auto* platform = fork->component<kit::ForkPlatform>();
  platform->raise(true);
  step(50);
  platform->raise(false);
  piece->transform().setPose(fork->transform().toWorld({0, 0.08f - 0.24f, 0.75f}),
                             truck->transform().rotation());
  step(50);
  ASSERT_GT(piece->transform().position().y, 0.5f) << "the piece stays on the tines";
  EXPECT_EQ(whatHides(piece->transform().toWorld({0, 1.2f, 0})), "") << "the piece carried";
}

TEST_F(CargoYard, TheWallsKeepATruckDrivenAtThemOnTheYard) {
  engine::SceneObject* piece = world.findTagged("Cargo");
  ASSERT_NE(piece, nullptr);
  piece->transform().setPosition({-38, 0.02f, -20});
  auto* area = world.findFirst<kit::PlayArea>();
  ASSERT_NE(area, nullptr);
  engine::SceneObject* yard = world.find("Yard");
  ASSERT_NE(yard, nullptr);
  const glm::vec3 yardSize = yard->component<physics::BoxCollider>()->size();
  const glm::vec3 yardCentre = yard->transform().position();
  ui::Button* gas = world.find("Canvas/Gas")->component<ui::Button>();
  for (float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
    placeTruck({0, 0.55f, 10}, heading);
    step(10);
    gas->press();
    step(400);
    gas->release();
    step(100);
    const glm::vec3 at = truck->transform().position();
    EXPECT_LT(std::abs(at.x - yardCentre.x), yardSize.x * 0.5f) << "heading " << heading;
    EXPECT_LT(std::abs(at.z - yardCentre.z), yardSize.z * 0.5f) << "heading " << heading;
    EXPECT_LT(at.y, 2.0f) << "heading " << heading;
  }
  EXPECT_EQ(area->putBacks(), 0) << "the walls, not the put-back, held the truck";
}

}  // namespace
