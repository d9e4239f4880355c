#include "services/GPGSign.h"

#include "platform/engine/World.h"
#include "platform/gameservices/GameServices.h"

void GPGSign::onCreate() {
  gameservices::GameServices& services = world().of<gameservices::GameServices>();
  gameservices::GamesClientConfig config;
  services.initializeInstance(config);
  services.activate();
  // The handler outlives this component (the scene may change first): it keeps no reference to it.
  services.authenticate([&services, log = &world().log()](bool success) {
    if (!success) {
      log->write("fail");
      return;
    }
    services.setGravity(gameservices::PopupGravity::bottom);
  });
}

void GPGSign::ShowLeaderboard() {
  world().of<gameservices::GameServices>().showLeaderboard(leaderboardID);
}

void GPGSign::ShowAchievement() {
  world().of<gameservices::GameServices>().showAchievements();
}
