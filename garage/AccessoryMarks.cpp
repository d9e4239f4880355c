/*
 * Compares the store with the row's labels in every late frame and changes only what differs. The
 * neighbouring selection supplies the truck on display, the family for the keys and the shelf with
 * the prices; without a truck nothing counts as owned, so marks hide and prices show.
 */
#include "garage/AccessoryMarks.h"

#include "core/Vocabulary.h"
#include "garage/AccessorySelection.h"
#include "platform/engine/World.h"

void AccessoryMarks::onLateFrame() {
  AccessorySelection* row = component<AccessorySelection>();
  AccessoryDisplay* display = row ? row->shownDisplay() : nullptr;
  const kit::ShopShelf* shelf = row ? row->shopShelf() : nullptr;
  const prefs::PrefStore& prefs = world().prefs();
  // -1 matches no variant index, so without a display none is taken as fitted.
  const int fitted = display ? prefs.getInt(row->family().choiceKey(display->carID)) : -1;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const int id = static_cast<int>(i);
    const bool owned =
        display && prefs.getInt(row->family().ownershipKey(display->carID, id)) == StoredValues::on;
    // If variants 0 and 1 are owned and 1 is fitted, mark 0 reads "Fit", mark 1 "Fitted", and mark
    // 2 is hidden.
    if (ui::Text* mark = marks[i].get()) {
      // A mark and a price share their place on the button: one shows at a time.
      const std::string& line = id == fitted ? fittedLine : fitLine;
      if (owned && mark->text != line) mark->text = line;
      if (mark->object().ownActive() != owned) mark->object().setActive(owned);
    }
    // The shelf may list fewer prices than there are marks; the extra marks are still kept up to
    // date.
    if (shelf && i < shelf->priceLabels.size()) {
      if (ui::Text* price = shelf->priceLabels[i].get()) {
        if (price->object().ownActive() == owned) price->object().setActive(!owned);
      }
    }
  }
}

void AccessoryMarks::describe(engine::TypeBuilder<AccessoryMarks>& t) {
  t.name("AccessoryMarks");
  t.about(
      "Marks a garage row's variants for the truck on display: \"Fitted\" on the one it wears, \"Fit\" on "
      "the "
      "others it owns (their price goes); locked ones keep their price.");
  t.field("marks", &AccessoryMarks::marks);
  t.field("fittedLine", &AccessoryMarks::fittedLine);
  t.field("fitLine", &AccessoryMarks::fitLine);
}
