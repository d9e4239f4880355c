#pragma once
// The forklift work a player does with the truck's forks: line the truck up with a piece's runners
// from a distance, creep in until the tines are under its deck, lift it; and later lower it and back
// off. A line-up that goes wrong (the tines would hit a runner) backs away and tries again; tines
// that miss the deck come out and line up again.

#include "app/driver/Navigator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace driver {

class DriveContext;

class ForkWork {
 public:
  enum class Result { working, done };

  explicit ForkWork(DriveContext& context) : context_(context), navigator_(context) {}

  // One frame of picking `piece` up; done once it rides on the raised forks.
  Result pickUp(engine::SceneObject& piece);
  // One frame of setting the piece down where the truck stands and backing `backOff` metres away.
  Result setDown(float backOff);
  // Starts afresh with the next piece.
  void reset();

  // The middle of the tines on the ground.
  glm::vec2 tineCentre() const;
  // The piece rides on the forks: up off the ground and over the tines.
  bool carrying(const engine::SceneObject& piece) const;
  // How high above their lowest the forks carry a piece.
  static constexpr float liftHeight = 0.5f;

 private:
  enum class Step { lineUp, approach, backAway, creepIn, lift, lower, backOff };
  // Where the tines stand against a piece along the chosen approach: `along` the runners' line
  // (negative before the piece), `lateral` right of it, and the truck's `heading` off it.
  struct Alignment {
    glm::vec2 centre;
    glm::vec2 tines;
    float along;
    float lateral;
    float heading;
  };
  Alignment alignmentTo(const engine::SceneObject& piece) const;
  void setStep(Step step);
  // The runners' direction the tines slide in along, from the side the truck comes from.
  glm::vec2 approachFor(engine::SceneObject& piece);
  void lineUp(engine::SceneObject& piece);
  void approach(engine::SceneObject& piece);
  void creepIn(engine::SceneObject& piece);
  void lift(engine::SceneObject& piece);

  DriveContext& context_;
  Navigator navigator_;
  Step step_ = Step::lineUp;
  double stepStart_ = 0.0;
  engine::Handle<engine::SceneObject> piece_;  // the piece `approach_` was chosen for
  glm::vec2 approach_{0.0f, 1.0f};
  glm::vec2 backFrom_{0.0f};
  float groundOfPiece_ = 0.0f;  // the piece's height when it stood on the ground
};

}  // namespace driver
