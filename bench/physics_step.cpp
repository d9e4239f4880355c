// Cost of one physics step of a working yard: the truck (6 wheels) pulling a coupled trailer (4 wheels)
// in a circle, 10 crates, 5 trigger volumes and a moving platform carrying a crate, on a ground plane.
//   ourLayerStep: one frame of 0.02 s through the engine and our physics layer: the fixed-step
//     callbacks (drive command, kinematic moves), placements taken over and written back, wheel
//     contacts and slip, trigger contacts and their events.
//   bareBulletStep: the same bodies as a bare Bullet world, stepped directly (Bullet's own vehicle and
//     ray caster, no trigger scan, no placements).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include "platform/engine/World.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/TruckTemplate.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr float step = 0.02f;
constexpr int warmUpSteps = 150;
const glm::vec3 truckStart{0.0f, 0.55f, 0.0f};
const glm::vec3 platformStart{8.0f, 0.2f, 0.0f};

glm::vec3 cratePosition(int i) {
  return {-4.0f + 0.8f * static_cast<float>(i % 5), 0.3f + 0.6f * static_cast<float>(i / 5), 16.0f};
}
glm::vec3 zonePosition(int i) {
  return {-6.0f + 3.0f * static_cast<float>(i), 1.0f, 16.0f};
}
// The platform shuttles 2 m either way along x.
float platformOffset(long long stepIndex) {
  long long phase = stepIndex % 200;
  return 0.02f * static_cast<float>(phase < 100 ? phase : 200 - phase);
}

class Shuttle : public engine::Component {
 public:
  void onPhysicsStep() override {
    long long index = static_cast<long long>(world().time().physicsTime / step + 0.5);
    getComponent<engine::RigidBody>()->movePosition(platformStart + glm::vec3(platformOffset(index), 0, 0));
  }
};

void ourLayerStep(benchmark::State& state) {
  engine::World world;
  engine::PhysicsWorld& physics = world.install(std::make_unique<engine::PhysicsWorld>());
  world.createObject("ground").addComponent<engine::PlaneCollider>();
  engine::SceneObject& truck =
      world.copyOf(engine::buildTruckTemplate(world), truckStart, glm::quat(1, 0, 0, 0));
  engine::SceneObject& trailer = world.copyOf(engine::buildTrailerTemplate(world),
                                              engine::trailerPositionBehind(truck), glm::quat(1, 0, 0, 0));
  engine::coupleTrailer(trailer, truck);
  for (int i = 0; i < 10; ++i) {
    engine::SceneObject& crate = world.createObject("crate");
    crate.transform().setPosition(i == 9 ? platformStart + glm::vec3(0, 0.5f, 0) : cratePosition(i));
    crate.addComponent<engine::RigidBody>().setMass(40.0f);
    crate.addComponent<engine::BoxCollider>().setSize({0.6f, 0.6f, 0.6f});
  }
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject& zone = world.createObject("zone");
    zone.transform().setPosition(zonePosition(i));
    auto& volume = zone.addComponent<engine::BoxCollider>();
    volume.setSize({2.5f, 2.0f, 2.5f});
    volume.setTrigger(true);
  }
  engine::SceneObject& platform = world.createObject("platform");
  platform.transform().setPosition(platformStart);
  platform.addComponent<engine::RigidBody>().setKinematic(true);
  platform.addComponent<engine::BoxCollider>().setSize({3.0f, 0.4f, 3.0f});
  platform.addComponent<Shuttle>();
  truck.getComponent<engine::VehicleDrive>()->drive(0.4f, 0.6f, false);
  for (int i = 0; i < warmUpSteps; ++i) world.step(step);
  for (auto _ : state) {
    world.step(step);
    benchmark::ClobberMemory();
  }
  state.counters["steps"] = static_cast<double>(physics.stepCount());
}

// --- The same yard in bare Bullet ------------------------------------------------------------------

btVector3 bt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}

struct BareVehicle {
  std::unique_ptr<btCompoundShape> shape;
  std::vector<std::unique_ptr<btBoxShape>> boxes;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
};

class BareYard {
 public:
  BareYard() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    configuration_.setPlaneConvexMultipointIterations();
    world_.setGravity(btVector3(0, -9.81f, 0));
    addFixed(std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f), btVector3(0, 0, 0), false);
    engine::TruckLayout truckLayout;
    engine::TrailerLayout trailerLayout;
    std::vector<engine::BoxPlacement> truckBoxes = truckLayout.body;
    for (engine::BoxPlacement box : truckLayout.fork) {
      box.center += truckLayout.forkPosition;
      truckBoxes.push_back(box);
    }
    addVehicle(truck_, truckBoxes, truckLayout.mass, truckLayout.centerOfMass, truckStart, truckLayout.wheels,
               truckLayout.wheelRadius, truckLayout.suspensionDistance);
    glm::vec3 trailerStart = truckStart + truckLayout.hitch - trailerLayout.hitch;
    addVehicle(trailer_, trailerLayout.body, trailerLayout.mass, trailerLayout.centerOfMass, trailerStart,
               trailerLayout.wheels, trailerLayout.wheelRadius, trailerLayout.suspensionDistance);
    hitch_ = std::make_unique<btPoint2PointConstraint>(*trailer_.body, *truck_.body,
                                                       bt(trailerLayout.hitch - trailerLayout.centerOfMass),
                                                       bt(truckLayout.hitch - truckLayout.centerOfMass));
    world_.addConstraint(hitch_.get(), true);
    crateShape_ = std::make_unique<btBoxShape>(btVector3(0.3f, 0.3f, 0.3f));
    for (int i = 0; i < 10; ++i) {
      btVector3 at = bt(i == 9 ? platformStart + glm::vec3(0, 0.5f, 0) : cratePosition(i));
      btVector3 inertia;
      crateShape_->calculateLocalInertia(40.0f, inertia);
      auto body = std::make_unique<btRigidBody>(40.0f, nullptr, crateShape_.get(), inertia);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
      body->setFriction(0.8f);
      world_.addRigidBody(body.get(), 1, 1 | 2 | 4 | 16);
      crates_.push_back(std::move(body));
    }
    zoneShape_ = std::make_unique<btBoxShape>(btVector3(1.25f, 1.0f, 1.25f));
    for (int i = 0; i < 5; ++i) addFixed(nullptr, bt(zonePosition(i)), true);
    platformShape_ = std::make_unique<btBoxShape>(btVector3(1.5f, 0.2f, 1.5f));
    platform_ = std::make_unique<btRigidBody>(0.0f, nullptr, platformShape_.get());
    platform_->setCollisionFlags(platform_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    platform_->setActivationState(DISABLE_DEACTIVATION);
    platform_->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(platformStart)));
    world_.addRigidBody(platform_.get(), 4, 1 | 16);
    for (int i = 0; i < 6; ++i) {
      const engine::WheelPlacement& w = truckLayout.wheels[static_cast<std::size_t>(i)];
      truck_.vehicle->setSteeringValue(w.steered ? glm::radians(0.6f * 32.0f) : 0.0f, i);
      truck_.vehicle->applyEngineForce(w.driven ? 0.4f * 3000.0f / truckLayout.wheelRadius : 0.0f, i);
    }
  }
  ~BareYard() {
    world_.removeConstraint(hitch_.get());
    for (BareVehicle* v : {&truck_, &trailer_}) {
      world_.removeAction(v->vehicle.get());
      world_.removeRigidBody(v->body.get());
    }
    for (auto& crate : crates_) world_.removeRigidBody(crate.get());
    world_.removeRigidBody(platform_.get());
    for (auto& object : fixed_) world_.removeCollisionObject(object.get());
  }

  void stepOnce() {
    ++steps_;
    platform_->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                             bt(platformStart + glm::vec3(platformOffset(steps_), 0, 0))));
    world_.stepSimulation(step, 0, step);
  }

 private:
  void addFixed(std::unique_ptr<btCollisionShape> shape, const btVector3& at, bool trigger) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape ? shape.get() : zoneShape_.get());
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    world_.addCollisionObject(object.get(), trigger ? 16 : 2, trigger ? 1 | 4 : 1);
    fixed_.push_back(std::move(object));
    if (shape) fixedShapes_.push_back(std::move(shape));
  }
  void addVehicle(BareVehicle& v, const std::vector<engine::BoxPlacement>& boxes, float mass,
                  const glm::vec3& centerOfMass, const glm::vec3& at,
                  const std::vector<engine::WheelPlacement>& wheels, float radius, float suspension) {
    v.shape = std::make_unique<btCompoundShape>();
    for (const engine::BoxPlacement& box : boxes) {
      v.boxes.push_back(std::make_unique<btBoxShape>(bt(box.size * 0.5f)));
      v.shape->addChildShape(btTransform(btQuaternion::getIdentity(), bt(box.center - centerOfMass)),
                             v.boxes.back().get());
    }
    btVector3 inertia;
    v.shape->calculateLocalInertia(mass, inertia);
    v.body = std::make_unique<btRigidBody>(mass, nullptr, v.shape.get(), inertia);
    v.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(at + centerOfMass)));
    v.body->setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(v.body.get(), 1, 1 | 2 | 4 | 16);
    v.raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world_);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_maxSuspensionForce = 1e6f;
    v.vehicle = std::make_unique<btRaycastVehicle>(tuning, v.body.get(), v.raycaster.get());
    v.vehicle->setCoordinateSystem(0, 1, 2);
    for (const engine::WheelPlacement& w : wheels) {
      v.vehicle->addWheel(bt(w.position - centerOfMass) + btVector3(0, suspension, 0), btVector3(0, -1, 0),
                          btVector3(-1, 0, 0), suspension, radius, tuning, w.steered);
    }
    world_.addAction(v.vehicle.get());
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  BareVehicle truck_;
  BareVehicle trailer_;
  std::unique_ptr<btPoint2PointConstraint> hitch_;
  std::unique_ptr<btBoxShape> crateShape_;
  std::unique_ptr<btBoxShape> zoneShape_;
  std::unique_ptr<btBoxShape> platformShape_;
  std::vector<std::unique_ptr<btRigidBody>> crates_;
  std::unique_ptr<btRigidBody> platform_;
  std::vector<std::unique_ptr<btCollisionObject>> fixed_;
  std::vector<std::unique_ptr<btCollisionShape>> fixedShapes_;
  long long steps_ = 0;
};

void bareBulletStep(benchmark::State& state) {
  BareYard yard;
  for (int i = 0; i < warmUpSteps; ++i) yard.stepOnce();
  for (auto _ : state) {
    yard.stepOnce();
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(bareBulletStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(ourLayerStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
