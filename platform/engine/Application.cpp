/*
 * Keeps quit, address and pause requests as state the front-end can read, and saves the
 * preferences on quitting and on pausing.
 */
#include "platform/engine/Application.h"

#include "platform/engine/World.h"

namespace engine {

void Application::quit() {
  world_.prefs().save();
  quitRequested_ = true;
}

void Application::openUrl(std::string_view url) {
  lastUrl_ = url;
  if (urlSink_) urlSink_(url);
}

void Application::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  world_.sendAppPause(paused);
  // Saved after the components have heard of the pause, so that what they store in onAppPause is
  // kept.
  if (paused) world_.prefs().save();
}

}  // namespace engine
