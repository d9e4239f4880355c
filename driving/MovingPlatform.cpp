#include "driving/MovingPlatform.h"

#include "platform/engine/World.h"
#include "platform/physics/RigidBody.h"

void MovingPlatform::onCreate() {
  timerDownConst = timerDown;
  setDestination(startPos);
}

void MovingPlatform::setDestination(const engine::Handle<engine::Transform>& d) {
  destination = d;
  direction = glm::vec3(0.0f);
  if (!d || !platform) return;
  const glm::vec3 towards = d->position() - platform->position();
  // Already there: no direction to go in (normalising nothing would poison the physics with NaN).
  if (glm::dot(towards, towards) > 0.0f) direction = glm::normalize(towards);
}

void MovingPlatform::onPhysicsStep() {
  if (!platform || !destination) return;
  engine::Transform& moved = *platform;
  const float step = world().time().physicsStep;
  const float travel = platformSpeed * step;
  // Where the platform is at the end of this step. (Measuring from where it was before this step's
  // move would let the move carry it up to one step past the end point; landing exactly one step's
  // travel away, it would then never count as arrived and stand there for good.)
  glm::vec3 reached = moved.position();
  if (isMoved) {
    reached += direction * travel;
    if (auto* body = moved.object().component<physics::RigidBody>()) {
      body->movePosition(reached);
    } else {
      moved.setPosition(reached);
    }
  }
  const float dist = glm::distance(reached, destination->position());
  if (!(dist < travel)) return;
  isMoved = false;
  timerDown -= step;
  if (timerDown < 0.0f) {
    setDestination(destination == startPos ? endPos : startPos);
    isMoved = true;
    timerDown = timerDownConst;
  }
}

void MovingPlatform::drawGizmos(engine::DebugDraw& draw) const {
  const engine::Transform* moved = platform.get();
  const glm::vec3 scale = moved ? moved->localScale() : glm::vec3(1.0f);
  const glm::quat straight(1.0f, 0.0f, 0.0f, 0.0f);
  if (startPos) draw.wireMesh(platformMesh, startPos->position(), straight, scale, engine::DebugDraw::green);
  if (endPos) draw.wireMesh(platformMesh, endPos->position(), straight, scale, engine::DebugDraw::red);
}

void MovingPlatform::describe(engine::TypeBuilder<MovingPlatform>& t) {
  t.name("MovingPlatform");
  t.about(
      "A platform that shuttles between two points and rests at each end, carrying whatever stands on it.");
  t.field("platformMesh", &MovingPlatform::platformMesh);
  t.field("platform", &MovingPlatform::platform);
  t.field("startPos", &MovingPlatform::startPos);
  t.field("endPos", &MovingPlatform::endPos);
  t.field("platformSpeed", &MovingPlatform::platformSpeed);
  t.field("timerDown", &MovingPlatform::timerDown);
}
