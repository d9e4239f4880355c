/*
 * Turns the route's current entry index into label texts. The laps are worked out once at start;
 * after that each frame compares the index with the last one seen and rewrites the labels only
 * when it has changed. An advance also brings up the passed message, which a game-time deadline
 * takes down again.
 */
#include "driving/RouteProgress.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/World.h"

std::string RouteProgress::gateText(const RouteLaps& laps, int next) {
  if (next >= laps.gates) return "All gates passed";
  return fmt::format("Gate {} / {}", laps.gateInLap(next) + 1, laps.perLap);
}

std::string RouteProgress::lapText(const RouteLaps& laps, int next) {
  // Both ends are clamped. With 6 gates, 3 a lap, index 6 would be a third lap but reads "Lap 2 /
  // 2", and a negative index reads "Lap 1 / 2".
  const int lap = std::min(laps.lapOf(std::max(next, 0)), laps.laps() - 1);
  return fmt::format("Lap {} / {}", lap + 1, laps.laps());
}

std::string RouteProgress::passedText(const RouteLaps& laps, int passed) {
  // Past the last gate the gate line already says all are passed: this line tells the lap done.
  if (laps.laps() > 1 && laps.gateInLap(passed) + 1 == laps.perLap)
    return fmt::format("Lap {} done", laps.lapOf(passed) + 1);
  return fmt::format("Gate {} passed", laps.gateInLap(passed) + 1);
}

void RouteProgress::onStart() {
  if (route) laps_ = RouteLaps::of(*route);
  if (lapLabel) lapLabel->object().setActive(laps_.laps() > 1);
  if (passedLabel) passedLabel->object().setActive(false);
  // Fills the labels at once; with nothing seen yet, this first pass cannot show a passed message.
  onFrame();
}

void RouteProgress::onFrame() {
  const double now = world().time().time;
  // This comes before the early returns, so the message also ends while the index stands still. A
  // negative deadline means that no message is pending.
  if (passedUntil_ >= 0.0 && now >= passedUntil_) {
    passedUntil_ = -1.0;
    if (passedLabel) passedLabel->object().setActive(false);
  }
  if (!route || laps_.gates == 0) return;
  const int entry = route->currentCheckpoint;
  if (entry == seen_) return;
  const int before = seen_;
  seen_ = entry;
  // Each advance from a gate shown passed that gate.
  if (before != INT_MIN && before >= 0 && before < laps_.gates && entry > before && passedLabel) {
    passedLabel->text = passedText(laps_, before);
    passedLabel->object().setActive(true);
    passedUntil_ = now + passedSeconds;
  }
  // The raw index may be negative before the start; clamped, it shows the first gate.
  show(std::clamp(entry, 0, laps_.gates));
}

void RouteProgress::show(int next) {
  if (gateLabel) gateLabel->text = next >= laps_.gates ? doneLine : gateText(laps_, next);
  if (lapLabel && laps_.laps() > 1) lapLabel->text = lapText(laps_, next);
}

void RouteProgress::describe(engine::TypeBuilder<RouteProgress>& t) {
  t.name("RouteProgress");
  t.about(
      "Tells the driver how a checkpoint route goes: the next gate of the lap and the lap on their labels, "
      "and for a moment each gate passed.");
  t.field("route", &RouteProgress::route);
  t.field("gateLabel", &RouteProgress::gateLabel);
  t.field("lapLabel", &RouteProgress::lapLabel);
  t.field("passedLabel", &RouteProgress::passedLabel);
  t.field("passedSeconds", &RouteProgress::passedSeconds);
  t.field("doneLine", &RouteProgress::doneLine);
}
