#pragma once
// The statistics panel: the lifetime counters, the coins and the experience slider, read from the
// store when the panel starts (and on request). It writes nothing.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class Statistics : public engine::Component {
 public:
  engine::Handle<engine::Text> TotalPassed;
  engine::Handle<engine::Text> TotalFailed;
  engine::Handle<engine::Text> PassedLevels;
  engine::Handle<engine::Text> TotalCollisions;
  engine::Handle<engine::Text> TotalScores;  // coins, as "250 $"
  engine::Handle<engine::Slider> levelXP;    // experience, held within the slider's range
  engine::Handle<engine::Text> levelXpTXT;   // the slider's value

  // Refreshes every field from the store.
  void LoadState();

  void onStart() override { LoadState(); }

  static void describe(engine::TypeBuilder<Statistics>& t);
};
