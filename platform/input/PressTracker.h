#pragma once
// Up/down state of a set of keys or buttons, with the frame's edges. Devices report changes at any
// time (report); once per frame, at input sampling, sample() takes at most one change per key, so a
// press and release that both came in between two frames show as down in one frame and up in the
// next: nothing the player did is lost, and each press is one "went down".

#include <map>

namespace input {

template <class Key>
class PressTracker {
 public:
  // The device says the key is now down (or up). Repeating the current state changes nothing.
  template <class K>
  void report(const K& key, bool down) {
    auto found = keys_.find(key);
    if (found == keys_.end()) {
      if (!down) return;
      found = keys_.emplace(Key(key), State{}).first;
    }
    State& state = found->second;
    if (state.reported == down) return;
    state.reported = down;
    // Changes alternate; beyond one press and release per frame, extra pairs add nothing.
    state.pending = state.pending >= 2 ? state.pending - 1 : state.pending + 1;
  }

  // Frame step: takes the next change of each key.
  void sample() {
    for (auto& [key, state] : keys_) {
      state.wentDown = state.wentUp = false;
      if (state.pending == 0) continue;
      --state.pending;
      state.held = !state.held;
      (state.held ? state.wentDown : state.wentUp) = true;
    }
  }

  template <class K>
  bool held(const K& key) const {
    const State* state = find(key);
    return state && state->held;
  }
  template <class K>
  bool wentDown(const K& key) const {
    const State* state = find(key);
    return state && state->wentDown;
  }
  template <class K>
  bool wentUp(const K& key) const {
    const State* state = find(key);
    return state && state->wentUp;
  }

 private:
  struct State {
    bool reported = false;  // as the device last said
    bool held = false;      // as the game sees it this frame
    bool wentDown = false;
    bool wentUp = false;
    int pending = 0;  // reported changes not yet taken into a frame (0, 1 or 2)
  };

  template <class K>
  const State* find(const K& key) const {
    auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : &found->second;
  }

  std::map<Key, State, std::less<>> keys_;
};

}  // namespace input
