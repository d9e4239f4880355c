#pragma once
// The settings screen: shows the stored choices when it starts and stores each change. The on/off
// switches are stored as 3 (on) and 0 (off); any other stored value shows as off. The quality
// dropdown stores and applies its level; the preset buttons apply a level without storing it.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"

class Settings : public engine::Component {
 public:
  engine::Handle<ui::Toggle> AmbientSound;
  engine::Handle<ui::Toggle> Shaft;
  engine::Handle<ui::Toggle> amplifyColor;
  engine::Handle<ui::Dropdown> resolutionDrop;
  engine::Handle<ui::Dropdown> qualityDrop;

  // Toggle changes: each stores its toggle's state at the end of the frame.
  void Set_AmbientSound();
  void Set_Shaft();
  void Set_AmplifyColor();
  // Dropdown changes: store the chosen index ("Quality" also applies it, without expensive changes).
  void SetQualityLevel();
  void SetResolution();
  // Preset buttons: quality level 0, 1 or 2 with expensive changes; nothing stored.
  void dusuk();
  void orta();
  void yuksek();

  void onStart() override;

  static void describe(engine::TypeBuilder<Settings>& t);

 private:
  engine::Routine AmbiantSound_Save();
  engine::Routine Shaft_Save();
  engine::Routine amplifyColor_Save();
};
