#pragma once
// The small value types of the advertising SDK: requests, errors, rewards, paid values, banner
// positions and sizes, screen orientations.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ads {

// Where a banner sits on the screen.
enum class AdPosition {
  top = 0,
  bottom = 1,
  topLeft = 2,
  topRight = 3,
  bottomLeft = 4,
  bottomRight = 5,
  center = 6
};

// The screen orientation passed with an app-open request (portrait is 1).
enum class ScreenOrientation {
  portrait = 1,
  portraitUpsideDown = 2,
  landscapeLeft = 3,
  landscapeRight = 4,
  autoRotation = 5
};

// A banner's size in density-independent pixels.
struct AdSize {
  int width = 320;
  int height = 50;
  // The standard banner (320 x 50).
  static AdSize banner() { return {320, 50}; }
};

// What an advert is requested with: targeting keywords, none for a plain request.
struct AdRequest {
  std::vector<std::string> keywords;
  AdRequest& addKeyword(std::string keyword) {
    keywords.push_back(std::move(keyword));
    return *this;
  }
};

// Why a load or a presentation failed.
struct AdError {
  int code = 0;
  std::string message;
};

// What a rewarded advert grants; the game decides what it is worth.
struct Reward {
  std::string type = "coins";
  double amount = 1.0;
};

// The value an advert earned, in millionths of the currency unit.
struct AdValue {
  std::int64_t value = 0;
  std::string currencyCode = "USD";
};

enum class AdKind { banner, interstitial, rewarded, rewardedInterstitial, appOpen };
const char* adKindName(AdKind kind);

// Where the SDK raises its events and completion callbacks.
enum class AdEventThread { worker, main };

}  // namespace ads
