#pragma once
// The drop-off volume of a drop-off level: every cargo piece ("kargo" or "kargo2") that enters it is
// counted in the stored "sayi" (shared with every counter of the level) and removed; once the count
// reaches kargosayisi the level's finish object shows.

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

class kargosistem : public engine::Component {
 public:
  int kargosayisi = 0;                         // drops that finish the level
  engine::Handle<engine::SceneObject> finish;  // shown when they are reached

  // Clears "sayi" for the new level.
  void onStart() override;
  // Follows "sayi", which other counters of the level raise too.
  void onFrame() override;
  void onTriggerBegin(engine::Collider& other) override;

  // Clears "sayi"; the next frame reads 0.
  void sil();

  int count() const { return sayi; }

  static void describe(engine::TypeBuilder<kargosistem>& t);

 private:
  int sayi = 0;
};
