#pragma once
// A money total kept in the store under "Player Score", and the label that shows one instance's
// total (playerScore may be this component itself).

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

class parasistemi : public engine::Component {
 public:
  engine::Handle<ui::Text> scoreText;
  engine::Handle<parasistemi> playerScore;  // the instance whose total is shown
  int para = 0;                             // the money total

  // Reads the stored total.
  void onStart() override;
  // Shows playerScore's total.
  void onFrame() override;

  // Adds `amount` (negative lowers it; the total stops at the ends of the 32-bit range), stores
  // the total and saves the store.
  void UpdateScore(int amount);

  static void describe(engine::TypeBuilder<parasistemi>& t);
};
