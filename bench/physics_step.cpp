// Cost of one physics step of a working yard: the truck (6 wheels) pulling a coupled trailer (4 wheels)
// in a circle, 10 crates, 5 trigger volumes and a moving platform carrying a crate, on a ground plane;
// then the same yard with N more boxes (N = 100, 1,000, 10,000) off to one side, resting (asleep
// after the warm-up) or sliding without friction (awake all along).
//   ourLayerStep/N/awake: one frame of 0.02 s through the engine and our physics layer: the
//     fixed-step callbacks (drive command, kinematic moves), placements taken over and written back,
//     wheel contacts and slip, trigger contacts and their events.
//   bareBulletStep/N/awake/groundAsleep: the same bodies with the same settings as a bare Bullet
//     world, stepped directly: Bullet's own vehicle with a ray caster that lands on the ground
//     (Bullet's default one takes rigid bodies only), no trigger scan, no placements; its ground
//     awake (0: as a plain collision object is added) or asleep (1: as Bullet puts a static rigid body,
//     and as our layer puts every fixed solid collider, so that sleeping boxes on it are left alone).
//   layerOverBare/N/awake, layerOverAwakeGround/N/awake: our yard and a bare one in turn in one
//     process (see there); goals at 1,000 and 10,000 resting boxes: layerOverAwakeGround at most
//     0.55, layerOverBare at most 1.05, layerNsPerBody under 15.
// Run: build/release/bench/bench_physics_step --benchmark_filter=layerOver --benchmark_repetitions=5
//      --benchmark_report_aggregates_only=true
// Counters: contact manifolds with points and their points after the run (the two worlds match),
// and the truck's speed (it drives in both).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include "platform/engine/World.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/TruckTemplate.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace {

constexpr float step = 0.02f;
constexpr int warmUpSteps = 150;
const glm::vec3 truckStart{0.0f, 0.55f, 0.0f};
const glm::vec3 platformStart{8.0f, 0.2f, 0.0f};
constexpr float throttle = 0.4f;
constexpr float steer = 0.6f;
// What the engine's defaults and the truck kit give the bodies and wheels.
constexpr float crateMass = 40.0f;
constexpr float defaultFriction = 0.8f;
constexpr float defaultAngularDamping = 0.05f;
constexpr float vehicleAngularDamping = 0.1f;
constexpr float truckFriction = 1.0f;

glm::vec3 cratePosition(int i) {
  return {-4.0f + 0.8f * static_cast<float>(i % 5), 0.3f + 0.6f * static_cast<float>(i / 5), 16.0f};
}
glm::vec3 zonePosition(int i) {
  return {-6.0f + 3.0f * static_cast<float>(i), 1.0f, 16.0f};
}
// The extra boxes: rows of 100 beyond x = 40, well away from the truck's circle.
glm::vec3 boxPosition(int i) {
  return {40.0f + 1.5f * static_cast<float>(i % 100), 0.3f, -75.0f + 1.5f * static_cast<float>(i / 100)};
}
const glm::vec3 slidingVelocity{1.0f, 0.0f, 0.0f};
// The platform shuttles 2 m either way along x.
float platformOffset(long long stepIndex) {
  long long phase = stepIndex % 200;
  return 0.02f * static_cast<float>(phase < 100 ? phase : 200 - phase);
}

// What a world is doing, taken as the warm-up ends (the same simulated moment in both worlds).
struct Activity {
  int manifolds = 0;  // contact manifolds with at least one point
  int points = 0;
  int awakeBodies = 0;
  float truckSpeed = 0.0f;
};
Activity activityOf(btDiscreteDynamicsWorld& world, float truckSpeed) {
  Activity activity;
  btDispatcher& dispatcher = *world.getDispatcher();
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    int points = dispatcher.getManifoldByIndexInternal(m)->getNumContacts();
    activity.manifolds += points > 0 ? 1 : 0;
    activity.points += points;
  }
  for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
    const btRigidBody* body = btRigidBody::upcast(world.getCollisionObjectArray()[i]);
    if (body && !body->isStaticOrKinematicObject() && body->isActive()) ++activity.awakeBodies;
  }
  activity.truckSpeed = truckSpeed;
  return activity;
}

void report(benchmark::State& state, const Activity& activity) {
  state.counters["manifolds"] = activity.manifolds;
  state.counters["points"] = activity.points;
  state.counters["awakeBodies"] = activity.awakeBodies;
  state.counters["truckSpeed"] = activity.truckSpeed;
}

class Shuttle : public engine::Component {
 public:
  void onPhysicsStep() override {
    long long index = static_cast<long long>(world().time().physicsTime / step + 0.5);
    component<physics::RigidBody>()->movePosition(platformStart + glm::vec3(platformOffset(index), 0, 0));
  }
};

void addBox(engine::World& world, const glm::vec3& at, bool sliding) {
  engine::SceneObject& box = world.createObject("box");
  box.transform().setPosition(at);
  auto& body = box.add<physics::RigidBody>();
  body.setMass(crateMass);
  box.add<physics::BoxCollider>().setSize({0.6f, 0.6f, 0.6f});
  if (sliding) {
    body.setFriction(0.0f);
    body.setVelocity(slidingVelocity);
  }
}

// The yard through the engine and our physics layer.
class LayerYard {
 public:
  LayerYard(int boxes, bool awake) : physics_(world_.install(std::make_unique<physics::PhysicsWorld>())) {
    world_.createObject("ground").add<physics::PlaneCollider>();
    engine::SceneObject& truck =
        world_.copyOf(kit::buildTruckTemplate(world_), truckStart, glm::quat(1, 0, 0, 0));
    engine::SceneObject& trailer = world_.copyOf(kit::buildTrailerTemplate(world_),
                                                 kit::trailerPositionBehind(truck), glm::quat(1, 0, 0, 0));
    kit::coupleTrailer(trailer, truck);
    for (int i = 0; i < 10; ++i)
      addBox(world_, i == 9 ? platformStart + glm::vec3(0, 0.5f, 0) : cratePosition(i), false);
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject& zone = world_.createObject("zone");
      zone.transform().setPosition(zonePosition(i));
      auto& volume = zone.add<physics::BoxCollider>();
      volume.setSize({2.5f, 2.0f, 2.5f});
      volume.setTrigger(true);
    }
    engine::SceneObject& platform = world_.createObject("platform");
    platform.transform().setPosition(platformStart);
    platform.add<physics::RigidBody>().setKinematic(true);
    platform.add<physics::BoxCollider>().setSize({3.0f, 0.4f, 3.0f});
    platform.add<Shuttle>();
    for (int i = 0; i < boxes; ++i) addBox(world_, boxPosition(i), awake);
    drive_ = truck.component<kit::VehicleDrive>();
    drive_->drive(throttle, steer, false);
  }

  void stepOnce() { world_.step(step); }
  Activity activity() { return activityOf(physics_.scene().dynamics(), drive_->forwardSpeed()); }
  double secondsInBullet() { return physics_.scene().secondsInBullet(); }

 private:
  engine::World world_;
  physics::PhysicsWorld& physics_;
  kit::VehicleDrive* drive_ = nullptr;
};

// --- The same yard in bare Bullet ------------------------------------------------------------------

btVector3 bt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}

// Wheel rays land on anything solid but the vehicle's own bodies: the ground is a plain collision
// object, which Bullet's default caster (rigid bodies only) would pass through.
class GroundRaycaster final : public btVehicleRaycaster {
 public:
  GroundRaycaster(btDynamicsWorld& world, std::vector<const btCollisionObject*> skipped)
      : world_(world), skipped_(std::move(skipped)) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Closest final : btCollisionWorld::ClosestRayResultCallback {
      Closest(const btVector3& from, const btVector3& to,
              const std::vector<const btCollisionObject*>& skipped)
          : ClosestRayResultCallback(from, to), skipped(skipped) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object->hasContactResponse()) return false;
        if (std::find(skipped.begin(), skipped.end(), object) != skipped.end()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
      }
      const std::vector<const btCollisionObject*>& skipped;
    } closest(from, to, skipped_);
    world_.rayTest(from, to, closest);
    if (!closest.hasHit()) return nullptr;
    result.m_hitPointInWorld = closest.m_hitPointWorld;
    result.m_hitNormalInWorld = closest.m_hitNormalWorld.normalized();
    result.m_distFraction = closest.m_closestHitFraction;
    return const_cast<btCollisionObject*>(closest.m_collisionObject);
  }

 private:
  btDynamicsWorld& world_;
  std::vector<const btCollisionObject*> skipped_;
};

struct BareVehicle {
  std::unique_ptr<btCompoundShape> shape;
  std::vector<std::unique_ptr<btBoxShape>> boxes;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<GroundRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
};

class BareYard {
 public:
  // `fixedAsleep`: the ground (and anything else fixed and solid) marked asleep, as Bullet marks a
  // static rigid body it is given: pairs of it with sleeping bodies are then left alone.
  BareYard(int boxes, bool awake, bool fixedAsleep = true)
      : fixedAsleep_(fixedAsleep),
        dispatcher_(&configuration_),
        world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    configuration_.setPlaneConvexMultipointIterations();
    world_.setGravity(btVector3(0, -9.81f, 0));
    addFixed(std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f), btVector3(0, 0, 0), false);
    kit::TruckLayout truckLayout;
    kit::TrailerLayout trailerLayout;
    std::vector<kit::BoxPlacement> truckBoxes = truckLayout.body;
    for (kit::BoxPlacement box : truckLayout.fork) {
      box.center += truckLayout.forkPosition;
      truckBoxes.push_back(box);
    }
    addBody(truck_, truckBoxes, truckLayout.mass, truckLayout.centerOfMass, truckStart, truckFriction);
    glm::vec3 trailerStart = truckStart + truckLayout.hitch - trailerLayout.hitch;
    addBody(trailer_, trailerLayout.body, trailerLayout.mass, trailerLayout.centerOfMass, trailerStart,
            defaultFriction);
    std::vector<const btCollisionObject*> vehicleBodies{truck_.body.get(), trailer_.body.get()};
    addWheels(truck_, vehicleBodies, truckLayout.centerOfMass, truckLayout.wheels, truckLayout.wheelRadius,
              truckLayout.suspensionDistance);
    addWheels(trailer_, vehicleBodies, trailerLayout.centerOfMass, trailerLayout.wheels,
              trailerLayout.wheelRadius, trailerLayout.suspensionDistance);
    hitch_ = std::make_unique<btPoint2PointConstraint>(*trailer_.body, *truck_.body,
                                                       bt(trailerLayout.hitch - trailerLayout.centerOfMass),
                                                       bt(truckLayout.hitch - truckLayout.centerOfMass));
    world_.addConstraint(hitch_.get(), true);
    crateShape_ = std::make_unique<btBoxShape>(btVector3(0.3f, 0.3f, 0.3f));
    for (int i = 0; i < 10; ++i)
      addCrate(i == 9 ? platformStart + glm::vec3(0, 0.5f, 0) : cratePosition(i), false);
    zoneShape_ = std::make_unique<btBoxShape>(btVector3(1.25f, 1.0f, 1.25f));
    for (int i = 0; i < 5; ++i) addFixed(nullptr, bt(zonePosition(i)), true);
    platformShape_ = std::make_unique<btBoxShape>(btVector3(1.5f, 0.2f, 1.5f));
    platform_ = std::make_unique<btRigidBody>(0.0f, nullptr, platformShape_.get());
    platform_->setCollisionFlags(platform_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    platform_->setActivationState(DISABLE_DEACTIVATION);
    platform_->setFriction(defaultFriction);
    platform_->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(platformStart)));
    // Bullet takes a kinematic body's velocity from its last placement: without this one the first
    // step would see it come from the origin and fling the crate off.
    platform_->setInterpolationWorldTransform(platform_->getWorldTransform());
    world_.addRigidBody(platform_.get(), 4, 1 | 16);
    for (int i = 0; i < boxes; ++i) addCrate(boxPosition(i), awake);
    const kit::VehicleDrive defaultDrive;
    for (int i = 0; i < 6; ++i) {
      const kit::WheelPlacement& w = truckLayout.wheels[static_cast<std::size_t>(i)];
      truck_.vehicle->setSteeringValue(w.steered ? glm::radians(steer * defaultDrive.maxSteerAngle) : 0.0f,
                                       i);
      truck_.vehicle->applyEngineForce(
          w.driven ? throttle * defaultDrive.enginePower / truckLayout.wheelRadius : 0.0f, i);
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
  Activity activity() { return activityOf(world_, truck_.vehicle->getCurrentSpeedKmHour() / 3.6f); }

 private:
  void addFixed(std::unique_ptr<btCollisionShape> shape, const btVector3& at, bool trigger) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape ? shape.get() : zoneShape_.get());
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    if (fixedAsleep_ && !trigger) object->setActivationState(ISLAND_SLEEPING);
    object->setFriction(defaultFriction);
    world_.addCollisionObject(object.get(), trigger ? 16 : 2, trigger ? 1 | 4 : 1);
    fixed_.push_back(std::move(object));
    if (shape) fixedShapes_.push_back(std::move(shape));
  }
  void addCrate(const glm::vec3& at, bool sliding) {
    btVector3 inertia;
    crateShape_->calculateLocalInertia(crateMass, inertia);
    auto body = std::make_unique<btRigidBody>(crateMass, nullptr, crateShape_.get(), inertia);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(at)));
    body->setFriction(sliding ? 0.0f : defaultFriction);
    body->setDamping(0.0f, defaultAngularDamping);
    if (sliding) body->setLinearVelocity(bt(slidingVelocity));
    world_.addRigidBody(body.get(), 1, 1 | 2 | 4 | 16);
    crates_.push_back(std::move(body));
  }
  void addBody(BareVehicle& v, const std::vector<kit::BoxPlacement>& boxes, float mass,
               const glm::vec3& centerOfMass, const glm::vec3& at, float friction) {
    v.shape = std::make_unique<btCompoundShape>();
    for (const kit::BoxPlacement& box : boxes) {
      v.boxes.push_back(std::make_unique<btBoxShape>(bt(box.size * 0.5f)));
      v.shape->addChildShape(btTransform(btQuaternion::getIdentity(), bt(box.center - centerOfMass)),
                             v.boxes.back().get());
    }
    btVector3 inertia;
    v.shape->calculateLocalInertia(mass, inertia);
    v.body = std::make_unique<btRigidBody>(mass, nullptr, v.shape.get(), inertia);
    v.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(at + centerOfMass)));
    v.body->setActivationState(DISABLE_DEACTIVATION);
    v.body->setFriction(friction);
    v.body->setDamping(0.0f, vehicleAngularDamping);
    world_.addRigidBody(v.body.get(), 1, 1 | 2 | 4 | 16);
  }
  void addWheels(BareVehicle& v, const std::vector<const btCollisionObject*>& skipped,
                 const glm::vec3& centerOfMass, const std::vector<kit::WheelPlacement>& wheels, float radius,
                 float suspension) {
    v.raycaster = std::make_unique<GroundRaycaster>(world_, skipped);
    const physics::Wheel defaultWheel;
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = defaultWheel.suspensionStiffness();
    tuning.m_suspensionCompression = defaultWheel.suspensionDamping();
    tuning.m_suspensionDamping = defaultWheel.suspensionDamping();
    tuning.m_maxSuspensionTravelCm = suspension * 100.0f;
    tuning.m_frictionSlip = defaultWheel.friction();
    tuning.m_maxSuspensionForce = 1e6f;
    v.vehicle = std::make_unique<btRaycastVehicle>(tuning, v.body.get(), v.raycaster.get());
    v.vehicle->setCoordinateSystem(0, 1, 2);
    for (const kit::WheelPlacement& w : wheels) {
      btWheelInfo& info = v.vehicle->addWheel(bt(w.position - centerOfMass) + btVector3(0, suspension, 0),
                                              btVector3(0, -1, 0), btVector3(-1, 0, 0), suspension, radius,
                                              tuning, w.steered);
      info.m_rollInfluence = 0.3f;
    }
    v.vehicle->resetSuspension();
    world_.addAction(v.vehicle.get());
  }

  bool fixedAsleep_;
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

template <class Yard>
void stepYard(benchmark::State& state, Yard& yard) {
  for (int i = 0; i < warmUpSteps; ++i) yard.stepOnce();
  const Activity activity = yard.activity();
  for (auto _ : state) {
    yard.stepOnce();
    benchmark::ClobberMemory();
  }
  report(state, activity);
}

// The bare world as the last round measured it (its ground awake), and with the ground asleep.
void bareBulletStep(benchmark::State& state) {
  BareYard yard(static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0);
  stepYard(state, yard);
}
void ourLayerStep(benchmark::State& state) {
  LayerYard yard(static_cast<int>(state.range(0)), state.range(1) != 0);
  stepYard(state, yard);
}

// A yard stepped in blocks, its time and steps summed.
struct Timed {
  std::function<void()> step;
  int block = 1;
  double seconds = 0.0;
  double lastPerStep = 0.0;
  long long steps = 0;
  void run() {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < block; ++i) step();
    lastPerStep = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / block;
    seconds += lastPerStep * block;
    steps += block;
  }
};

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Our layer's yard and a bare one side by side, each iteration stepping each a block of steps in
// turn (in turn which goes first), so that load on the shared machine falls on both alike; the ratio
// is the median over the iterations of what their blocks gave. Two worlds only: with more, each
// world's step would find its memory pushed out of the caches by the others'.
//   layerOverBare         over the bare world with the ground asleep, as our layer has it (goal 1.05)
//   layerNsPerBody        what our layer's own work (the step but Bullet's part) adds per box: less
//                         what it costs with no boxes (a small yard stepped beside), over the boxes
//                         (goal: under 15)
// and in layerOverAwakeGround, the same over the bare world with its ground awake, as the last round
// had both (goal: at most 0.55 at 1,000 and 10,000 resting boxes).
template <bool groundAsleep>
void layerAgainstBare(benchmark::State& state) {
  const int boxes = static_cast<int>(state.range(0));
  const bool awake = state.range(1) != 0;
  BareYard bare(boxes, awake, groundAsleep);
  LayerYard layer(boxes, awake);
  LayerYard alone(0, false);
  for (int i = 0; i < warmUpSteps; ++i) {
    bare.stepOnce();
    layer.stepOnce();
    alone.stepOnce();
  }
  const int block = boxes >= 10000 ? 2 : boxes >= 1000 ? 10 : 50;
  std::vector<Timed> yards = {{[&] { bare.stepOnce(); }, block}, {[&] { layer.stepOnce(); }, block}};
  Timed small{[&] { alone.stepOnce(); }, 10};
  const double layerBulletBefore = layer.secondsInBullet();
  const double aloneBulletBefore = alone.secondsInBullet();
  std::vector<double> overBare;
  bool bareFirst = true;
  for (auto _ : state) {
    if (bareFirst) yards[0].run();
    yards[1].run();
    if (!bareFirst) yards[0].run();
    bareFirst = !bareFirst;
    small.run();
    overBare.push_back(yards[1].lastPerStep / yards[0].lastPerStep);
  }
  auto perStep = [](const Timed& t, double seconds) { return seconds / static_cast<double>(t.steps) * 1e6; };
  const double layerOwn = perStep(yards[1], yards[1].seconds - (layer.secondsInBullet() - layerBulletBefore));
  const double aloneOwn = perStep(small, small.seconds - (alone.secondsInBullet() - aloneBulletBefore));
  state.counters[groundAsleep ? "layerOverBare" : "layerOverAwakeGround"] = median(overBare);
  state.counters["layerUsPerStep"] = perStep(yards[1], yards[1].seconds);
  state.counters["bareUsPerStep"] = perStep(yards[0], yards[0].seconds);
  state.counters["layerOwnUsPerStep"] = layerOwn;
  if (boxes > 0) state.counters["layerNsPerBody"] = (layerOwn - aloneOwn) * 1e3 / boxes;
}
void layerOverBare(benchmark::State& state) {
  layerAgainstBare<true>(state);
}
void layerOverAwakeGround(benchmark::State& state) {
  layerAgainstBare<false>(state);
}

// {extra boxes, awake}: the yard alone, then resting and sliding boxes by the hundred, thousand and
// ten thousand.
void yards(benchmark::internal::Benchmark* b) {
  b->ArgNames({"boxes", "awake"});
  b->Args({0, 0});
  for (int awake : {0, 1}) {
    for (int boxes : {100, 1000, 10000}) b->Args({boxes, awake});
  }
  b->Unit(benchmark::kMicrosecond);
}
// The same with the bare world's ground awake (1) or asleep (0).
void bareYards(benchmark::internal::Benchmark* b) {
  b->ArgNames({"boxes", "awake", "groundAsleep"});
  for (int asleep : {0, 1}) {
    b->Args({0, 0, asleep});
    for (int awake : {0, 1}) {
      for (int boxes : {100, 1000, 10000}) b->Args({boxes, awake, asleep});
    }
  }
  b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(bareBulletStep)->Apply(bareYards);
BENCHMARK(ourLayerStep)->Apply(yards);
BENCHMARK(layerOverBare)->Apply(yards)->MinTime(2.0);
BENCHMARK(layerOverAwakeGround)->Apply(yards)->MinTime(2.0);

BENCHMARK_MAIN();
