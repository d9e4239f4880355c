// The store's notice in the window: the first time a fault comes it is shown, for a while; the same
// fault again counts up on it and is never shown anew; another fault is shown afresh.

#include <gtest/gtest.h>

#include "app/overlay/StoreNotice.h"

namespace {

using Fault = prefs::PrefStore::Fault;

TEST(StoreNotice, ShowsAFaultOnceAndCountsItsRepeats) {
  app::StoreNotice notice;
  notice.follow({}, 0.0);
  EXPECT_FALSE(notice.shown()) << "no fault";
  const std::string guest =
      "preferences: cannot open prefs.sqlite: database is locked; this run plays as a guest";
  notice.follow({guest, 1}, 1.0);
  EXPECT_EQ(notice.text(), guest);
  notice.follow({guest, 1}, 5.0);
  EXPECT_EQ(notice.text(), guest) << "still shown";
  notice.follow({guest, 3}, 6.0);
  EXPECT_EQ(notice.text(), guest + " (3 times)");
  notice.follow({guest, 3}, 1.0 + app::StoreNotice::shownSeconds);
  EXPECT_FALSE(notice.shown()) << "gone after a while";
  notice.follow({guest, 4}, 30.0);
  EXPECT_FALSE(notice.shown()) << "a repeat is counted, not shown again";

  const std::string save = "preferences: could not save to prefs.sqlite (disk I/O error)";
  notice.follow({save, 1}, 40.0);
  EXPECT_EQ(notice.text(), save) << "another fault is shown";
  notice.close();
  notice.follow({save, 1}, 41.0);
  EXPECT_FALSE(notice.shown()) << "closed by a click";
}

}  // namespace
