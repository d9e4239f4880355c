#include "app/look/RenderQuality.h"

#include <algorithm>
#include <iterator>

namespace app {

namespace {

// "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
constexpr RenderQuality levels[] = {
    {0, 0, 150.0f},    {1024, 0, 220.0f}, {1024, 0, 320.0f},
    {1024, 0, 450.0f}, {2048, 2, 650.0f}, {2048, 4, 1000.0f},
};

}  // namespace

RenderQuality RenderQuality::ofLevel(int level) {
  const int last = static_cast<int>(std::size(levels)) - 1;
  return levels[std::clamp(level, 0, last)];
}

}  // namespace app
