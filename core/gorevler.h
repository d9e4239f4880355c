#pragma once
// Puts the actors of a mission into their start positions when the mission's button asks for it,
// and swaps the first road variant for the second.

#include "platform/carphysics/AiCarDriver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

class gorevler : public engine::Component {
 public:
  engine::Handle<engine::Transform> kamyon;
  engine::Handle<engine::Transform> kamyonaı;
  engine::Handle<engine::Transform> kamyonpark;
  engine::Handle<engine::Transform> kamyonaıdur;
  engine::Handle<engine::Transform> baslat;
  engine::Handle<engine::Transform> dozer;
  engine::Handle<carphysics::AiCarDriver> robotaraba;  // kept for the scene; no step uses it
  // Road variants; the mission uses yol0 and yol1.
  engine::Handle<engine::SceneObject> yol0;
  engine::Handle<engine::SceneObject> yol1;
  engine::Handle<engine::SceneObject> yol2;
  engine::Handle<engine::SceneObject> yol3;
  engine::Handle<engine::SceneObject> yol4;
  engine::Handle<engine::SceneObject> yol5;

  // Shows yol1, removes yol0, then places every actor at its start.
  void gorev1();
  void gorev2() {}

  static void describe(engine::TypeBuilder<gorevler>& t);
};
