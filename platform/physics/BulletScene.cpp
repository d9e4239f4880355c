/*
 * Takes bodies out of the stepper's raw pointer lists before the builder removes them.
 */
#include "platform/physics/BulletScene.h"

namespace physics {

BulletScene::~BulletScene() {
  builder_.takeDown();
}

void BulletScene::removeBody(BodyRecord& record) {
  stepper_.forget(record);
  builder_.removeBody(record);
}

}  // namespace physics
