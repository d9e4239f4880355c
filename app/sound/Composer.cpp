/*
 * Writes a piece of music as a list of timed notes worked out by rule. Composer::compose drives
 * one Writer: each part method appends its notes to the same track, then finish sorts them by
 * start time and hands the track over. Pitches stay scale steps until a note is written, when
 * midiOf and hzOf turn them into hertz. The melody alone draws on the seeded noise, so the number
 * and order of its draws decide the tune.
 */
#include "app/sound/Composer.h"

#include <algorithm>
#include <cmath>

#include "app/sound/Noise.h"

namespace app {

namespace {

// Semitones above the root for the seven steps of each scale; midiOf indexes them with a step
// already wrapped to 0..6.
constexpr std::array<int, 7> majorScale{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> minorScale{0, 2, 3, 5, 7, 8, 10};
// Four sections of four bars. chordAt and melody have the section layout written into them, so a
// new length needs changes there too.
constexpr int bars = 16;
constexpr int beatsPerBar = 4;

// MIDI note 69 is 440 Hz and twelve notes double the frequency: 57 gives 440 * 2^-1 = 220 Hz.
float hzOf(int midi) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// Good for one track: finish moves the notes out. It keeps a reference to the style, which must
// outlive it.
class Writer {
 public:
  // beat_ is seconds per beat, about 0.714 at 84 bpm. The seed's multiplication wraps in unsigned
  // arithmetic, which spreads neighbouring seeds far apart.
  explicit Writer(const MusicStyle& style)
      : style_(style), beat_(60.0 / style.bpm), noise_(style.seed * 2654435761u + 17u) {}

  // The key's note `step` scale steps above the root (negative below), in `octave`.
  int midiOf(int step, int octave) const {
    const auto& scale = style_.minor ? minorScale : majorScale;
    // The remainder of a negative number is negative in C++, hence the second wrap. Step -2 gives
    // within 5 and octaves (-2 - 5) / 7 = -1: the sixth note of the scale, an octave down.
    const int within = ((step % 7) + 7) % 7;
    const int octaves = (step - within) / 7;
    return style_.rootMidi + 12 * (octave + octaves) + scale[static_cast<std::size_t>(within)];
  }
  // Bars 8 to 11 take section B, the rest section A; bar 9 reads sectionB[1].
  int chordAt(int bar) const {
    const auto& section = (bar / 4) == 2 ? style_.sectionB : style_.sectionA;
    return section[static_cast<std::size_t>(bar % 4)];
  }
  // Seconds from the track's start. At 96 bpm a beat lasts 0.625 s, so bar 2, beat 1.5 falls at
  // 9.5 * 0.625 = 5.94 s, or with shuffle at 9.66 * 0.625 = 6.04 s.
  double at(int bar, double beat) const {
    // Shuffle swings the off-beat eighths late.
    double within = beat - std::floor(beat);
    if (style_.drums == DrumStyle::shuffle && std::abs(within - 0.5) < 1e-9) within = 0.66;
    return (bar * beatsPerBar + std::floor(beat) + within) * beat_;
  }
  // Takes the length in beats and stores seconds; swing moves a note's start but not its length.
  void add(Instrument instrument, int bar, double beat, double beats, float hz, float velocity) {
    track_.notes.push_back({at(bar, beat), static_cast<float>(beats * beat_), hz, instrument, velocity});
  }
  float chance() { return (noise_.next() + 1.0f) * 0.5f; }

  void chords() {
    for (int bar = 0; bar < bars; ++bar) {
      const int root = chordAt(bar);
      // Every second scale step from the chord's root makes a triad. In A minor, degree 5 gives
      // steps 5, 7 and 9: F, A and C.
      for (int k = 0; k < 3; ++k) add(Instrument::pad, bar, 0.0, 4.0, hzOf(midiOf(root + 2 * k, 0)), 0.22f);
    }
  }
  void bass() {
    for (int bar = 0; bar < bars; ++bar) {
      const int root = chordAt(bar);
      const bool busy = style_.drums == DrumStyle::rock || style_.drums == DrumStyle::fourOnTheFloor;
      for (int beat = 0; beat < beatsPerBar; ++beat) {
        // The calmer patterns get two long notes a bar, on beats 0 and 2.
        if (!busy && beat % 2 == 1) continue;
        const int step = beat == 2 || beat == 3 ? root + 4 : root;  // root, then the fifth
        add(Instrument::bass, bar, beat, busy ? 0.9 : 1.8, hzOf(midiOf(step, -2)), 0.8f);
        // A short pick-up an octave higher leads from the last beat into the next bar.
        if (busy && beat == 3) add(Instrument::bass, bar, beat + 0.5, 0.4, hzOf(midiOf(root, -1)), 0.5f);
      }
    }
  }
  void arpeggio() {
    constexpr std::array<int, 8> pattern{0, 2, 4, 7, 4, 2, 4, 7};  // chord steps, in scale steps
    for (int bar = 0; bar < bars; ++bar) {
      const int root = chordAt(bar);
      for (int eighth = 0; eighth < 8; ++eighth) {
        const int step = root + pattern[static_cast<std::size_t>(eighth)];
        // Step 7 of the pattern is the chord's root an octave up. Notes on the beat are louder,
        // which keeps the pulse audible.
        add(Instrument::pluck, bar, eighth * 0.5, 0.45, hzOf(midiOf(step, 1)),
            eighth % 2 == 0 ? 0.35f : 0.25f);
      }
    }
  }
  // A two-bar phrase from `bar`: chord tones on the beats, steps of the scale between them.
  std::vector<Note> phrase(int bar) {
    std::vector<Note> notes;
    // Starts on the chord's root, third or fifth, by a draw cut down to a whole number.
    int step = chordAt(bar) + 2 * static_cast<int>(chance() * 3.0f);
    for (int eighth = 0; eighth < 16; ++eighth) {
      const bool onBeat = eighth % 2 == 0;
      // The first eighth is played without a draw. With a density of 0.45 later beats sound with a
      // chance of 0.65 and off-beats 0.25; a skipped eighth leaves step where it was.
      if (eighth > 0 && chance() > (onBeat ? style_.leadDensity + 0.2f : style_.leadDensity - 0.2f)) continue;
      const int b = bar + eighth / 8;
      if (onBeat) {
        // Snap to the nearest tone of the bar's chord.
        const int root = chordAt(b);
        int best = step;
        int bestDistance = 99;
        for (int k = -3; k <= 6; ++k) {
          const int tone = root + 2 * k;
          if ((((tone - root) % 7) + 7) % 7 > 4) continue;
          if (std::abs(tone - step) < bestDistance) {
            bestDistance = std::abs(tone - step);
            best = tone;
          }
        }
        step = best;
      } else {
        step += chance() < 0.5f ? -1 : 1;
      }
      step = std::clamp(step, -2, 11);
      const double beat = (eighth % 8) * 0.5;
      // The phrase's last eighth rings one beat into the following bar.
      const double hold = eighth == 15 ? 1.5 : (onBeat ? 0.9 : 0.45);
      notes.push_back({at(b, beat), static_cast<float>(hold * beat_), hzOf(midiOf(step, 1)), Instrument::lead,
                       onBeat ? 0.5f : 0.4f});
    }
    return notes;
  }
  // The A phrases are drawn once and copied to the sections that share sectionA's chords, so they
  // still fit the harmony there. Reordering the phrase calls would change every tune.
  void melody() {
    const std::vector<Note> first = phrase(0);
    const std::vector<Note> answer = phrase(2);
    const std::vector<Note> bridgeA = phrase(8);
    const std::vector<Note> bridgeB = phrase(10);
    const double bar = beatsPerBar * beat_;
    auto place = [&](const std::vector<Note>& notes, int fromBar, int toBar) {
      for (Note n : notes) {
        // Moving by whole bars leaves the swing inside the bar untouched.
        n.start += (toBar - fromBar) * bar;
        track_.notes.push_back(n);
      }
    };
    for (int section : {0, 1, 3}) {
      place(first, 0, section * 4);
      place(answer, 2, section * 4 + 2);
    }
    place(bridgeA, 8, 8);
    place(bridgeB, 10, 10);
  }
  void drums() {
    for (int bar = 0; bar < bars; ++bar) {
      for (int eighth = 0; eighth < 8; ++eighth) {
        const double beat = eighth * 0.5;
        const bool onBeat = eighth % 2 == 0;
        const int quarter = eighth / 2;
        switch (style_.drums) {
          case DrumStyle::none:
            break;
          case DrumStyle::brushes:
            if (onBeat && quarter == 0) add(Instrument::kick, bar, beat, 0.4, 0.0f, 0.35f);
            if (onBeat && (quarter == 1 || quarter == 3)) add(Instrument::snare, bar, beat, 0.3, 0.0f, 0.18f);
            add(Instrument::hat, bar, beat, 0.1, 0.0f, 0.12f);
            break;
          case DrumStyle::rock:
          case DrumStyle::shuffle:
            if (onBeat && (quarter == 0 || quarter == 2)) add(Instrument::kick, bar, beat, 0.4, 0.0f, 0.9f);
            // An extra kick after the third beat in every second bar keeps the pattern from
            // repeating bar by bar; in a shuffle, at() delays it.
            if (!onBeat && quarter == 2 && bar % 2 == 1) add(Instrument::kick, bar, beat, 0.4, 0.0f, 0.6f);
            if (onBeat && (quarter == 1 || quarter == 3)) add(Instrument::snare, bar, beat, 0.3, 0.0f, 0.7f);
            add(Instrument::hat, bar, beat, 0.1, 0.0f, onBeat ? 0.35f : 0.22f);
            break;
          case DrumStyle::fourOnTheFloor:
            if (onBeat) add(Instrument::kick, bar, beat, 0.4, 0.0f, 0.9f);
            if (onBeat && (quarter == 1 || quarter == 3)) add(Instrument::snare, bar, beat, 0.3, 0.0f, 0.55f);
            if (!onBeat) add(Instrument::hat, bar, beat, 0.15, 0.0f, 0.4f);
            break;
        }
      }
    }
  }

  // The length counts whole bars, not the end of the last note, which may ring beyond it. The
  // stable sort keeps simultaneous notes in the order the parts wrote them.
  MusicTrack finish() {
    track_.name = style_.name;
    track_.seconds = bars * beatsPerBar * beat_;
    std::stable_sort(track_.notes.begin(), track_.notes.end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
    return std::move(track_);
  }

 private:
  const MusicStyle& style_;
  double beat_;
  Noise noise_;
  MusicTrack track_;
};

}  // namespace

MusicTrack Composer::compose(const MusicStyle& style) {
  Writer writer(style);
  writer.chords();
  writer.bass();
  writer.arpeggio();
  writer.melody();
  writer.drums();
  return writer.finish();
}

MusicStyle Composer::menuStyle() {
  MusicStyle style;
  style.name = "Garage Lights";
  style.bpm = 84.0f;
  style.rootMidi = 57;  // A minor
  style.minor = true;
  style.sectionA = {0, 5, 2, 6};  // i VI III VII
  style.sectionB = {3, 0, 5, 4};  // iv i VI v
  style.drums = DrumStyle::brushes;
  style.seed = 11;
  style.leadDensity = 0.45f;
  return style;
}

// GameSound divides the radio clip's length by the number of pieces, so a further style here
// shortens the time each one gets.
std::vector<MusicStyle> Composer::radioStyles() {
  MusicStyle highway;
  highway.name = "Highway Sun";
  highway.bpm = 118.0f;
  highway.rootMidi = 55;            // G major
  highway.sectionA = {0, 4, 5, 3};  // I V vi IV
  highway.sectionB = {3, 4, 0, 4};
  highway.drums = DrumStyle::rock;
  highway.seed = 23;
  highway.leadDensity = 0.65f;

  MusicStyle dusty;
  dusty.name = "Dusty Road";
  dusty.bpm = 96.0f;
  dusty.rootMidi = 52;            // E major
  dusty.sectionA = {0, 3, 0, 4};  // I IV I V
  dusty.sectionB = {3, 3, 0, 4};
  dusty.drums = DrumStyle::shuffle;
  dusty.seed = 5;
  dusty.leadDensity = 0.55f;

  MusicStyle night;
  night.name = "Night Haul";
  night.bpm = 104.0f;
  night.rootMidi = 50;  // D minor
  night.minor = true;
  night.sectionA = {0, 5, 2, 6};
  night.sectionB = {5, 6, 0, 4};
  night.drums = DrumStyle::fourOnTheFloor;
  night.seed = 77;
  night.leadDensity = 0.5f;
  return {highway, dusty, night};
}

}  // namespace app
