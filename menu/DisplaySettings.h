#pragma once
// The display choices of the settings screen, each a dropdown whose entries stand for stored values:
// the window windowed or fullscreen ("WindowMode" 0 or 1; F11 and Alt+Return switch it too), the size
// of the screen's texts ("UiScale": 75, 100, 125 or 150 per cent), the colours of target zones, gates
// and guide arrows ("ColourPalette": 0 standard, 1 safe for red-green colour blindness) and the
// language of the texts ("Language": "en" or "tr", nothing stored for the system's own). The window
// follows the stored values as they change; headless runs keep them and draw nothing.

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Dropdown.h"

namespace prefs {
class PrefStore;
}  // namespace prefs

class DisplaySettings : public engine::Component {
 public:
  // The dropdowns' entries in order, as stored.
  static constexpr std::array<int, 4> uiScales{75, 100, 125, 150};
  static constexpr int defaultUiScale = 100;
  // "": the system's language.
  static constexpr std::array<std::string_view, 3> languages{"", "en", "tr"};

  engine::Handle<ui::Dropdown> windowModeDrop;
  engine::Handle<ui::Dropdown> uiScaleDrop;
  engine::Handle<ui::Dropdown> paletteDrop;
  engine::Handle<ui::Dropdown> languageDrop;

  // The stored values; a missing one, or one that is no choice, reads as the default.
  static bool storedFullscreen(const prefs::PrefStore& prefs);
  static int storedUiScale(const prefs::PrefStore& prefs);
  static bool storedSafePalette(const prefs::PrefStore& prefs);
  // The chosen language's code, or "" for the system's.
  static std::string storedLanguage(const prefs::PrefStore& prefs);

  // Dropdown changes: store the chosen entry's value.
  void setWindowMode();
  void setUiScale();
  void setPalette();
  void setLanguage();

  void onStart() override { showStored(); }
  // F11 changes the window's mode while the screen is open: the dropdown shows it at once.
  void onFrame() override { showStored(); }

  static void describe(engine::TypeBuilder<DisplaySettings>& t);

 private:
  void showStored();
};
