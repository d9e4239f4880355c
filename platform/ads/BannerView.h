#pragma once
// A banner: a strip at one edge or corner of the screen, shown over the game once loaded.

#include <string>

#include "platform/ads/Ad.h"

namespace ads {

class BannerView final : public Ad {
 public:
  // Made by AdSdk::createBanner.
  BannerView(AdSdk& sdk, std::string adUnitId, AdSize size, AdPosition position)
      : Ad(sdk, AdKind::banner, std::move(adUnitId)), size_(size), position_(position) {}

  void load(const AdRequest& request) { beginLoad(request); }
  // Shown banners are drawn once loaded; a new banner is shown.
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  void destroy() { markDestroyed(); }

  bool isVisible() const { return visible_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

 private:
  AdSize size_;
  AdPosition position_;
  bool visible_ = true;
};

}  // namespace ads
