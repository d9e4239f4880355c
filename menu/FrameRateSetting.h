#pragma once
// The frame-rate choice of the settings screen: at most 30 or 60 frames a second, or unlimited,
// stored under "FrameRateCap" as 30, 60 or 0. The window paces its frames by the stored cap; headless
// runs go as fast as they can whatever it holds.

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Dropdown.h"

namespace prefs {
class PrefStore;
}  // namespace prefs

class FrameRateSetting : public engine::Component {
 public:
  // The dropdown's entries in order, as stored (0: unlimited).
  static constexpr std::array<int, 3> caps{30, 60, 0};
  static constexpr int defaultCap = 60;

  engine::Handle<ui::Dropdown> frameRateDrop;

  // The stored cap; a missing value, or one that is not a choice, reads as the default.
  static int storedCap(const prefs::PrefStore& prefs);

  // Dropdown change: stores the cap of the chosen entry.
  void setFrameRate();

  void onStart() override;

  static void describe(engine::TypeBuilder<FrameRateSetting>& t);
};
