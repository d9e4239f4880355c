/*
 * Requests adverts from the SDK, shows them on demand and passes earned rewards to the scene.
 * onCreate settles which manager is the live one, onStart makes the first requests, and the show
 * methods use whatever has arrived by then. The banner, interstitial and rewarded adverts belong
 * to the component, whose events come back to it through a handle on the main thread. The rewarded
 * interstitial and app-open adverts arrive in load callbacks and are kept in the atomic Shared
 * block, which those callbacks can fill without touching the component.
 */
#include "services/AdManager.h"

#include <fmt/format.h>

#include "platform/engine/World.h"
#include "services/RewardReceiver.h"

engine::Handle<AdManager> AdManager::instance;

namespace {

// Runs `work` now on the main thread, or hands it to the main loop from any other thread.
void onMainThread(ads::AdSdk& sdk, std::function<void()> work) {
  if (sdk.onMainThread()) {
    work();
  } else {
    sdk.runOnMainThread(std::move(work));
  }
}

}  // namespace

// Members missing from this list take their in-class defaults, so the copy gets a Shared block of
// its own and no routine or advert of the original.
AdManager::AdManager(const AdManager& other)
    : Component(other),
      bannerID(other.bannerID),
      interstitialID(other.interstitialID),
      rewardedVideoID(other.rewardedVideoID),
      rewardedInterstitialID(other.rewardedInterstitialID),
      appOpenID(other.appOpenID),
      bannerPozisyonu(other.bannerPozisyonu),
      orientation(other.orientation) {}

ads::AdSdk& AdManager::sdk() const {
  return world().of<ads::AdSdk>();
}

void AdManager::describe(engine::TypeBuilder<AdManager>& t) {
  t.name("AdManager");
  t.about(
      "The game's one link to the advertising SDK: loads and shows the banner, interstitial, rewarded and "
      "app-open adverts, and lives for the whole run.");
  t.field("bannerID", &AdManager::bannerID);
  t.field("interstitialID", &AdManager::interstitialID);
  t.field("rewardedVideoID", &AdManager::rewardedVideoID);
  t.field("rewardedInterstitialID", &AdManager::rewardedInterstitialID);
  t.field("appOpenID", &AdManager::appOpenID);
  t.field("bannerPozisyonu", &AdManager::bannerPozisyonu);
  t.field("orientation", &AdManager::orientation);
  // These actions go through member wrappers that call the static operations, so a scene button
  // bound to any manager reaches the live one.
  t.action("BannerGoster", &AdManager::bannerGosterAction);
  t.action("BannerGizle", &AdManager::bannerGizleAction);
  t.action("InterstitialHazirMi", &AdManager::interstitialHazirMiAction);
  t.action("InterstitialReklamAl", &AdManager::interstitialReklamAlAction);
  t.action("InsterstitialGoster", &AdManager::insterstitialGosterAction);
  t.action("ShowRewardedAd", &AdManager::ShowRewardedAd);
  t.action("ShowRewardedInterstitialAd", &AdManager::ShowRewardedInterstitialAd);
  t.action("ShowAppOpenAd", &AdManager::ShowAppOpenAd);
}

double AdManager::realtime() const {
  return world().time().realTime;
}

// --- Lifecycle -------------------------------------------------------------------------------------

void AdManager::onCreate() {
  if (!instance) {
    instance = engine::Handle<AdManager>(this);
    world().keepAcrossLoads(object());
    return;
  }
  if (instance.get() != this) world().destroy(object());
}

void AdManager::onStart() {
  // A duplicate that still gets its start call must not request adverts of its own.
  if (instance.get() != this) return;
  BannerReklamYukle();
  InterstitialReklamYukle();
  RewardedReklamYukle();
  rewardedInterstitialAdYukle();
  AppOpenReklamYukle();
  sdk().setPauseWhileCovered(true);
}

void AdManager::onAppPause(bool paused) {
  // Runs on return to the game, not on leaving it; without a loaded advert the call does nothing.
  if (!paused) ShowAppOpenAd();
}

// --- Loading ---------------------------------------------------------------------------------------

void AdManager::BannerReklamYukle() {
  if (bannerID.empty()) return;
  bannerReklam = sdk().createBanner(bannerID, ads::AdSize::banner(), bannerPozisyonu);
  bannerReklam->load(ads::AdRequest{});
  // The banner is loaded ahead but stays out of sight until BannerGoster shows it.
  bannerReklam->hide();
}

void AdManager::InterstitialReklamYukle() {
  if (interstitialID.empty()) return;
  // The old interstitial is released before its pointer is replaced, whether it was shown, stale
  // or still loading.
  if (interstitialReklam) interstitialReklam->destroy();
  ads::AdSdk& sdk = this->sdk();
  interstitialReklam = sdk.createInterstitial(interstitialID);
  // The event may come after the manager is gone, so the handler holds a handle and resolves it
  // only on the main thread; a raw this could dangle.
  interstitialReklam->closed.add([self = engine::Handle<AdManager>(this), &sdk] {
    onMainThread(sdk, [self] {
      if (AdManager* manager = self.get()) manager->InterstitialDelegate();
    });
  });
  interstitialReklam->load(ads::AdRequest{});
  // A request made at 100 s counts as stale from 110 s; InsterstitialGoster then replaces it
  // instead of waiting on it.
  interstitialIstekTimeoutZamani = static_cast<float>(realtime() + 10.0);
}

void AdManager::RewardedReklamYukle() {
  if (rewardedVideoID.empty()) return;
  ads::AdSdk& sdk = this->sdk();
  rewardedAd = sdk.createRewarded(rewardedVideoID);
  engine::Handle<AdManager> self(this);
  rewardedAd->earnedReward.add([self, &sdk](ads::Reward args) {
    // The reward is captured by value because the work may run after the event has returned.
    onMainThread(sdk, [self, args] {
      if (AdManager* manager = self.get()) manager->HandleUserEarnedReward(args);
    });
  });
  rewardedAd->closed.add([self, &sdk] {
    onMainThread(sdk, [self] {
      if (AdManager* manager = self.get()) manager->HandleRewardedAdClosed();
    });
  });
  rewardedAd->load(ads::AdRequest{});
}

void AdManager::rewardedInterstitialAdYukle() {
  if (rewardedInterstitialID.empty()) return;
  // The callback keeps its own reference to the Shared block, so a late result has somewhere to go
  // even when the component no longer exists.
  sdk().loadRewardedInterstitial(
      rewardedInterstitialID, ads::AdRequest{},
      [shared = shared_](std::shared_ptr<ads::RewardedInterstitialAd> ad, std::optional<ads::AdError> error) {
        adLoadCallback(*shared, std::move(ad), std::move(error));
      });
}

void AdManager::adLoadCallback(Shared& shared, std::shared_ptr<ads::RewardedInterstitialAd> ad,
                               std::optional<ads::AdError> error) {
  // A failed load stores nothing, so an advert already held stays available.
  if (!error && ad) shared.rewardedInterstitialAd.store(std::move(ad));
}

ads::AdRequest AdManager::CreateAdRequest() const {
  // Only the app-open request carries this keyword; the other adverts are loaded with a plain
  // AdRequest.
  return ads::AdRequest{}.addKeyword("game");
}

void AdManager::AppOpenReklamYukle() {
  if (appOpenID.empty()) return;
  ads::AdSdk& sdk = this->sdk();
  // Taken here, on the component's side, so the callback does not have to reach through the
  // manager for the log.
  engine::Log* log = &world().log();
  sdk.loadAppOpen(
      appOpenID, orientation, CreateAdRequest(),
      [shared = shared_, &sdk, log](std::shared_ptr<ads::AppOpenAd> ad, std::optional<ads::AdError> error) {
        if (error || !ad) {
          sdk.runOnMainThread([log] { log->write("appopen not loading"); });
          return;
        }
        sdk.runOnMainThread([log] { log->write("AppOpenAd loaded.Please background the app and return."); });
        shared->appOpenAd.store(std::move(ad));
      });
}

// --- Showing ---------------------------------------------------------------------------------------

void AdManager::BannerGoster() {
  AdManager* manager = instance.get();
  if (!manager) return;
  if (!manager->bannerReklam) manager->BannerReklamYukle();
  // Tested again because an empty bannerID makes the load return without creating a banner.
  if (manager->bannerReklam) manager->bannerReklam->show();
}

void AdManager::BannerGizle() {
  AdManager* manager = instance.get();
  if (manager && manager->bannerReklam) manager->bannerReklam->hide();
}

bool AdManager::InterstitialHazirMi() {
  AdManager* manager = instance.get();
  return manager && manager->interstitialReklam && manager->interstitialReklam->isLoaded();
}

void AdManager::InterstitialReklamAl() {
  AdManager* manager = instance.get();
  if (!manager) return;
  if (!manager->interstitialReklam || !manager->interstitialReklam->isLoaded())
    manager->InterstitialReklamYukle();
}

void AdManager::InsterstitialGoster() {
  AdManager* manager = instance.get();
  if (!manager) return;
  if (!manager->interstitialReklam) manager->InterstitialReklamYukle();
  if (!manager->interstitialReklam) return;
  // Ends an earlier wait, so repeated calls leave one routine polling and one advert is not shown
  // by two of them.
  if (manager->interstitialGosterCoroutine) {
    manager->stopRoutine(manager->interstitialGosterCoroutine);
    manager->interstitialGosterCoroutine = {};
  }
  if (manager->interstitialReklam->isLoaded()) {
    manager->interstitialReklam->show();
    return;
  }
  // Not loaded yet: a request still within its 10 s is left to finish, an older one is replaced.
  // With a request from 100 s, a call at 105 s keeps it and waits until about 107.5 s.
  if (static_cast<float>(manager->realtime()) >= manager->interstitialIstekTimeoutZamani) {
    manager->InterstitialReklamYukle();
  }
  manager->interstitialGosterCoroutine = manager->startRoutine(manager->interstitialGoster());
}

engine::Routine AdManager::interstitialGoster() {
  float istekTimeoutAni = static_cast<float>(realtime() + 2.5);
  while (true) {
    // The pointer is read anew each frame, since a reload can replace the advert during the wait.
    // Loading is tested before the time limit, so an advert that is ready on the last frame is
    // still shown.
    if (interstitialReklam && interstitialReklam->isLoaded()) {
      interstitialReklam->show();
      co_return;
    }
    if (static_cast<float>(realtime()) > istekTimeoutAni) co_return;
    co_await engine::NextFrame{};
  }
}

void AdManager::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

void AdManager::ShowRewardedInterstitialAd() {
  // The local pointer keeps this advert alive through show(), even if a load callback stores
  // another one meanwhile.
  std::shared_ptr<ads::RewardedInterstitialAd> ad = shared_->rewardedInterstitialAd.load();
  if (!ad) return;
  ads::AdSdk& sdk = this->sdk();
  ad->show([self = engine::Handle<AdManager>(this), &sdk](ads::Reward reward) {
    onMainThread(sdk, [self, reward] {
      if (AdManager* manager = self.get()) manager->userEarnedRewardCallback(reward);
    });
  });
}

void AdManager::ShowAppOpenAd() {
  // The flag follows the SDK's events: presented sets it, dismissed and failedToPresent clear it.
  if (shared_->isShowingAppOpenAd.load()) return;
  std::shared_ptr<ads::AppOpenAd> ad = shared_->appOpenAd.load();
  if (!ad) return;
  ads::AdSdk& sdk = this->sdk();
  engine::Log* log = &world().log();
  // The advert holds these handlers, and the shared state holds the advert: weak references
  // keep that from becoming a cycle.
  std::weak_ptr<Shared> weak = shared_;
  // Drops the advert after it has left the screen (main thread).
  auto destroyAppOpen = [weak] {
    std::shared_ptr<Shared> shared = weak.lock();
    if (!shared) return;
    // The advert is read from the Shared block rather than captured, which would make it own
    // itself through its handlers. Storing null afterwards makes later calls to ShowAppOpenAd
    // return early.
    if (std::shared_ptr<ads::AppOpenAd> shown = shared->appOpenAd.load()) {
      shown->destroy();
      shared->appOpenAd.store(nullptr);
    }
  };
  auto setShowing = [weak](bool showing) {
    if (std::shared_ptr<Shared> shared = weak.lock()) shared->isShowingAppOpenAd.store(showing);
  };
  ad->dismissed.add([setShowing, &sdk, log, destroyAppOpen] {
    // The flag changes at once on the event's thread; the log line and the destruction wait for
    // the main thread.
    setShowing(false);
    sdk.runOnMainThread([log, destroyAppOpen] {
      log->write("AppOpenAd dismissed.");
      destroyAppOpen();
    });
  });
  ad->failedToPresent.add([setShowing, &sdk, destroyAppOpen](ads::AdError) {
    setShowing(false);
    sdk.runOnMainThread(destroyAppOpen);
  });
  ad->presented.add([setShowing, &sdk, log] {
    setShowing(true);
    sdk.runOnMainThread([log] { log->write("AppOpenAd presented."); });
  });
  ad->impressionRecorded.add(
      [&sdk, log] { sdk.runOnMainThread([log] { log->write("AppOpenAd recorded an impression."); }); });
  ad->paid.add([&sdk, log](ads::AdValue value) {
    // Both values are copied out first, because the log line is written later on the main thread.
    std::string currency = value.currencyCode;
    long long amount = value.value;
    sdk.runOnMainThread([log, currency, amount] {
      // The format has no closing parenthesis: the line ends with the value's last digit.
      log->write(fmt::format("{0} (currency: {1}, value: {2}", "AppOpenAd received a paid event.", currency,
                             amount));
    });
  });
  // Comes last, so the handlers are in place before the first event can be raised.
  ad->show();
}

// --- Rewards and closing ---------------------------------------------------------------------------

void AdManager::grantReward() {
  // The receiver is looked up at each reward, as the manager outlives scenes and a kept pointer
  // could go stale. Without one the reward is lost and an error is logged.
  if (auto* receiver = world().findFirst<RewardReceiver>()) {
    receiver->paraTamam();
  } else {
    world().log().error("an earned advert reward found no RewardManager in the scene; no coins were granted");
  }
}

// The advert's own reward amount is not used; the receiver decides what is paid. The next rewarded
// advert is requested straight after the grant.
void AdManager::HandleUserEarnedReward(const ads::Reward&) {
  grantReward();
  RewardedReklamYukle();
}

void AdManager::HandleRewardedAdClosed() {
  world().log().write("HandleRewardedAdClosed event received");
}

void AdManager::userEarnedRewardCallback(const ads::Reward&) {
  grantReward();
  // Requests the next one; its callback replaces the used advert in the Shared block if the load
  // succeeds.
  rewardedInterstitialAdYukle();
}

void AdManager::InterstitialDelegate() {
  // Once the player closes an interstitial, the next is requested at once, so a later show may
  // find it loaded.
  InterstitialReklamYukle();
}
