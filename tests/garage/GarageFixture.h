#pragma once
// A garage built in code: the truck with three variants of each accessory family, the three rows,
// the shop with its purchase window, lock markers and price labels, and the money display. Fields are
// set before the first frame, so every start step sees them, as with a scene file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "garage/T_Exhaust.h"
#include "garage/T_ExhaustSelection.h"
#include "garage/T_Guard.h"
#include "garage/T_GuardSelection.h"
#include "garage/T_Horn.h"
#include "garage/T_HornSelection.h"
#include "platform/engine/World.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/kit/ShopWindow.h"
#include "platform/ui/Text.h"

namespace garage_test {

// One family's pieces, so a test can run the same steps over all three.
struct FamilyRig {
  const AccessoryFamily* family = nullptr;
  AccessoryDisplay* display = nullptr;
  std::function<void(int)> select;  // the row's button action
  std::vector<engine::SceneObject*> variants;
  std::vector<engine::SceneObject*> locks;
  std::vector<ui::Text*> labels;
  kit::ShopShelf* shelf = nullptr;

  std::string name() const { return std::string(family->word); }
};

class GarageTest : public ::testing::Test {
 protected:
  static constexpr int variantCount = 3;

  engine::World world;
  engine::SceneObject& truck = world.createObject("Truck");
  engine::SceneObject& canvas = world.createObject("Canvas");
  engine::SceneObject& shopObject = world.createObject("Shop", &canvas.transform());
  kit::ShopWindow& shop = shopObject.add<kit::ShopWindow>();
  engine::SceneObject& window = world.createObject("Window", &shopObject.transform());
  ui::Text& money = world.createObject("Money", &canvas.transform()).add<ui::Text>();
  kit::MoneyDisplay& moneyDisplay = canvas.add<kit::MoneyDisplay>();
  T_Exhaust& exhaust = truck.add<T_Exhaust>();
  T_Guard& guard = truck.add<T_Guard>();
  T_Horn& horn = truck.add<T_Horn>();
  T_ExhaustSelection& exhaustRow = addRow<T_ExhaustSelection>("Exhausts");
  T_GuardSelection& guardRow = addRow<T_GuardSelection>("Guards");
  T_HornSelection& hornRow = addRow<T_HornSelection>("Horns");
  std::vector<FamilyRig> families;

  void SetUp() override {
    window.setActive(false);
    shop.window = window;
    moneyDisplay.totalMoneyText = money;
    families.push_back(rig(AccessoryFamily::exhaust, exhaust, exhaust.Exhausts, shop.exhaust,
                           [this](int id) { exhaustRow.SelectExhaust(id); }));
    families.push_back(rig(AccessoryFamily::guard, guard, guard.Guards, shop.guard,
                           [this](int id) { guardRow.SelectGuard(id); }));
    families.push_back(
        rig(AccessoryFamily::horn, horn, horn.Horns, shop.horn, [this](int id) { hornRow.SelectHorn(id); }));
  }

  // Runs the first frame: every start step.
  void open() { world.step(1.0f / 60); }
  prefs::PrefStore& prefs() { return world.prefs(); }
  bool windowShown() const { return window.ownActive(); }

 private:
  template <class Row>
  Row& addRow(const char* name) {
    return world.createObject(name, &canvas.transform()).template add<Row>();
  }
  FamilyRig rig(const AccessoryFamily& family, AccessoryDisplay& display,
                std::vector<engine::Handle<engine::SceneObject>>& list, kit::ShopShelf& shelf,
                std::function<void(int)> select) {
    FamilyRig r;
    r.family = &family;
    r.display = &display;
    r.select = std::move(select);
    r.shelf = &shelf;
    const std::string word(family.word);
    for (int i = 0; i < variantCount; ++i) {
      const std::string n = std::to_string(i);
      engine::SceneObject& variant = world.createObject(word + n, &truck.transform());
      engine::SceneObject& lock = world.createObject(word + " lock " + n, &canvas.transform());
      auto& label = world.createObject(word + " price " + n, &canvas.transform()).add<ui::Text>();
      list.emplace_back(variant);
      shelf.prices.push_back(500 * (i + 1));
      shelf.locks.emplace_back(lock);
      shelf.priceLabels.emplace_back(label);
      r.variants.push_back(&variant);
      r.locks.push_back(&lock);
      r.labels.push_back(&label);
    }
    return r;
  }
};

// Which variants are shown, as "010".
inline std::string shown(const std::vector<engine::SceneObject*>& objects) {
  std::string out;
  for (const engine::SceneObject* o : objects) out += o->ownActive() ? '1' : '0';
  return out;
}

}  // namespace garage_test
