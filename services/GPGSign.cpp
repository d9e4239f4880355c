#include "services/GPGSign.h"

#include "platform/engine/World.h"
#include "platform/gameservices/GameServices.h"

void GPGSign::onCreate() {
  engine::GameServices& services = engine::GameServices::of(world());
  engine::GamesClientConfig config;
  services.initializeInstance(config);
  services.activate();
  // The handler outlives this component (the scene may change first): it keeps no reference to it.
  services.authenticate([&services, log = &world().log()](bool success) {
    if (!success) {
      log->write("fail");
      return;
    }
    services.setGravity(engine::PopupGravity::bottom);
  });
}

void GPGSign::ShowLeaderboard() {
  engine::GameServices::of(world()).showLeaderboard(leaderboardID);
}

void GPGSign::ShowAchievement() {
  engine::GameServices::of(world()).showAchievements();
}
