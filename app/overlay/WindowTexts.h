/*
 * Gathers the window's own English wording as compile-time constants. Each text has a name for the
 * code that shows it, and the list at the end repeats the same texts so that code such as a check
 * can walk them without knowing the names. Some texts hold {} places, which have to be filled
 * before the player sees them. The kinds of advert stand apart as a small table of their own and
 * are not in that list.
 */
#pragma once
// The texts the window shows of its own, beside the scenes' (each needs its entry in every language's
// file, as the scenes' texts do; tests/overlay checks that they have).

#include <array>
#include <string_view>

namespace app {

// Everything here is static and constexpr, so no object is needed. The views point at string
// literals, which last as long as the program, so a view may be kept without copying its text.
struct WindowTexts {
  static constexpr std::string_view loading = "Loading ...";
  static constexpr std::string_view screenshotSaved = "Screenshot saved";
  static constexpr std::string_view noScreenshot = "No screenshot";
  static constexpr std::string_view advert = "Advert";
  static constexpr std::string_view rewardEarned = "Reward earned";
  // The unit stands inside the text, beside the place for the number: 5 gives "Reward in 5 s".
  static constexpr std::string_view rewardIn = "Reward in {} s";
  static constexpr std::string_view close = "Close";
  // Three places, filled in this order: the speed, the current frame and the number of frames. 2,
  // 120 and 600 give "Replay 2x   frame 120 of 600".
  static constexpr std::string_view replay = "Replay {}x   frame {} of {}";
  static constexpr std::string_view replayOver = "over: every frame as recorded";
  // One place, for the first frame that differed; replayOver has none.
  static constexpr std::string_view replayOverDiffering = "over: from frame {} not as recorded";
  static constexpr std::string_view replayDiffering = "not as recorded from frame {}";
  static constexpr std::string_view replayPaused = "paused";
  static constexpr std::string_view replayKeys = "Space: pause / play   . : one frame   1-4: 1x 2x 4x 8x";
  // The game service's screens and the store's review dialog.
  static constexpr std::string_view leaderboard = "Leaderboard";
  static constexpr std::string_view achievements = "Achievements";
  static constexpr std::string_view notSignedIn = "Not signed in to the game service";
  static constexpr std::string_view noSuchLeaderboard = "The game service has no such leaderboard";
  static constexpr std::string_view noScores = "No scores yet";
  static constexpr std::string_view scoresSent = "The scores sent with Send a score";
  static constexpr std::string_view noAchievements = "No achievements unlocked yet";
  static constexpr std::string_view rateTitle = "Rate this game";
  static constexpr std::string_view rateQuestion =
      "How many stars do you give it? The store keeps your rating.";
  static constexpr std::string_view notNow = "Not now";
  // The kinds of advert, as the advertising SDK names them.
  static constexpr std::array<std::string_view, 5> advertKinds{"banner", "interstitial", "rewarded",
                                                               "rewarded-interstitial", "app-open"};

  // A new text has to be added here by hand, and the size raised with it. Too small a size does
  // not compile, but one too large does, and leaves empty views at the end. The list stays below
  // the texts because its initialiser can only name members declared before it.
  static constexpr std::array<std::string_view, 23> all{loading,
                                                        screenshotSaved,
                                                        noScreenshot,
                                                        advert,
                                                        rewardEarned,
                                                        rewardIn,
                                                        close,
                                                        replay,
                                                        replayOver,
                                                        replayOverDiffering,
                                                        replayDiffering,
                                                        replayPaused,
                                                        replayKeys,
                                                        leaderboard,
                                                        achievements,
                                                        notSignedIn,
                                                        noSuchLeaderboard,
                                                        noScores,
                                                        scoresSent,
                                                        noAchievements,
                                                        rateTitle,
                                                        rateQuestion,
                                                        notNow};
};

}  // namespace app
