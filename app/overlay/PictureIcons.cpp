/*
 * Draws small vector signs through ImGui's draw list, chosen by name from a fixed table of
 * functions. PictureIcons::draw looks the name up, turns the caller's two corners into a box with
 * its centre and largest square, and hands that to the function found; knows asks the same table,
 * so the two agree on which names exist. Nothing is kept between calls. Apart from the swatch's
 * fill, the shapes take their sizes from that square, so a wide or tall box does not stretch them.
 */
#include "app/overlay/PictureIcons.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

constexpr float pi = 3.14159265358979f;

// In ImGui screen space, where y grows downwards: taking from y moves a shape up.
struct Box {
  ImVec2 min;
  ImVec2 max;
  ImVec2 centre;
  float size;  // the largest square that fits
  ImU32 tint;
};

// A padlock: the sign on a locked item.
void lock(ImDrawList& canvas, ImFont&, const Box& b) {
  const float s = b.size * 0.35f;
  const ImU32 metal = IM_COL32(240, 200, 60, 255);
  ImVec2 bodyMin{b.centre.x - s, b.centre.y - s * 0.1f};
  ImVec2 bodyMax{b.centre.x + s, b.centre.y + s * 1.1f};
  // Angles from pi to 2 pi run over the top because y grows downwards, so the bow stands on the
  // body's upper edge. With size 100, s is 35, the bow's radius 21.7 and its stroke 8.4, which
  // keeps it within the body's width of 70.
  canvas.PathArcTo({b.centre.x, bodyMin.y}, s * 0.62f, pi, 2.0f * pi, 16);
  canvas.PathStroke(metal, 0, s * 0.24f);
  canvas.AddRectFilled(bodyMin, bodyMax, metal, s * 0.15f);
  canvas.AddCircleFilled({b.centre.x, b.centre.y + s * 0.4f}, s * 0.16f, IM_COL32(60, 45, 10, 255));
}

// The reverse gear's sign, lit while reverse is selected.
void reverseGear(ImDrawList& canvas, ImFont& font, const Box& b, bool on) {
  const float r = b.size * 0.42f;
  canvas.AddCircleFilled(b.centre, r, on ? IM_COL32(235, 120, 30, 255) : IM_COL32(60, 60, 66, 230), 32);
  canvas.AddCircle(b.centre, r, IM_COL32(230, 230, 240, 220), 32, std::max(r * 0.08f, 1.0f));
  const float pixels = r * 1.2f;
  ImVec2 size = font.CalcTextSizeA(pixels, FLT_MAX, 0.0f, "R");
  canvas.AddText(&font, pixels, {b.centre.x - size.x * 0.5f, b.centre.y - size.y * 0.5f},
                 on ? IM_COL32_WHITE : IM_COL32(170, 170, 180, 255), "R");
}

// A paint swatch: the picture's tint is the colour itself; a light inner edge sets it off from the
// panel behind.
void swatch(ImDrawList& canvas, ImFont&, const Box& b) {
  canvas.AddRectFilled(b.min, b.max, b.tint, 6.0f);
  // The fill covers the whole box, but this edge is a centred square: in a box of 200 by 100, h is
  // 42 and the square 84 wide.
  const float h = b.size * 0.42f;
  canvas.AddRect({b.centre.x - h, b.centre.y - h}, {b.centre.x + h, b.centre.y + h},
                 IM_COL32(255, 255, 255, 90), 4.0f, 0, std::max(b.size * 0.04f, 1.0f));
}

// A loudspeaker: the game's sound effects.
void sound(ImDrawList& canvas, ImFont&, const Box& b) {
  const float s = b.size * 0.3f;
  const ImU32 ink = IM_COL32(235, 235, 245, 255);
  const ImVec2 c{b.centre.x - s * 0.45f, b.centre.y};
  canvas.AddRectFilled({c.x - s * 0.45f, c.y - s * 0.3f}, {c.x, c.y + s * 0.3f}, ink);
  canvas.AddTriangleFilled({c.x - s * 0.1f, c.y}, {c.x + s * 0.55f, c.y - s * 0.75f},
                           {c.x + s * 0.55f, c.y + s * 0.75f}, ink);
  // PathStroke empties the path, so the second wave does not join the first.
  for (float r : {0.95f, 1.35f}) {
    canvas.PathArcTo({c.x + s * 0.4f, c.y}, s * r, -pi / 4.0f, pi / 4.0f, 12);
    canvas.PathStroke(ink, 0, std::max(s * 0.12f, 1.0f));
  }
}

// A pair of quavers: the game's music.
void music(ImDrawList& canvas, ImFont&, const Box& b) {
  const float s = b.size * 0.3f;
  const ImU32 ink = IM_COL32(235, 235, 245, 255);
  const float w = std::max(s * 0.13f, 1.0f);
  const ImVec2 left{b.centre.x - s * 0.55f, b.centre.y + s * 0.55f};
  const ImVec2 right{b.centre.x + s * 0.55f, b.centre.y + s * 0.4f};
  for (const ImVec2& head : {left, right}) {
    canvas.AddCircleFilled(head, s * 0.28f, ink, 16);
    canvas.AddLine({head.x + s * 0.24f, head.y}, {head.x + s * 0.24f, head.y - s * 1.2f}, ink, w);
  }
  // The upper corners are the tops of the two stems, so the beam takes the slant of the heads.
  canvas.AddQuadFilled({left.x + s * 0.24f, left.y - s * 1.2f}, {right.x + s * 0.24f, right.y - s * 1.2f},
                       {right.x + s * 0.24f, right.y - s * 0.9f}, {left.x + s * 0.24f, left.y - s * 0.9f},
                       ink);
}

struct Picture {
  std::string_view name;
  void (*draw)(ImDrawList&, ImFont&, const Box&);
};

// The size must equal the number of entries: a spare one would have an empty name and a null
// function, which an empty picture name would find and draw would call.
const std::array<Picture, 6> pictures{{
    {"lock", lock},
    {"swatch", swatch},
    {"sound", sound},
    {"music", music},
    {"reverse-off", [](ImDrawList& c, ImFont& f, const Box& b) { reverseGear(c, f, b, false); }},
    {"reverse-on", [](ImDrawList& c, ImFont& f, const Box& b) { reverseGear(c, f, b, true); }},
}};

const Picture* find(std::string_view name) {
  for (const Picture& p : pictures)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace

bool PictureIcons::knows(std::string_view picture) {
  return find(picture) != nullptr;
}

bool PictureIcons::draw(ImDrawList& canvas, ImFont& font, std::string_view picture, const ImVec2& min,
                        const ImVec2& max, ImU32 tint) {
  const Picture* p = find(picture);
  if (!p) return false;
  p->draw(canvas, font,
          {min,
           max,
           {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f},
           std::min(max.x - min.x, max.y - min.y),
           tint});
  return true;
}

}  // namespace app
