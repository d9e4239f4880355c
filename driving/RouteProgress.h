#pragma once
// What the driver is told of a checkpoint route while driving it: the gate to drive through next
// within its lap ("Gate 2 / 4"; "All gates passed" past the last) and the lap ("Lap 1 / 3", hidden
// on a route of one lap) on their labels, and, for `passedSeconds` of game time after each gate is
// passed, that it was ("Gate 1 passed", "Lap 1 done"). Laps are as RouteLaps
// finds them. The route's first advance (a lap's start, the trailer coupled) passes no gate.

#include <climits>
#include <string>

#include "driving/CheckpointManager.h"
#include "driving/RouteLaps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

class RouteProgress : public engine::Component {
 public:
  engine::Handle<CheckpointManager> route;
  engine::Handle<ui::Text> gateLabel;
  engine::Handle<ui::Text> lapLabel;
  engine::Handle<ui::Text> passedLabel;
  float passedSeconds = 2.0f;
  std::string doneLine = "All gates passed";  // the gate label past the last gate

  // The labels' texts for a route of `laps` at route entry `next` (the gate shown, or before the
  // start the first); past the last gate the gate label reads `doneLine`.
  static std::string gateText(const RouteLaps& laps, int next);
  static std::string lapText(const RouteLaps& laps, int next);
  // What passing route entry `passed` tells.
  static std::string passedText(const RouteLaps& laps, int passed);

  void onStart() override;
  void onFrame() override;

  static void describe(engine::TypeBuilder<RouteProgress>& t);

 private:
  void show(int next);

  RouteLaps laps_;
  int seen_ = INT_MIN;
  double passedUntil_ = -1.0;
};
