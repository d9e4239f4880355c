#pragma once
// The best lap of a checkpoint route, kept and raced. A lap (as RouteLaps lays them out) runs from
// the advance that shows its first gate to the advance past its last; while it runs the player's
// truck ("Player") is placed on the lap every `sampleSeconds`. A lap faster than the kept one (or the
// first) is stored under "BestLap/<scene>" (LapRecord.h). The next lap, on this attempt or the next,
// races the best so far: it drives along as a see-through copy of the truck from the moment the lap
// starts, and each gate passed shows the gap to it on `gapLabel` ("Ghost +1.24 s": that much
// behind); the lap's end shows its time against the best. Each line stays `shownSeconds` of game
// time, so it does not linger over the rest of the level. The stored key "GhostLap" at 0 turns the
// ghost off (the best lap is still kept). All of it follows the game clock and the store, so a
// recorded run with a ghost replays the same.

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "driving/CheckpointManager.h"
#include "driving/LapRecord.h"
#include "driving/RouteLaps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

class LapGhost : public engine::Component {
 public:
  static constexpr std::string_view settingKey = "GhostLap";

  engine::Handle<CheckpointManager> route;
  engine::Handle<ui::Text> gapLabel;
  float sampleSeconds = 0.1f;
  float shownSeconds = 6.0f;

  // The key the best lap of `scene` is stored under.
  static std::string bestKey(std::string_view scene);
  // The ghost's object while one is driving, else nullptr.
  engine::SceneObject* ghost() const { return ghost_.get(); }

  void onStart() override;
  void onFrame() override;

  static void describe(engine::TypeBuilder<LapGhost>& t);

 private:
  void startLap(double now);
  void passGate(std::size_t gate, double now);
  void finishLap(double now);
  void sample(double now);
  void buildGhost();
  void moveGhost(double now);
  void show(const std::string& text);

  int seen_ = INT_MIN;  // the route's gate when last looked at
  bool running_ = false;
  double start_ = 0.0;
  double shownUntil_ = 0.0;
  LapRecord lap_;
  std::optional<LapRecord> best_;
  engine::Handle<engine::SceneObject> truck_;
  engine::Handle<engine::SceneObject> ghost_;
};
