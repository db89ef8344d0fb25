#pragma once

#include <cstdint>

namespace dorvent::engine {

/// One bit for each of the 32 object layers.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = 0xffffffff;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

constexpr bool HasLayer(LayerMask mask, int layer) {
  return (mask & MaskOf(layer)) != 0;
}

}  // namespace dorvent::engine
