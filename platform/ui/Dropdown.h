#pragma once
// A drop-down list: a list of entries and the index of the chosen one. The value is always a valid
// index (0 while the list is empty). Any change of the value, by the player, by code or by clamping
// after the entries changed, raises onValueChanged once; setting the same value raises nothing. A
// pick of the player's (choose()) raises onChosen after it too: bound there, an action runs for the
// player's choices only, never for a screen that shows a stored choice as it opens.
//
// Copies keep entries and value but not the listeners (see Button).

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ScreenRect.h"

namespace ui {

class Dropdown : public engine::Component {
 public:
  Dropdown() = default;
  Dropdown(const Dropdown& other);

  ScreenRect rect;
  engine::Event<int> onValueChanged;  // carries the new index
  engine::Event<int> onChosen;        // the player picked another entry; carries its index

  const std::vector<std::string>& options() const { return options_; }
  // Replaces the entries; the value is clamped into the new list and the shown text refreshed.
  void setOptions(std::vector<std::string> options);
  void addOptions(const std::vector<std::string>& options);
  void clearOptions() { setOptions({}); }

  int value() const { return value_; }
  // Chooses an entry; an index outside the list is clamped into it. Raises onValueChanged on change.
  void setValue(int index);
  void setValueWithoutNotify(int index);
  // The player picks an entry (the window, the console, a pad's press): as setValue, then onChosen
  // when the value changed.
  void choose(int index);

  // The text of the chosen entry as shown on the closed list (empty while there are no entries).
  const std::string& shownText() const { return shownText_; }
  // Shows the chosen entry's text again.
  void refreshShownValue();

  static void describe(engine::TypeBuilder<Dropdown>& t);

 private:
  int clamped(int index) const;

  std::vector<std::string> options_;
  int value_ = 0;
  std::string shownText_;
};

}  // namespace ui
