#pragma once
// An app-open advert: loaded through AdSdk::loadAppOpen for one screen orientation and shown when
// the player returns to the game. Once shown it raises `presented`, `impressionRecorded` and
// `paid`; `dismissed` when the player closes it; `failedToPresent` instead when it cannot show.

#include <functional>
#include <optional>
#include <string>

#include "platform/ads/Ad.h"
#include "platform/engine/Event.h"

namespace ads {

class AppOpenAd final : public Ad {
 public:
  using Loaded = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

  AppOpenAd(AdSdk& sdk, std::string adUnitId, ScreenOrientation orientation, Loaded loaded)
      : Ad(sdk, AdKind::appOpen, std::move(adUnitId)),
        orientation_(orientation),
        loaded_(std::move(loaded)) {}

  // Shows the advert if it is loaded (once: a shown advert does not show again).
  void show();
  void destroy() { markDestroyed(); }
  ScreenOrientation orientation() const { return orientation_; }

  engine::Event<> dismissed;
  engine::Event<AdError> failedToPresent;
  engine::Event<> presented;
  engine::Event<> impressionRecorded;
  engine::Event<AdValue> paid;

 private:
  void raiseLoaded() override;
  void raiseLoadFailed(const AdError& error) override;
  void raisePresented() override { presented.invoke(); }
  void raiseImpression() override { impressionRecorded.invoke(); }
  void raisePaid(const AdValue& value) override { paid.invoke(value); }
  void raisePresentFailed(const AdError& error) override { failedToPresent.invoke(error); }
  void raiseClosed() override { dismissed.invoke(); }

  ScreenOrientation orientation_;
  Loaded loaded_;
};

}  // namespace ads
