#include "platform/physics/BulletState.h"

#include "platform/physics/GroundAwareVehicle.h"

namespace physics {

BulletState::BulletState()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics(std::make_unique<DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                               configuration.get())) {
  // A box landing flat on a plane gets all its corners at once instead of one a step (which spins it).
  configuration->setPlaneConvexMultipointIterations();
  dynamics->setGravity(btVector3(0, -9.81f, 0));
  // The current placement, not the one a step behind.
  dynamics->setLatencyMotionStateInterpolation(false);
}

BulletState::~BulletState() = default;

}  // namespace physics
