// The game's cues as heard: nothing before the event, the cue right after it: a button's click, a
// checkpoint gate passed (it hides itself), a level's success panel shown.

#include <functional>
#include <string>

#include "SoundWorld.h"
#include "platform/kit/CheckpointGate.h"
#include "platform/kit/LevelCompletePanel.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace {

class Cues : public SoundWorld {};

TEST_F(Cues, EachSoundsWhenItsEventHappensAndNotBefore) {
  world.createObject("camera").add<render::Camera>();
  engine::SceneObject& button = world.createObject("button");
  auto& press = button.add<ui::Button>();
  engine::SceneObject& gate = world.createObject("gate");
  gate.add<kit::CheckpointGate>();
  engine::SceneObject& panel = world.createObject("success");
  panel.add<kit::LevelCompletePanel>();
  panel.setActive(false);

  struct Case {
    std::string what;
    std::function<void()> event;
  };
  const Case cases[] = {
      {"a click", [&] { press.click(); }},
      {"a gate passed", [&] { gate.setActive(false); }},
      {"the level completed", [&] { panel.setActive(true); }},
  };
  for (const Case& c : cases) {
    play(2.0);  // the last case's cue dies away
    mix.stereo.clear();
    play(0.3);
    c.event();
    play(0.3);
    EXPECT_LT(mix.rms(0.0, 0.3), 1e-6) << c.what << ": nothing before it";
    EXPECT_GT(mix.rms(0.3, 0.3), 1e-3) << c.what;
  }
}

}  // namespace
