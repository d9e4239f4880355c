#pragma once
// The mobile-advertising SDK, simulated. It makes banner, interstitial, rewarded, rewarded-
// interstitial and app-open adverts; each load fills or fails after the delay that its ad-unit id
// is configured with (AdUnitConfig), on the world's real-time clock, so a timeline plays out the
// same way on every run. Components reach it with world().of<AdSdk>().
//
// Frame: before the per-frame steps (beforeFrame) the SDK first runs the actions queued for the
// main loop (runOnMainThread), then settles the loads, countdowns and screen changes that are due
// and raises their events and completion callbacks: on its worker thread (the default) or on the
// main thread (setEventThread). The main loop hands each raise to the worker and waits for it, so
// handlers run on another thread at repeatable moments.
//
// The screen: at most one full-screen advert shows at a time. The window draws it as a panel with
// a close button (and a reward countdown); headless, the console closes it and earns the reward
// (addAdCommands). The player closing it, or the countdown running out, raises the events.
//
// Threads: runOnMainThread(), onMainThread() and the adverts' isLoaded() work on any thread; the
// rest of the SDK belongs to the main thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ads/Ad.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdUnitConfig.h"
#include "platform/ads/AdWorker.h"
#include "platform/engine/Backend.h"

namespace engine {
class World;
}  // namespace engine

namespace ads {

class BannerView;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
class AppOpenAd;

class AdSdk final : public engine::Backend {
 public:
  // The advert (or none) and the load error (or none).
  using RewardedInterstitialLoaded =
      std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;
  using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

  // The thread that makes the SDK is its main thread.
  explicit AdSdk(engine::World& world);
  AdSdk(const AdSdk&) = delete;
  AdSdk& operator=(const AdSdk&) = delete;
  ~AdSdk() override;

  // --- Configuration -----------------------------------------------------------------------------
  void setEventThread(AdEventThread thread) { eventThread_ = thread; }
  AdEventThread eventThread() const { return eventThread_; }
  // The config of one ad-unit id (the defaults unless it has its own).
  const AdUnitConfig& config(std::string_view adUnitId) const;
  void configure(std::string adUnitId, AdUnitConfig config);
  const AdUnitConfig& defaults() const { return defaults_; }
  void setDefaults(AdUnitConfig config) { defaults_ = std::move(config); }
  // Takes settings text (see AdUnitConfig.h); all or nothing: false, with `error`, changes nothing.
  bool applySettings(const nlohmann::json& settings, std::string& error);
  bool applySettingsFile(const std::filesystem::path& file, std::string& error);
  // The current settings, as settings text would hold them.
  nlohmann::json settings() const;

  // --- Adverts -----------------------------------------------------------------------------------
  std::shared_ptr<BannerView> createBanner(std::string adUnitId, AdSize size, AdPosition position);
  std::shared_ptr<InterstitialAd> createInterstitial(std::string adUnitId);
  std::shared_ptr<RewardedAd> createRewarded(std::string adUnitId);
  // Loads a rewarded interstitial; `done` gets the advert once loaded, or the error.
  void loadRewardedInterstitial(std::string adUnitId, const AdRequest& request,
                                RewardedInterstitialLoaded done);
  // Loads an app-open advert for `orientation`; `done` gets the advert once loaded, or the error.
  void loadAppOpen(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                   AppOpenLoaded done);

  // --- Main-loop dispatch (any thread) -----------------------------------------------------------
  // Queues `action` to run on the main thread during the next frame's steps.
  void runOnMainThread(std::function<void()> action);
  bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }
  std::size_t queuedActions() const;

  // The option that pauses the app while a full-screen advert covers it (on the other phone platform;
  // the simulation plays a phone where it changes nothing).
  void setPauseWhileCovered(bool pause) { pausesWhileCovered_ = pause; }
  bool pausesWhileCovered() const { return pausesWhileCovered_; }

  // --- The screen --------------------------------------------------------------------------------
  struct Screen {
    AdKind kind;
    std::string adUnitId;
    double shownAt = 0.0;            // real-time clock
    std::optional<double> rewardAt;  // when the countdown ends; none without a countdown
    bool rewardEarned = false;
  };
  // The full-screen advert on the screen, or none.
  std::optional<Screen> screen() const;
  // The player closes the full-screen advert; false when none shows.
  bool closeScreen();
  // The player has watched the rewarded advert on screen to the end; false when none shows or its
  // reward was earned already.
  bool earnReward();
  // The banners that are loaded and shown, for drawing.
  std::vector<std::shared_ptr<BannerView>> visibleBanners() const;

  // Every advert still held by someone, oldest first (the console's status).
  std::vector<std::shared_ptr<Ad>> liveAds() const;
  // The id of the thread events are raised on: the worker's, or the main thread's.
  std::thread::id eventThreadId() const;

  void beforeFrame(engine::World& world) override;

 private:
  friend class Ad;
  friend class BannerView;
  friend class AppOpenAd;
  friend class RewardedInterstitialAd;

  struct Due {
    double at = 0.0;
    std::uint64_t order = 0;
    std::function<bool()> settle;  // on the main thread, at the due moment; false drops the raise
    std::function<void()> raise;   // then on the event thread (may be empty)
  };

  double now() const;
  void track(const std::shared_ptr<Ad>& ad);
  // Runs `settle` (may be empty) then `raise` once `delaySeconds` of real time have passed (before a frame's
  // per-frame steps).
  void schedule(double delaySeconds, std::function<bool()> settle, std::function<void()> raise);
  // Loads `ad`: after its unit's delay it fills (loaded) or fails; the matching raise follows.
  void scheduleLoad(const std::shared_ptr<Ad>& ad);
  // Puts `ad` on the screen; false when another advert covers it.
  bool present(const std::shared_ptr<Ad>& ad);
  // Presents an app-open advert, or raises its failure to present.
  void presentAppOpen(const std::shared_ptr<AppOpenAd>& ad);
  void leaveScreen(const Ad& ad);
  void raise(const std::function<void()>& event);
  void drainQueue(engine::World& world);
  void runDue(engine::World& world);

  engine::World& world_;
  std::thread::id mainThread_;
  AdEventThread eventThread_ = AdEventThread::worker;
  AdUnitConfig defaults_;
  std::map<std::string, AdUnitConfig, std::less<>> units_;
  bool pausesWhileCovered_ = false;

  std::vector<std::weak_ptr<Ad>> ads_;
  std::vector<Due> due_;
  std::uint64_t nextOrder_ = 0;
  std::shared_ptr<Ad> onScreen_;
  Screen screenState_{};

  mutable std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;

  AdWorker worker_;  // last: joined before the rest goes away
};

}  // namespace ads
