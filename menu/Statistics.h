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
  engine::Handle<ui::Text> TotalPassed;
  engine::Handle<ui::Text> TotalFailed;
  engine::Handle<ui::Text> PassedLevels;
  engine::Handle<ui::Text> TotalCollisions;
  engine::Handle<ui::Text> TotalScores;  // coins, as "250 $"
  engine::Handle<ui::Slider> levelXP;    // experience, held within the slider's range
  engine::Handle<ui::Text> levelXpTXT;   // the slider's value

  // Refreshes every field from the store.
  void LoadState();

  void onStart() override { LoadState(); }

  static void describe(engine::TypeBuilder<Statistics>& t);
};
