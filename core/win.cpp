/*
 * Connects a level's panels and goal trigger to the world's services: scenes, prefs, quality,
 * application and the renderer's settings. The handlers are short and keep no progress of their
 * own; they work on the handles, materials and store ids that describe() binds as fields. The same
 * function publishes them as actions under fixed names. Some scene handlers go through
 * loadBehindIndicator, while home and tekrargame load directly.
 */
#include "core/win.h"

#include "core/StorePage.h"
#include "core/Vocabulary.h"
#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"

void win::onTriggerBegin(engine::Collider& other) {
  // Other colliders entering the volume are ignored. The panel is only set active, so entering
  // again changes nothing further here.
  if (other.object().hasTag(Tags::win)) levelbasarili->setActive(true);
}

void win::havadurumu(int index) {
  // The order gives the index its meaning: 0 is gunbatimi, 1 parcali, 2 gunessicak, 3 kapalısoguk.
  // Whatever passes an index relies on it.
  const std::shared_ptr<render::Material>* skies[] = {&gunbatimi, &parcali, &gunessicak, &kapalısoguk};
  // With four entries, 0 to 3 pass; -1 or 4 leaves the sky as it is.
  if (index < 0 || index >= static_cast<int>(std::size(skies))) return;
  // A world that draws nothing (the headless demo) has no sky to set.
  if (auto* rendering = world().tryOf<render::RenderSystem>())
    rendering->settings().setSkyMaterial(*skies[index]);
}

void win::kalite(int qualityindex) {
  world().quality().setLevel(qualityindex, true);
}
void win::yuksek() {
  world().quality().setLevel(3, true);
}
void win::orta() {
  world().quality().setLevel(2, true);
}
void win::dusuk() {
  // The fixed levels are 3, 2 and 0, so within this class level 1 is reached only through kalite.
  world().quality().setLevel(0, true);
}

void win::home() {
  world().scenes().loadScene(SceneNames::giris);
}

void win::loadBehindIndicator(std::string_view scene) {
  // Set active before the load is requested, so the indicator is on when the scene change begins.
  loadingBar->setActive(true);
  world().scenes().loadScene(scene);
}

void win::freeeee() {
  loadBehindIndicator(SceneNames::serbest);
}
void win::serbest() {
  loadBehindIndicator(SceneNames::serbest1);
}
void win::map2() {
  loadBehindIndicator(SceneNames::serbest);
}
void win::mapbir() {
  loadBehindIndicator(SceneNames::garageLower);
}
void win::levelsec() {
  loadBehindIndicator(SceneNames::levelSelects);
}

void win::tekrargame() {
  // Reloading by the active scene's index lets the same handler serve any level.
  world().scenes().loadScene(world().scenes().activeSceneIndex());
}

void win::rateus() {
  openStorePage(world(), storeHost, StorePages::detailsPath, packageName);
}

void win::moreoyun() {
  openStorePage(world(), storeHost, StorePages::developerPath, developerId);
}

void win::ciks() {
  world().application().quit();
}

void win::verilerisil() {
  // This clears the whole store, so the control layout, best laps and ghost setting that other
  // components keep in prefs go too.
  world().prefs().deleteAll();
}

void win::describe(engine::TypeBuilder<win>& t) {
  t.name("win");
  t.about(
      "A level's goal and the buttons of its result, pause and options panels: reaching the goal volume "
      "shows the success panel; the buttons pick the weather and graphics quality, replay, load other "
      "scenes, open the store pages, quit or clear the saved data.");
  t.field("completeLevel", &win::completeLevel);
  t.field("starsCount", &win::starsCount);
  t.field("playerkapat", &win::playerkapat);
  t.field("levelbasarili", &win::levelbasarili);
  t.field("gunbatimi", &win::gunbatimi);
  t.field("parcali", &win::parcali);
  t.field("gunessicak", &win::gunessicak);
  t.field("kapalısoguk", &win::kapalısoguk);
  t.field("havalar", &win::havalar);
  t.field("loadingBar", &win::loadingBar);
  t.field("storeHost", &win::storeHost);
  t.field("packageName", &win::packageName);
  t.field("developerId", &win::developerId);
  t.action("havadurumu", &win::havadurumu);
  t.action("kalite", &win::kalite);
  t.action("yuksek", &win::yuksek);
  t.action("orta", &win::orta);
  t.action("dusuk", &win::dusuk);
  t.action("home", &win::home);
  t.action("freeeee", &win::freeeee);
  t.action("serbest", &win::serbest);
  t.action("map2", &win::map2);
  t.action("mapbir", &win::mapbir);
  t.action("levelsec", &win::levelsec);
  t.action("tekrargame", &win::tekrargame);
  t.action("rateus", &win::rateus);
  t.action("moreoyun", &win::moreoyun);
  t.action("ciks", &win::ciks);
  t.action("verilerisil", &win::verilerisil);
  t.action("levelatla", &win::levelatla);
}
