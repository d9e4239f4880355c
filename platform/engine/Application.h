#pragma once
// The application around the game: quitting, opening web addresses, pausing and resuming.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class Application {
 public:
  using UrlSink = std::function<void(std::string_view url)>;

  explicit Application(World& world) : world_(world) {}

  // Saves the store and asks the front-end to end the run.
  void quit();
  bool quitRequested() const { return quitRequested_; }

  // Hands an address to the front-end (a browser in the window; tests record it).
  void openUrl(std::string_view url);
  void setUrlSink(UrlSink sink) { urlSink_ = std::move(sink); }
  const std::string& lastOpenedUrl() const { return lastUrl_; }

  // The window sizes the display offers, smallest first (the window sets them; a run without a
  // display offers the common 16:9 sizes).
  struct ScreenSize {
    int width = 0;
    int height = 0;
  };
  const std::vector<ScreenSize>& screenSizes() const { return screenSizes_; }
  void setScreenSizes(std::vector<ScreenSize> sizes) { screenSizes_ = std::move(sizes); }
  // The window's size now (the window sets it; 0 x 0 without one).
  const ScreenSize& screenSize() const { return screenSize_; }
  void setScreenSize(ScreenSize size) { screenSize_ = size; }

  // The player left (true) or came back (false): components hear onAppPause; leaving saves.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

 private:
  World& world_;
  UrlSink urlSink_;
  std::string lastUrl_;
  std::vector<ScreenSize> screenSizes_{{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};
  ScreenSize screenSize_;
  bool quitRequested_ = false;
  bool paused_ = false;
};

}  // namespace engine
