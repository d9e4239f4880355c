#pragma once
// The stored keys the truck kit shares with the game. The kit spells them on its side (the platform
// never includes the game's headers); the game's vocabulary must spell them the same way, which a
// test checks.

#include <string>
#include <string_view>

namespace kit {

struct KitKeys {
  static constexpr std::string_view coins = "Coins";                // int: the coin balance
  static constexpr std::string_view truckId = "TruckID";            // int: the selected truck
  static constexpr std::string_view truckColor = "TruckColor";      // int, + truck: paint colour index
  static constexpr std::string_view ambientSound = "AmbientSound";  // int: 3 on, 0 off
  static constexpr std::string_view levelXp = "LevelXP";            // int: experience points
  // int: the chosen level of the first and of the second map.
  static constexpr std::string_view truckLevelId = "TruckLevelID";
  static constexpr std::string_view truckLevelIdMap2 = "TruckLevelIDmap2";
  // int, + truck: upgrade steps bought on the upgrade screen ("Engine" + T ...).
  static constexpr std::string_view engine = "Engine";
  static constexpr std::string_view speed = "Speed";
  static constexpr std::string_view brake = "Brake";
  // int: play counters: levels passed, levels failed, distinct levels passed, collisions.
  static constexpr std::string_view totalPassed = "TotalPassed";
  static constexpr std::string_view totalFailed = "TotalFailed";
  static constexpr std::string_view passedLevels = "PassedLevels";
  static constexpr std::string_view totalCollisions = "TotalCollisions";
  // int, + scene name + "/" + level: 1 once that level was passed; the kit's own key.
  static constexpr std::string_view levelPassedMark = "KitLevelPassed";
  // int: set once the kit's first-run values are written; the kit's own key.
  static constexpr std::string_view firstRunDone = "KitFirstRunDone";
  // int, + truck: 3 once a truck with a price is bought; the kit's own key.
  static constexpr std::string_view truckOwned = "KitTruckOwned";
  // string: the game mode chosen in the menu; "TimeMode" runs the cargo countdown.
  static constexpr std::string_view gameMode = "GameMode";
  static constexpr std::string_view timeMode = "TimeMode";
  // string, one per action of the driving keys: the player's keys for it, separated by tabs (empty:
  // no key); missing: the action's default keys. The kit's own keys.
  static constexpr std::string_view keyDrive = "KitKeyDrive";
  static constexpr std::string_view keyReverse = "KitKeyReverse";
  static constexpr std::string_view keySteerLeft = "KitKeySteerLeft";
  static constexpr std::string_view keySteerRight = "KitKeySteerRight";
  static constexpr std::string_view keyHandBrake = "KitKeyHandBrake";
  static constexpr std::string_view keyForksUp = "KitKeyForksUp";
  static constexpr std::string_view keyForksDown = "KitKeyForksDown";
  static constexpr std::string_view keyHorn = "KitKeyHorn";
  static constexpr std::string_view keyCameraLeft = "KitKeyCameraLeft";
  static constexpr std::string_view keyCameraRight = "KitKeyCameraRight";
  static constexpr std::string_view keyRestart = "KitKeyRestart";
  // int: the steering wheel's axis that steers, throttles or brakes, from 0 (-1: none; missing: the
  // device's own layout); and 1 when it runs the other way. The kit's own keys.
  static constexpr std::string_view axisSteer = "KitAxisSteer";
  static constexpr std::string_view axisThrottle = "KitAxisThrottle";
  static constexpr std::string_view axisBrake = "KitAxisBrake";
  static constexpr std::string_view axisSteerInverted = "KitAxisSteerInverted";
  static constexpr std::string_view axisThrottleInverted = "KitAxisThrottleInverted";
  static constexpr std::string_view axisBrakeInverted = "KitAxisBrakeInverted";
  static constexpr int owned = 3;  // ownership value of a bought item
};

// word + number ("TruckColor" + 2 -> "TruckColor2").
inline std::string kitKey(std::string_view word, int number) {
  return std::string(word) + std::to_string(number);
}
// truck + word + number (0, "Exhaust", 2 -> "0Exhaust2").
inline std::string kitKey(int truck, std::string_view word, int number) {
  return std::to_string(truck) + std::string(word) + std::to_string(number);
}
// truck + word (0, "ExhaustID" -> "0ExhaustID").
inline std::string kitKey(int truck, std::string_view word) {
  return std::to_string(truck) + std::string(word);
}

}  // namespace kit
