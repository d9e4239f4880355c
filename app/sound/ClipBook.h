#pragma once
// The game's short sounds, synthesised when the sound starts (no sample files): the four horns, the
// three strengths of impact, the tyres' skid, the reverse beeper, the fork's hydraulics, the air
// brake's hiss, the trailer coupling's clunk, the gate, delivery and level-complete cues, the click of
// a control and the scenes' ambient beds. Loops (skid, beeper, hydraulics, ambience) join without a
// seam. Mono, at the rate asked for.

#include <string_view>
#include <vector>

namespace app {

class ClipBook {
 public:
  // The horns by the names the truck's horn list uses.
  static constexpr std::string_view hornShort = "horn-short";  // a bright electric two-tone
  static constexpr std::string_view hornAir = "horn-air";      // a three-trumpet air horn
  static constexpr std::string_view hornTune = "horn-tune";    // a rising four-note tune
  static constexpr std::string_view hornDeep = "horn-deep";    // a low ship's horn
  static constexpr std::string_view impactBump = "impact-bump";
  static constexpr std::string_view impactKnock = "impact-knock";
  static constexpr std::string_view impactCrash = "impact-crash";
  static constexpr std::string_view skid = "skid";              // loop
  static constexpr std::string_view beeper = "reverse-beeper";  // loop: one beep a second
  static constexpr std::string_view hydraulics = "hydraulics";  // loop
  static constexpr std::string_view brakeHiss = "brake-hiss";
  static constexpr std::string_view couplingClunk = "coupling-clunk";
  static constexpr std::string_view gate = "gate";
  static constexpr std::string_view delivery = "delivery";
  static constexpr std::string_view levelComplete = "level-complete";
  static constexpr std::string_view click = "click";
  static constexpr std::string_view menuAmbience = "menu_ambience";      // loop
  static constexpr std::string_view mapAmbience = "map_ambience";        // loop
  static constexpr std::string_view garageAmbience = "garage_ambience";  // loop

  // Every clip's name.
  static const std::vector<std::string_view>& names();
  // The clip's samples; empty for a name that is not one of the above.
  static std::vector<float> make(std::string_view name, int rate);
  // True for the clips that loop.
  static bool loops(std::string_view name);
};

}  // namespace app
