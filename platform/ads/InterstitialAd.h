#pragma once
// An interstitial: a full-screen advert shown between screens. Load it, show it once it has
// loaded; `closed` is raised when the player closes it.

#include <string>

#include "platform/ads/Ad.h"
#include "platform/engine/Event.h"

namespace ads {

class InterstitialAd final : public Ad {
 public:
  // Made by AdSdk::createInterstitial.
  InterstitialAd(AdSdk& sdk, std::string adUnitId) : Ad(sdk, AdKind::interstitial, std::move(adUnitId)) {}

  void load(const AdRequest& request) { beginLoad(request); }
  // Shows a loaded interstitial (the loaded flag turns false); does nothing otherwise.
  void show() { beginShow(); }
  void destroy() { markDestroyed(); }

  engine::Event<> closed;

 private:
  void raiseClosed() override { closed.invoke(); }
};

}  // namespace ads
