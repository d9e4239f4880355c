#pragma once
// What each graphics level buys in the window: the sun's shadow map, anti-aliasing samples, how far
// away things are still drawn (fog closes in before that). Levels count from 0 (the lowest); beyond
// the table the last entry holds. (Textures are mipmapped without anisotropic filtering: on the
// software renderer it costs seconds a frame.)

namespace app {

struct RenderQuality {
  int shadowSide = 0;         // pixels of the square shadow map; 0: no shadows
  int samples = 0;            // anti-aliasing samples per pixel; 0: none
  float drawDistance = 0.0f;  // metres

  static RenderQuality ofLevel(int level);
};

}  // namespace app
