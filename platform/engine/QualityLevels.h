#pragma once
// The named graphics quality presets and which one is in use.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class QualityLevels {
 public:
  // Called with the new level after every level change, so the window can apply the preset.
  using ChangeListener = std::function<void(int level)>;

  // "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
  static std::vector<std::string> defaultNames();

  // Starts at the highest level. Throws std::invalid_argument when names is empty.
  explicit QualityLevels(std::vector<std::string> names = defaultNames());

  const std::vector<std::string>& names() const { return names_; }
  // Index of the level in use, into names().
  int level() const { return level_; }

  // Switches to the level at index (clamped into the list) and applies its preset, even when it is
  // the level already in use: the pixel light count goes back to the level's own, and the listener
  // is told. applyExpensiveChanges says whether costly changes (such as anti-aliasing) may be made.
  void setLevel(int index, bool applyExpensiveChanges);
  // One level up or down; at the top (or bottom) nothing changes and the listener is not told.
  void increaseLevel(bool applyExpensiveChanges);
  void decreaseLevel(bool applyExpensiveChanges);
  // Whether the last level change was allowed to apply expensive changes (false before any change).
  bool lastChangeAppliedExpensive() const { return lastChangeAppliedExpensive_; }

  // Lights drawn per pixel. Each level sets its own (index - 1, at least 0: 0,0,1,2,3,4 for the
  // default list); it can also be set directly, as a reflection render turns it off and restores
  // it. Negative counts are taken as 0.
  int pixelLights() const { return pixelLights_; }
  void setPixelLights(int count) { pixelLights_ = count < 0 ? 0 : count; }
  // The pixel light count a level sets.
  static int pixelLightsOfLevel(int index) { return index > 1 ? index - 1 : 0; }

  // One listener (an empty function removes it). A level change made from inside the listener
  // is applied without telling the listener again.
  void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

 private:
  std::vector<std::string> names_;
  int level_ = 0;
  int pixelLights_ = 0;
  bool lastChangeAppliedExpensive_ = false;
  bool notifying_ = false;
  ChangeListener listener_;
};

}  // namespace engine
