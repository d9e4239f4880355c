/*
 * Maps layer numbers to names and back; a number outside 0 to layerCount - 1 reads as an empty
 * name and cannot be set.
 */
#include "platform/render/Layers.h"

#include <utility>

namespace render {

const std::string& LayerNames::name(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < layerCount ? names_[static_cast<std::size_t>(layer)] : none;
}

bool LayerNames::setName(int layer, std::string name) {
  if (layer < 0 || layer >= layerCount) return false;
  names_[static_cast<std::size_t>(layer)] = std::move(name);
  return true;
}

int LayerNames::indexOf(std::string_view name) const {
  // An empty name would otherwise match an unnamed layer. Among duplicates the lowest number wins.
  if (name.empty()) return -1;
  for (int i = 0; i < layerCount; ++i) {
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

}  // namespace render
