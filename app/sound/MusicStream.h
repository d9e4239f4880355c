#pragma once
// Plays composed tracks in stereo: a playlist where each track has a slot of the same length and
// loops within it (the radio's three pieces in three minutes; the menu's one piece for ever). It
// starts at any point and sounds the same from there as if it had played through: every note is made
// from its own start time, and the noise of the drums from the sample's index. The instruments are
// wavetables of our own making: a bass, a pad of two detuned voices, a plucked arpeggio, a lead with
// vibrato, and a kick, snare and hi-hat.

#include <array>
#include <vector>

#include "app/sound/MusicTrack.h"
#include "platform/audio/Mixer.h"

namespace app {

class MusicStream : public audio::StreamSource {
 public:
  // `slotSeconds` 0: each track's own length.
  MusicStream(std::vector<MusicTrack> playlist, int rate, double slotSeconds = 0.0);

  int channels() const override { return 2; }
  void fill(float* out, int frames) override;

  // Seconds into the playlist (it wraps round at its end).
  double position() const { return static_cast<double>(sample_) / rate_; }
  void seek(double seconds);
  double length() const;
  // The track heard now.
  const MusicTrack& current() const;

 private:
  static constexpr int tableSize = 2048;
  using Table = std::array<float, tableSize + 1>;

  void locate();
  float voice(const Note& note, double t, float& pan);
  static float look(const Table& table, double cycles);

  std::vector<MusicTrack> playlist_;
  double rate_;
  double slot_;
  long long sample_ = 0;
  // Where the notes heard now come from: the slot, and the track's own loop started at `loopStart_`.
  int slotIndex_ = -1;
  double loopStart_ = 0.0;
  std::size_t next_ = 0;
  std::vector<std::size_t> active_;
  Table sine_{}, saw_{}, soft_{}, square_{};
  // A ping-pong echo on the pluck and the lead.
  std::vector<float> echo_[2];
  std::size_t echoAt_ = 0;
};

}  // namespace app
