#pragma once
// Layers sort renderers into 32 groups that cameras show or leave out (a camera's culling mask).
// A layer may carry a name; names are optional and only for people (files and the console).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace render {

constexpr int layerCount = 32;

// One bit per layer: bit n set means layer n is included.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask everything() { return LayerMask{0xFFFFFFFFu}; }
  static constexpr LayerMask nothing() { return LayerMask{0u}; }
  // The mask of one layer; an index outside [0, 32) gives the empty mask.
  static constexpr LayerMask only(int layer) {
    return layer >= 0 && layer < layerCount ? LayerMask{std::uint32_t{1} << layer} : LayerMask{};
  }

  // False for an index outside [0, 32).
  constexpr bool contains(int layer) const { return (bits & only(layer).bits) != 0; }
  constexpr LayerMask with(int layer) const { return LayerMask{bits | only(layer).bits}; }
  constexpr LayerMask without(int layer) const { return LayerMask{bits & ~only(layer).bits}; }

  friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

// The optional names of the 32 layers (layer 0 is "Default"); owned by the RenderSystem.
class LayerNames {
 public:
  LayerNames() { names_[0] = "Default"; }
  // The name of a layer, or "" when it has none or the index is outside [0, 32).
  const std::string& name(int layer) const;
  // Names a layer; false, changing nothing, for an index outside [0, 32).
  bool setName(int layer, std::string name);
  // The first layer with this exact name, or -1 (also for "").
  int indexOf(std::string_view name) const;

 private:
  std::array<std::string, layerCount> names_;
};

}  // namespace render
