/*
 * Hands out mark slots, reusing returned ones before taking fresh ones, and keeps each slot's
 * record beside it on the same page.
 */
#include "platform/physics/BodyMarks.h"

namespace physics {

bool* BodyMarks::add(BodyRecord& record) {
  bool* mark = nullptr;
  if (!free_.empty()) {
    mark = free_.back();
    free_.pop_back();
  } else {
    // With 4096 marks a page, slot 4096 is the first that needs a second page.
    if (used_ == pages_.size() * pageSize) pages_.push_back(std::make_unique<Page>());
    mark = &pages_.back()->marks[used_ % pageSize];
    ++used_;
  }
  *mark = false;
  for (const auto& page : pages_) {
    if (mark >= page->marks && mark < page->marks + pageSize) page->records[mark - page->marks] = &record;
  }
  return mark;
}

void BodyMarks::remove(bool* mark) {
  if (!mark) return;
  *mark = false;
  for (const auto& page : pages_) {
    if (mark >= page->marks && mark < page->marks + pageSize) page->records[mark - page->marks] = nullptr;
  }
  free_.push_back(mark);
}

}  // namespace physics
