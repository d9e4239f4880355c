/*
 * Simulates an advertising SDK on the engine's clock. Adverts are tracked by weak pointers, and
 * their loads and events wait in one list of due entries. Once per frame beforeFrame runs the
 * actions queued from other threads, grants a reward whose time has come, then settles and raises
 * what is due. A single slot holds the full-screen advert, and an advert must leave it before
 * another can be presented. Just the action queue is guarded by a mutex; the other state belongs
 * to the main thread.
 */
#include "platform/ads/AdSdk.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/World.h"

namespace ads {

namespace {

const AdError invalidAdUnit{1, "Invalid ad unit id."};
const AdError presentFailed{2, "The advert could not be presented."};
const AdError screenTaken{3, "Another advert is on the screen."};

// The kinds that can earn a reward; present and earnReward both ask here, so they cannot disagree.
bool rewards(AdKind kind) {
  return kind == AdKind::rewarded || kind == AdKind::rewardedInterstitial;
}

}  // namespace

AdSdk::AdSdk(engine::World& world) : world_(world), mainThread_(std::this_thread::get_id()) {}

// Callers may hold adverts longer than the SDK lives. Clearing their link makes a later load or
// show on them do nothing.
AdSdk::~AdSdk() {
  for (const std::weak_ptr<Ad>& weak : ads_) {
    if (std::shared_ptr<Ad> ad = weak.lock()) ad->sdk_ = nullptr;
  }
}

// --- Configuration ---------------------------------------------------------------------------------

const AdUnitConfig& AdSdk::config(std::string_view adUnitId) const {
  auto found = units_.find(adUnitId);
  return found == units_.end() ? defaults_ : found->second;
}

void AdSdk::configure(std::string adUnitId, AdUnitConfig config) {
  units_[std::move(adUnitId)] = std::move(config);
}

bool AdSdk::applySettings(const nlohmann::json& settings, std::string& error) {
  if (!settings.is_object()) {
    error = "the ad settings must be an object";
    return false;
  }
  // The changes are made on copies and moved into place at the end, so an error in the last unit
  // leaves the earlier settings untouched.
  AdEventThread thread = eventThread_;
  AdUnitConfig defaults = defaults_;
  auto units = units_;
  // nlohmann::json keeps object keys sorted, so "defaults" is handled before "units" however the
  // file orders them. The units below rely on that to start from the new defaults.
  for (const auto& [key, value] : settings.items()) {
    if (key == "eventThread") {
      if (value == "worker") {
        thread = AdEventThread::worker;
      } else if (value == "main") {
        thread = AdEventThread::main;
      } else {
        error = "eventThread is \"worker\" or \"main\"";
        return false;
      }
    } else if (key == "defaults") {
      if (!defaults.apply(value, error)) {
        error = "defaults: " + error;
        return false;
      }
    } else if (key == "units") {
      if (!value.is_object()) {
        error = "units must be an object of ad-unit ids";
        return false;
      }
      for (const auto& [unit, unitSettings] : value.items()) {
        // A unit without an entry of its own starts from the defaults given in the same settings.
        auto found = units.find(unit);
        AdUnitConfig config = found == units.end() ? defaults : found->second;
        if (!config.apply(unitSettings, error)) {
          error = "units: '" + unit + "': " + error;
          return false;
        }
        units[unit] = std::move(config);
      }
    } else {
      error = "unknown key '" + key + "' (eventThread, defaults, units)";
      return false;
    }
  }
  eventThread_ = thread;
  defaults_ = std::move(defaults);
  units_ = std::move(units);
  return true;
}

bool AdSdk::applySettingsFile(const std::filesystem::path& file, std::string& error) {
  nlohmann::json settings;
  if (!engine::readJsonFile(file, "the ad settings file " + file.string(), settings, error)) return false;
  if (!applySettings(settings, error)) {
    error = fmt::format("{}: {}", file.string(), error);
    return false;
  }
  return true;
}

nlohmann::json AdSdk::settings() const {
  nlohmann::json units = nlohmann::json::object();
  for (const auto& [unit, config] : units_) units[unit] = config.toJson();
  return nlohmann::json{{"eventThread", eventThread_ == AdEventThread::worker ? "worker" : "main"},
                        {"defaults", defaults_.toJson()},
                        {"units", units}};
}

// --- Adverts ---------------------------------------------------------------------------------------

void AdSdk::track(const std::shared_ptr<Ad>& ad) {
  // Entries of adverts that are gone are removed whenever a new one is made, which keeps the list
  // from growing without end.
  std::erase_if(ads_, [](const std::weak_ptr<Ad>& weak) { return weak.expired(); });
  ads_.push_back(ad);
}

std::shared_ptr<BannerView> AdSdk::createBanner(std::string adUnitId, AdSize size, AdPosition position) {
  auto banner = std::make_shared<BannerView>(*this, std::move(adUnitId), size, position);
  track(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> AdSdk::createInterstitial(std::string adUnitId) {
  auto ad = std::make_shared<InterstitialAd>(*this, std::move(adUnitId));
  track(ad);
  return ad;
}

std::shared_ptr<RewardedAd> AdSdk::createRewarded(std::string adUnitId) {
  auto ad = std::make_shared<RewardedAd>(*this, std::move(adUnitId));
  track(ad);
  return ad;
}

void AdSdk::loadRewardedInterstitial(std::string adUnitId, const AdRequest& request,
                                     RewardedInterstitialLoaded done) {
  auto ad = std::make_shared<RewardedInterstitialAd>(*this, std::move(adUnitId), std::move(done));
  track(ad);
  // The tracking list has a weak pointer, so after this returns it is the scheduled load that
  // keeps the advert alive. loadAppOpen works the same way.
  ad->beginLoad(request);
}

void AdSdk::loadAppOpen(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                        AppOpenLoaded done) {
  auto ad = std::make_shared<AppOpenAd>(*this, std::move(adUnitId), orientation, std::move(done));
  track(ad);
  ad->beginLoad(request);
}

std::vector<std::shared_ptr<Ad>> AdSdk::liveAds() const {
  std::vector<std::shared_ptr<Ad>> live;
  for (const std::weak_ptr<Ad>& weak : ads_) {
    if (std::shared_ptr<Ad> ad = weak.lock()) live.push_back(std::move(ad));
  }
  return live;
}

std::vector<std::shared_ptr<BannerView>> AdSdk::visibleBanners() const {
  std::vector<std::shared_ptr<BannerView>> shown;
  for (const std::shared_ptr<Ad>& ad : liveAds()) {
    // A banner that is loading again is not in the loaded state, so it drops out of this list
    // until the new load succeeds.
    if (ad->kind() != AdKind::banner || !ad->isLoaded()) continue;
    auto banner = std::static_pointer_cast<BannerView>(ad);
    if (banner->isVisible()) shown.push_back(std::move(banner));
  }
  return shown;
}

// --- Timeline --------------------------------------------------------------------------------------

double AdSdk::now() const {
  return world_.time().realTime;
}

// Adds an entry in two parts: settle, which may be empty, changes the state and may cancel the
// entry; raise then tells the handlers. A negative delay counts as 0, and the running number keeps
// entries with the same time in the order they were added.
void AdSdk::schedule(double delaySeconds, std::function<bool()> settle, std::function<void()> raise) {
  due_.push_back(Due{now() + std::max(delaySeconds, 0.0), nextOrder_++, std::move(settle), std::move(raise)});
}

void AdSdk::scheduleLoad(const std::shared_ptr<Ad>& ad) {
  const AdUnitConfig& config = this->config(ad->adUnitId());
  // An empty ad-unit id fails to load whatever the configuration says, with an error of its own.
  bool fills = config.fills && !ad->adUnitId().empty();
  AdError error = ad->adUnitId().empty() ? invalidAdUnit : config.error;
  unsigned generation = ad->loadGeneration_;
  schedule(
      config.loadSeconds,
      [ad, fills, generation] {
        // Checked when the load falls due, not when it was asked for. If the advert was loaded
        // again or destroyed meanwhile, false cancels the event too.
        if (ad->loadGeneration_ != generation || ad->state() != AdState::loading) return false;
        ad->state_ = fills ? AdState::loaded : AdState::failed;
        return true;
      },
      [ad, fills, error] {
        if (fills) {
          ad->raiseLoaded();
        } else {
          ad->raiseLoadFailed(error);
        }
      });
}

bool AdSdk::present(const std::shared_ptr<Ad>& ad) {
  if (onScreen_) return false;
  const AdUnitConfig& config = this->config(ad->adUnitId());
  ad->state_ = AdState::showing;
  onScreen_ = ad;
  screenState_ = Screen{ad->kind(), ad->adUnitId(), now(), std::nullopt, false};
  // Shown at 20 with rewardSeconds 5, the reward comes at 25. A negative rewardSeconds leaves the
  // time unset, and then the reward comes just by a call to earnReward.
  if (rewards(ad->kind()) && config.rewardSeconds >= 0.0)
    screenState_.rewardAt = now() + config.rewardSeconds;
  return true;
}

void AdSdk::presentAppOpen(const std::shared_ptr<AppOpenAd>& appOpen) {
  std::shared_ptr<Ad> ad = appOpen;  // its raise hooks are the SDK's to call
  const AdUnitConfig& config = this->config(ad->adUnitId());
  if (config.presentFails || onScreen_) {
    // When both reasons apply, the configured failure is the one reported.
    AdError error = config.presentFails ? presentFailed : screenTaken;
    ad->state_ = AdState::closed;  // a failed presentation uses the advert up
    schedule(0.0, {}, [ad, error] { ad->raisePresentFailed(error); });
    return;
  }
  present(ad);
  AdValue paid = config.paid;
  // The three events share one due time, so their order here is the order in which the handlers
  // get them: presented, impression, paid.
  schedule(0.0, {}, [ad] { ad->raisePresented(); });
  schedule(0.0, {}, [ad] { ad->raiseImpression(); });
  schedule(0.0, {}, [ad, paid] { ad->raisePaid(paid); });
}

void AdSdk::leaveScreen(const Ad& ad) {
  // Compared by identity, so destroying an advert that is not on the screen leaves the one showing
  // alone.
  if (onScreen_.get() == &ad) onScreen_.reset();
}

std::optional<AdSdk::Screen> AdSdk::screen() const {
  if (!onScreen_) return std::nullopt;
  return screenState_;
}

bool AdSdk::closeScreen() {
  if (!onScreen_) return false;
  // The local pointer takes over ownership, so the slot is free at once while the advert lives on
  // for its closed event. A new advert can therefore be presented before that event is raised.
  std::shared_ptr<Ad> ad = std::move(onScreen_);
  onScreen_.reset();
  ad->state_ = AdState::closed;
  schedule(0.0, {}, [ad] { ad->raiseClosed(); });
  return true;
}

// Grants at most one reward for each showing, as present starts with rewardEarned false. The
// screen stays taken; closing is a separate step, and a reward earned before it is raised first.
bool AdSdk::earnReward() {
  if (!onScreen_ || !rewards(onScreen_->kind()) || screenState_.rewardEarned) return false;
  screenState_.rewardEarned = true;
  std::shared_ptr<Ad> ad = onScreen_;
  schedule(0.0, {}, [ad] { ad->raiseReward(Reward{}); });
  return true;
}

// --- Threads ---------------------------------------------------------------------------------------

void AdSdk::runOnMainThread(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(action));
}

std::size_t AdSdk::queuedActions() const {
  std::lock_guard lock(queueMutex_);
  return queue_.size();
}

std::thread::id AdSdk::eventThreadId() const {
  return eventThread_ == AdEventThread::worker ? worker_.id() : mainThread_;
}

// Runs one handler on the chosen event thread. Exceptions that arrive here are logged and go no
// further, so one failing handler does not stop the events due after it.
void AdSdk::raise(const std::function<void()>& event) {
  if (!event) return;
  try {
    if (eventThread_ == AdEventThread::main) {
      event();
    } else {
      worker_.run(event);
    }
  } catch (const std::exception& e) {
    world_.log().error(fmt::format("an advert's event handler failed: {}", e.what()));
  } catch (...) {
    world_.log().error("an advert's event handler failed");
  }
}

void AdSdk::drainQueue(engine::World& world) {
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard lock(queueMutex_);
    // The queue is emptied under the lock and run outside it, so an action may itself call
    // runOnMainThread; what it adds waits for the next drain.
    actions.swap(queue_);
  }
  for (std::function<void()>& action : actions) {
    try {
      action();
    } catch (const std::exception& e) {
      world.log().error(fmt::format("an action queued by the advertising SDK failed: {}", e.what()));
    } catch (...) {
      world.log().error("an action queued by the advertising SDK failed");
    }
  }
}

void AdSdk::runDue(engine::World&) {
  // Only what was due when the frame began: events that handlers schedule now come next frame.
  double at = now();
  std::vector<Due> ready;
  // Entries still in the future go to the front and stay. With the clock at 10 and entries at 9,
  // 12 and 10, the one at 12 stays and the other two move to ready.
  auto split = std::stable_partition(due_.begin(), due_.end(), [at](const Due& d) { return d.at > at; });
  std::move(split, due_.end(), std::back_inserter(ready));
  // Removed before any handler runs, because a handler may schedule new entries into due_ and so
  // invalidate its iterators.
  due_.erase(split, due_.end());
  // Oldest time first, then the order of scheduling; the running number makes the result the same
  // on each run.
  std::sort(ready.begin(), ready.end(),
            [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  for (Due& due : ready) {
    // The state is settled right before its event, so a handler finds an advert already marked
    // loaded or failed. Entries without a settle part go straight to raise.
    if (due.settle && !due.settle()) continue;
    raise(due.raise);
  }
}

// The order matters. A close queued by another thread takes effect before the reward check, so
// that advert earns nothing more; and the reward is granted before runDue, so its event, which has
// no delay, is raised in the same frame.
void AdSdk::beforeFrame(engine::World& world) {
  drainQueue(world);
  if (onScreen_ && screenState_.rewardAt && !screenState_.rewardEarned && now() >= *screenState_.rewardAt) {
    earnReward();
  }
  runDue(world);
}

}  // namespace ads
