#pragma once
// The base of every collider shape. Physics (platform/physics) gives the shapes and their bodies;
// trigger callbacks hand the other collider of a contact as a Collider.

#include "platform/engine/Component.h"

namespace engine {

class Collider : public Component {
 public:
  // A trigger reports contacts and pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger) {
    isTrigger_ = trigger;
    triggerChanged();
  }

 protected:
  // The physics builds a collider switched between trigger and solid again as the other kind.
  virtual void triggerChanged() {}

 private:
  bool isTrigger_ = false;
};

}  // namespace engine
