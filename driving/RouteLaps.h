#pragma once
// The laps of a checkpoint route, as its list of gates lays them out: the route's gates are its
// leading entries that are gates (a last entry without a gate of its own, a trailer's bay, is where
// the route ends), and a lap is the gates up to the first that comes round again. A route without a
// gate twice is one lap.

#include "driving/CheckpointManager.h"

struct RouteLaps {
  int gates = 0;   // gates of the whole route
  int perLap = 0;  // gates of one lap (at least 1 where there are gates)

  static RouteLaps of(const CheckpointManager& route);

  int laps() const { return perLap > 0 ? (gates + perLap - 1) / perLap : 0; }
  // The lap (from 0) and the gate within its lap (from 0) of route entry `index`.
  int lapOf(int index) const { return perLap > 0 ? index / perLap : 0; }
  int gateInLap(int index) const { return perLap > 0 ? index % perLap : 0; }
};
