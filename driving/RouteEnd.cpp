/*
 * Acts only on frames where the route's gate index has changed: a change to 0 starts the lap and
 * its clock, and once started, an index at or past the gate count shows the panel.
 */
#include "driving/RouteEnd.h"

void RouteEnd::onFrame() {
  if (!route || ended_) return;
  const int gate = route->currentCheckpoint;
  if (gate == seen_) return;
  const int before = seen_;
  seen_ = gate;
  const int gates = static_cast<int>(route->checkpoints.size());
  // The first look only records the index, so a route found at 0 starts no lap.
  if (gate == 0 && before != INT_MIN) {
    started_ = true;
    if (clock) clock->restartClock();
  }
  if (started_ && gates > 0 && gate >= gates) {
    ended_ = true;
    if (panel) panel->setActive(true);
  }
}

void RouteEnd::describe(engine::TypeBuilder<RouteEnd>& t) {
  t.name("RouteEnd");
  t.about(
      "The end of a lap level: past the route's last gate the level's result panel shows; the level's clock "
      "starts again with the lap.");
  t.field("route", &RouteEnd::route);
  t.field("panel", &RouteEnd::panel);
  t.field("clock", &RouteEnd::clock);
}
