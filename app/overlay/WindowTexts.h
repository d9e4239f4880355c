#pragma once
// The texts the window shows of its own, beside the scenes' (each needs its entry in every language's
// file, as the scenes' texts do; tests/overlay checks that they have).

#include <array>
#include <string_view>

namespace app {

struct WindowTexts {
  static constexpr std::string_view loading = "Loading ...";
  static constexpr std::string_view screenshotSaved = "Screenshot saved";
  static constexpr std::string_view noScreenshot = "No screenshot";
  static constexpr std::string_view advert = "Advert";
  static constexpr std::string_view rewardEarned = "Reward earned";
  static constexpr std::string_view rewardIn = "Reward in {} s";
  static constexpr std::string_view close = "Close";
  static constexpr std::string_view replay = "Replay {}x   frame {} of {}";
  static constexpr std::string_view replayOver = "over: every frame as recorded";
  static constexpr std::string_view replayOverDiffering = "over: from frame {} not as recorded";
  static constexpr std::string_view replayDiffering = "not as recorded from frame {}";
  static constexpr std::string_view replayPaused = "paused";
  static constexpr std::string_view replayKeys = "Space: pause / play   . : one frame   1-4: 1x 2x 4x 8x";
  // The kinds of advert, as the advertising SDK names them.
  static constexpr std::array<std::string_view, 5> advertKinds{"banner", "interstitial", "rewarded",
                                                               "rewarded-interstitial", "app-open"};

  static constexpr std::array<std::string_view, 13> all{
      loading, screenshotSaved, noScreenshot,        advert,          rewardEarned, rewardIn,  close,
      replay,  replayOver,      replayOverDiffering, replayDiffering, replayPaused, replayKeys};
};

}  // namespace app
