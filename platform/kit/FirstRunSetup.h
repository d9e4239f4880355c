#pragma once
// The kit's first-run values, written once when this component is created on a store that has never
// had them (a new install, or after every key was cleared): ambient sound on, the first two trucks'
// colours, one experience point, the start coins, and item 0 of every accessory kind owned for trucks
// 0 to 9. A marker key of its own records that they are written. On a store whose file is read they
// replace what the keys hold (after a clear, what was stored since then); in a guest run (the store
// could not be read at start-up) they are played with but never written to the file.

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class FirstRunSetup : public engine::Component {
 public:
  static constexpr int trucksWithAccessories = 10;  // trucks 0 to 9 get item 0 of every kind

  int startCoins = 1000;  // the coins a new player starts with

  void onCreate() override;

  static void describe(engine::TypeBuilder<FirstRunSetup>& t);
};

}  // namespace kit
