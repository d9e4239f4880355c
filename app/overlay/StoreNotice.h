#pragma once
// A notice across the top of the window when the store reports a fault (its file could not be read
// at start, so the run plays as a guest; a save failed): shown the first time a line comes, for a
// while or until clicked; the same fault again only counts up on it. The line itself is in the log
// and on standard error.

#include <string>

#include <glm/glm.hpp>

#include "platform/prefs/PrefStore.h"

struct ImFont;

namespace app {

class StoreNotice {
 public:
  static constexpr double shownSeconds = 12.0;

  // Follows the store's latest fault at `now` (seconds on the window's clock).
  void follow(const prefs::PrefStore::Fault& fault, double now);
  bool shown() const { return !text_.empty(); }
  // What the notice says, empty while none is shown.
  const std::string& text() const { return text_; }
  void close() { text_.clear(); }
  // Draws it; a click on it closes it.
  void draw(ImFont* font, const glm::vec2& screen);

 private:
  std::string seenLine_;
  int seenTimes_ = 0;
  double until_ = 0.0;
  std::string text_;
};

}  // namespace app
