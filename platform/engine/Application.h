#pragma once
// The application around the game: quitting, opening web addresses, pausing and resuming.

#include <functional>
#include <string>
#include <string_view>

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

  // The player left (true) or came back (false): components hear onAppPause; leaving saves.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

 private:
  World& world_;
  UrlSink urlSink_;
  std::string lastUrl_;
  bool quitRequested_ = false;
  bool paused_ = false;
};

}  // namespace engine
