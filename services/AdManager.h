#pragma once
// The one component that talks to the advertising SDK: it loads and shows the banner, the
// interstitial, the rewarded advert, the rewarded interstitial and the app-open advert. The first
// manager lives for the whole run (it survives scene loads); a copy in a later scene removes
// itself. Other components use the class-wide operations (they act on that first manager).
//
// Threads: the SDK may raise events on a thread of its own. Handlers that only flip the app-open
// flags, keep a loaded advert or take the paid values do so at once on that thread, on atomic
// state shared with the SDK's callbacks (never on the component itself); everything that creates
// or destroys adverts, writes the store, the UI or the log runs on the main thread, handed over
// through the SDK's main-loop dispatch when the event arrives elsewhere.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdSdk.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class AdManager final : public engine::Component {
 public:
  AdManager() = default;
  // A copy takes the scene's settings, never the adverts or the state of the original.
  AdManager(const AdManager& other);

  std::string bannerID;                // empty: no banner
  std::string interstitialID;          // empty: no interstitial
  std::string rewardedVideoID;         // empty: no rewarded advert
  std::string rewardedInterstitialID;  // empty: no rewarded interstitial
  std::string appOpenID;               // empty: no app-open advert
  ads::AdPosition bannerPozisyonu = ads::AdPosition::top;
  ads::ScreenOrientation orientation = ads::ScreenOrientation::portrait;

  static void describe(engine::TypeBuilder<AdManager>& t);

  // Class-wide: they act on the one live manager and do nothing without one.
  // Shows the banner, loading it first when there is none.
  static void BannerGoster();
  static void BannerGizle();
  // True when the manager has an interstitial and it has loaded.
  static bool InterstitialHazirMi();
  // Requests a new interstitial unless a loaded one is there.
  static void InterstitialReklamAl();
  // Shows the interstitial now, or waits up to 2.5 s of real time for it to load.
  static void InsterstitialGoster();

  void ShowRewardedAd();
  void ShowRewardedInterstitialAd();
  // Shows the loaded app-open advert unless one is on screen already.
  void ShowAppOpenAd();
  // The rewarded advert's handlers (main thread): grant and reload; a log line.
  void HandleUserEarnedReward(const ads::Reward& args);
  void HandleRewardedAdClosed();

  void onCreate() override;
  void onStart() override;
  void onAppPause(bool paused) override;

 private:
  // Written on the SDK's threads, read on the main thread.
  struct Shared {
    std::atomic<std::shared_ptr<ads::RewardedInterstitialAd>> rewardedInterstitialAd;
    std::atomic<std::shared_ptr<ads::AppOpenAd>> appOpenAd;
    std::atomic<bool> isShowingAppOpenAd{false};
  };

  ads::AdSdk& sdk() const;
  double realtime() const;

  void BannerReklamYukle();
  void InterstitialReklamYukle();
  void RewardedReklamYukle();
  void rewardedInterstitialAdYukle();
  void AppOpenReklamYukle();
  ads::AdRequest CreateAdRequest() const;
  void InterstitialDelegate();
  static void adLoadCallback(Shared& shared, std::shared_ptr<ads::RewardedInterstitialAd> ad,
                             std::optional<ads::AdError> error);
  void userEarnedRewardCallback(const ads::Reward& reward);
  // Hands the reward to the scene's coin grant.
  void grantReward();
  engine::Routine interstitialGoster();

  // The class-wide operations as public actions of a manager (they act on the live one all the same).
  void bannerGosterAction() { BannerGoster(); }
  void bannerGizleAction() { BannerGizle(); }
  bool interstitialHazirMiAction() { return InterstitialHazirMi(); }
  void interstitialReklamAlAction() { InterstitialReklamAl(); }
  void insterstitialGosterAction() { InsterstitialGoster(); }

  static engine::Handle<AdManager> instance;  // the first manager; empty once its world is gone
  std::shared_ptr<ads::BannerView> bannerReklam;
  std::shared_ptr<ads::InterstitialAd> interstitialReklam;
  std::shared_ptr<ads::RewardedAd> rewardedAd;
  std::shared_ptr<Shared> shared_ =
      std::make_shared<Shared>();               // rewardedInterstitialAd, appOpenAd, isShowingAppOpenAd
  float interstitialIstekTimeoutZamani = 0.0f;  // real-time clock: a pending request is stale from here on
  engine::RoutineHandle interstitialGosterCoroutine;
};
