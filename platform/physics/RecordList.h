#pragma once
// Internal to platform/physics: the physics scene's records of one kind, in creation order. They
// live in blocks of neighbouring records, so that a step walking them all reads memory in order
// instead of wherever the heap put each one; a removed record's place is used again.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace physics {

template <class R>
class RecordList {
 public:
  using const_iterator = typename std::vector<R*>::const_iterator;

  // A fresh record at the end of the list.
  R& add() {
    if (free_.empty()) grow();
    R* record = free_.back();
    free_.pop_back();
    order_.push_back(record);
    return *record;
  }
  // Drops the record: what it owns goes now, its place waits for the next record.
  void remove(R& record) {
    std::erase(order_, &record);
    record = R{};
    free_.push_back(&record);
  }

  const_iterator begin() const { return order_.begin(); }
  const_iterator end() const { return order_.end(); }

 private:
  static constexpr std::size_t blockSize = 64;

  void grow() {
    blocks_.push_back(std::make_unique<R[]>(blockSize));
    // Handed out from the block's start.
    for (std::size_t i = blockSize; i-- > 0;) free_.push_back(&blocks_.back()[i]);
  }

  std::vector<std::unique_ptr<R[]>> blocks_;
  std::vector<R*> order_;
  std::vector<R*> free_;
};

}  // namespace physics
