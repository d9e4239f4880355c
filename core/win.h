#pragma once
// The goal of a level and the actions of its result, pause and options panels: reaching the goal
// volume shows the success panel; the panels choose the sky and the graphics quality, load scenes
// behind a loading indicator, replay, open the store pages, quit and clear all saved data.

#include <memory>
#include <string>

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/ui/Dropdown.h"

class win : public engine::Component {
 public:
  bool completeLevel = false;
  int starsCount = 0;
  engine::Handle<engine::SceneObject> playerkapat;
  engine::Handle<engine::SceneObject> levelbasarili;
  std::shared_ptr<render::Material> gunbatimi;
  std::shared_ptr<render::Material> parcali;
  std::shared_ptr<render::Material> gunessicak;
  std::shared_ptr<render::Material> kapalısoguk;
  engine::Handle<ui::Dropdown> havalar;
  engine::Handle<engine::SceneObject> loadingBar;
  // Where the store pages are: the store's host, the game's package name, the developer's store id.
  std::string storeHost;  // set by the scene; empty opens nothing
  std::string packageName = "com.truckgame.cargo";
  std::string developerId = "TruckGameStudio";

  void onTriggerBegin(engine::Collider& other) override;

  void havadurumu(int index);
  void kalite(int qualityindex);
  void yuksek();
  void orta();
  void dusuk();
  void home();
  void freeeee();
  void serbest();
  void map2();
  void mapbir();
  void levelsec();
  void tekrargame();
  void rateus();
  void moreoyun();
  void ciks();
  void verilerisil();
  void levelatla() {}

  static void describe(engine::TypeBuilder<win>& t);

 private:
  void loadBehindIndicator(std::string_view scene);
};
