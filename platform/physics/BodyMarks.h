#pragma once
// Internal to platform/physics: one mark a body, "look at it at the next step", kept in pages that
// never move, so that a body's Transform and its RigidBody can set it (Transform::watchChanges) and
// a step finds the marked bodies by reading the pages (a few cache lines for thousands of bodies)
// instead of every body's record. The step looks at the bodies awake after the last step and the
// marked ones; a body at rest costs nothing else.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace physics {

struct BodyRecord;

class BodyMarks {
 public:
  // A cleared mark of `record`, until removed.
  bool* add(BodyRecord& record);
  void remove(bool* mark);

  // Calls `marked(record)` for each marked body and clears its mark.
  template <class F>
  void takeMarked(F&& marked) {
    for (std::size_t p = 0; p < pages_.size(); ++p) {
      Page& page = *pages_[p];
      const std::size_t used = std::min(pageSize, used_ - p * pageSize);
      bool* const start = page.marks;
      bool* const end = page.marks + used;
      for (bool* at = start; at < end;) {
        auto* found = static_cast<bool*>(std::memchr(at, 1, static_cast<std::size_t>(end - at)));
        if (!found) break;
        *found = false;
        if (BodyRecord* record = page.records[found - start]) marked(*record);
        at = found + 1;
      }
    }
  }

 private:
  static constexpr std::size_t pageSize = 4096;
  struct Page {
    bool marks[pageSize] = {};
    BodyRecord* records[pageSize] = {};
  };

  std::vector<std::unique_ptr<Page>> pages_;
  std::vector<bool*> free_;  // marks of removed bodies, given out again
  std::size_t used_ = 0;     // slots handed out so far, in order
};

}  // namespace physics
