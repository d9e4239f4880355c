#pragma once
// Composes the game's music from a few rules, so every track is ours: a chord progression per
// section (A A B A, four bars each), a bass on the chords' roots and fifths, a pad holding the chords,
// a plucked arpeggio, a lead melody that walks the scale from chord tone to chord tone (its first
// phrase comes back, varied, as melodies do) and a drum pattern. A style fixes tempo, key, mode,
// progressions, drums and seed; the same style always gives the same track.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/sound/MusicTrack.h"

namespace app {

enum class DrumStyle { none, brushes, rock, shuffle, fourOnTheFloor };

struct MusicStyle {
  std::string name;
  float bpm = 100.0f;
  int rootMidi = 57;  // the key's root near the middle of the keyboard (57: A3)
  bool minor = false;
  std::array<int, 4> sectionA{0, 4, 5, 3};  // chords as scale degrees (0: the root's chord)
  std::array<int, 4> sectionB{3, 4, 0, 4};
  DrumStyle drums = DrumStyle::rock;
  std::uint32_t seed = 1;
  float leadDensity = 0.6f;  // how often the melody plays a note on an eighth
};

class Composer {
 public:
  static MusicTrack compose(const MusicStyle& style);
  // The menus' calm piece.
  static MusicStyle menuStyle();
  // The free-roam radio's three stations' worth of pieces, in the order it plays them.
  static std::vector<MusicStyle> radioStyles();
};

}  // namespace app
