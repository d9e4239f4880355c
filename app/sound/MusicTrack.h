#pragma once
// A piece of music as our composer writes it: notes of a few instruments over a number of bars, and
// the length after which it starts again.

#include <string>
#include <vector>

namespace app {

enum class Instrument { bass, pad, pluck, lead, kick, snare, hat };

struct Note {
  double start = 0.0;   // seconds into the track
  float length = 0.0f;  // seconds held (a drum's length is how long it rings)
  float hz = 0.0f;
  Instrument instrument = Instrument::pad;
  float velocity = 1.0f;
};

struct MusicTrack {
  std::string name;
  double seconds = 0.0;     // it loops after this
  std::vector<Note> notes;  // by start
};

}  // namespace app
