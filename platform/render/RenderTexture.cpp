/*
 * Brings the requested side and depth into their allowed values: a side of 10000 becomes 8192,
 * depth 32 becomes 24.
 */
#include "platform/render/RenderTexture.h"

namespace render {

namespace {
int normalDepth(int bits) {
  if (bits <= 0) return 0;
  return bits == 16 ? 16 : 24;
}
}  // namespace

RenderTexture::RenderTexture(int side, int depthBits) : depthBits_(normalDepth(depthBits)) {
  setSize(clampSide(side), clampSide(side));
}

}  // namespace render
