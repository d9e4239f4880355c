#pragma once
// The shop's purchase window. A garage row offers an item (truck, item id, kind) and shows the
// window; the window's buy button then buys it when the stored coins cover its price: the price is
// taken off, the balance display refreshed, the item stored as owned and fitted, and its lock marker
// hidden. With too few coins nothing is stored and the notice label (outside the window) says so.
// Either way the window closes.
//
// Each family of accessories sold here has a shelf: its prices, lock markers and price labels,
// indexed alike by item id.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/AccessoryKind.h"
#include "platform/ui/Text.h"

namespace kit {

struct ShopShelf {
  std::vector<int> prices;                                 // coins, by item id
  std::vector<engine::Handle<engine::SceneObject>> locks;  // lock markers over the item buttons
  std::vector<engine::Handle<ui::Text>> priceLabels;       // labels that show the prices
};

class ShopWindow : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> window;  // the purchase window's panel
  engine::Handle<ui::Text>
      question;                     // asks for the price of the item on offer as the window opens (optional)
  engine::Handle<ui::Text> notice;  // says why the last buy bought nothing (optional)
  ShopShelf exhaust;
  ShopShelf guard;
  ShopShelf horn;

  // The item on offer.
  int offeredTruck = 0;
  int offeredItem = 0;
  AccessoryKind offeredKind = AccessoryKind::Exhaust;

  // The shelf of a kind; nullptr for kinds this shop does not sell (rings, roofs).
  ShopShelf* shelf(AccessoryKind kind);
  const ShopShelf* shelf(AccessoryKind kind) const;
  // Puts an item on offer (it is bought by buy()).
  void offer(int truck, int item, AccessoryKind kind);
  // The price of the item on offer; -1 when it has none (no shelf, an id outside the price list, or
  // a negative price in the set-up), and then it cannot be bought.
  int offeredPrice() const;

  // true shows the purchase window (its question naming the item's price and the coins there are),
  // false hides it.
  void ShowWindow(bool show);
  // The buy button. An item already owned is fitted again without being paid for twice.
  void buy();

  static void describe(engine::TypeBuilder<ShopWindow>& t);

 private:
  std::string offeredName() const;  // "exhaust", "guard", "horn"
};

}  // namespace kit
