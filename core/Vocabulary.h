#pragma once
// The words every part of the game shares: the stored keys, the scene names and the tags. The truck
// kit reads and writes many of the same keys, so their spelling and meaning are fixed here once.

#include <string>
#include <string_view>

// Keys of the preferences store. Composite keys join a fixed word and the decimal text of a number
// without separators or leading zeros, in the order the key names them (see compositeKey).
struct Keys {
  // int: the player's coin balance.
  static constexpr std::string_view coins = "Coins";
  // int: index of the selected truck (T in the truck keys below).
  static constexpr std::string_view truckId = "TruckID";
  // int, per truck: upgrade step, index into the upgrade tables ("Engine" + T ...).
  static constexpr std::string_view engine = "Engine";
  static constexpr std::string_view speed = "Speed";
  static constexpr std::string_view brake = "Brake";
  // int, per truck: paint colour index ("TruckColor" + T).
  static constexpr std::string_view truckColor = "TruckColor";
  // Accessory words: C + word + n is the ownership of item n of car C (3 = owned);
  // C + word + "ID" is the fitted item of car C.
  static constexpr std::string_view exhaust = "Exhaust";
  static constexpr std::string_view guard = "Guard";
  static constexpr std::string_view horn = "Horn";
  static constexpr std::string_view fittedSuffix = "ID";
  // int: chosen level of the first and of the second map.
  static constexpr std::string_view truckLevelId = "TruckLevelID";
  static constexpr std::string_view truckLevelIdMap2 = "TruckLevelIDmap2";
  // int: play counters kept by the truck kit.
  static constexpr std::string_view totalPassed = "TotalPassed";
  static constexpr std::string_view totalFailed = "TotalFailed";
  static constexpr std::string_view passedLevels = "PassedLevels";
  static constexpr std::string_view totalCollisions = "TotalCollisions";
  static constexpr std::string_view levelXp = "LevelXP";
  // int: control scheme: 0 steering wheel, 1 arrow buttons, 3 tilt.
  static constexpr std::string_view controlType = "ControlType";
  // int, 3 = on, 0 = off: settings screen switches.
  static constexpr std::string_view ambientSound = "AmbientSound";
  static constexpr std::string_view shaft = "Shaft";
  static constexpr std::string_view amplifyColor = "amplifyColor";
  // int: indices chosen in the settings dropdowns.
  static constexpr std::string_view quality = "Quality";
  static constexpr std::string_view resolution = "Resolution";
  // int: the window's frame-rate cap chosen on the settings screen: 30, 60, or 0 for unlimited.
  static constexpr std::string_view frameRateCap = "FrameRateCap";
  // The desktop's display choices (menu/DisplaySettings.h). int: 1 fullscreen, 0 windowed.
  static constexpr std::string_view windowMode = "WindowMode";
  // int: the window's size and place when last windowed (screen coordinates).
  static constexpr std::string_view windowWidth = "WindowWidth";
  static constexpr std::string_view windowHeight = "WindowHeight";
  static constexpr std::string_view windowX = "WindowX";
  static constexpr std::string_view windowY = "WindowY";
  // int: the size of the screen's texts in per cent: 75, 100, 125 or 150.
  static constexpr std::string_view uiScale = "UiScale";
  // int: colours of target zones, gates and guide arrows: 0 standard, 1 safe for red-green colour
  // blindness.
  static constexpr std::string_view colourPalette = "ColourPalette";
  // string: the language of the screen's texts, "en" or "tr"; none stored: the system's.
  static constexpr std::string_view language = "Language";
  // string, "true" or "false": in-level sound and music toggles.
  static constexpr std::string_view chkSounds = "chkSounds";
  static constexpr std::string_view chkMusic = "chkMusic";
  // float in [0, 1]: the settings screen's volumes, beside the toggles (which still silence all).
  static constexpr std::string_view masterVolume = "MasterVolume";
  static constexpr std::string_view musicVolume = "MusicVolume";
  static constexpr std::string_view effectsVolume = "EffectsVolume";
  static constexpr std::string_view engineVolume = "EngineVolume";
  // int, 3 = on, 0 = off: binaural sound for headphones.
  static constexpr std::string_view headphones3d = "Headphones3D";
  // string: game mode chosen in the main menu; only timeMode has a meaning.
  static constexpr std::string_view gameMode = "GameMode";
  // int: cargo pieces counted in the current level.
  static constexpr std::string_view sayi = "sayi";
  // int: money total of the level scripts.
  static constexpr std::string_view playerScore = "Player Score";
  // string: licence-plate text.
  static constexpr std::string_view username = "username";
  // int: 1 once the remove-ads action has run.
  static constexpr std::string_view ads = "ads";
};

// Stored values with a fixed meaning.
struct StoredValues {
  static constexpr int on = 3;  // settings switches and accessory ownership
  static constexpr int off = 0;
  static constexpr std::string_view yes = "true";  // sound and music toggles
  static constexpr std::string_view no = "false";
  static constexpr std::string_view timeMode = "TimeMode";
};

// A composite key: word + number ("Engine" + 2 -> "Engine2"), or number + word + number
// (car 0, "Exhaust", 2 -> "0Exhaust2"), or number + word (car 0, "ExhaustID" -> "0ExhaustID").
std::string compositeKey(std::string_view word, int number);
std::string compositeKey(int car, std::string_view word, int number);
std::string compositeKey(int car, std::string_view word);

// Scenes loaded by name; build index 0 is the main menu and 1 the selection screen.
struct SceneNames {
  static constexpr int menuIndex = 0;
  static constexpr int selectionIndex = 1;
  static constexpr std::string_view giris = "giris";
  static constexpr std::string_view serbest = "serbest";
  static constexpr std::string_view serbest1 = "serbest1";
  static constexpr std::string_view garage = "Garage";
  static constexpr std::string_view garageLower = "garage";  // the same scene, as the result panel names it
  static constexpr std::string_view drift = "drift";
  static constexpr std::string_view levelSelects = "Level Selects";
  static constexpr std::string_view shop = "Shop";
  // Substrings tested in the active scene's name.
  static constexpr std::string_view garagePart = "Garage";
  static constexpr std::string_view menuPart = "Menu";
};

// Tags on scene objects, compared exactly.
struct Tags {
  static constexpr std::string_view player = "Player";
  static constexpr std::string_view cargo = "Cargo";
  static constexpr std::string_view finish = "Finish";
  static constexpr std::string_view forkPlatform = "ForkPlatform";
  static constexpr std::string_view win = "win";
  static constexpr std::string_view engel2 = "engel2";
  static constexpr std::string_view parket = "parket";
  static constexpr std::string_view kargo = "kargo";
  static constexpr std::string_view kargo2 = "kargo2";
  static constexpr std::string_view modifiye = "modifiye";
  static constexpr std::string_view parkyap = "parkyap";
  static constexpr std::string_view mainCamera = "MainCamera";
  static constexpr std::string_view road = "Road";
};
