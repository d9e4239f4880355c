/*
 * Makes the surface pictures on worker threads and uploads them on the calling thread, which must
 * have the OpenGL context current. make() fills entries_ at each pattern's own index, where of()
 * looks it up, and patternOf() tells which pattern a surface needs.
 */
#include "app/gldraw/SurfaceTextures.h"

#include <future>
#include <iterator>
#include <vector>

namespace app {

namespace {

struct Recipe {
  Pattern pattern;
  int side;
  float tile;
  bool clampAcross;  // the road and the skid mark run across the picture once
};

// The order here is free, because make() stores by pattern value and not by position.
constexpr Recipe recipes[] = {
    {Pattern::asphalt, 256, 5.0f, false}, {Pattern::road, 256, 10.0f, true},
    {Pattern::grass, 256, 6.0f, false},   {Pattern::concrete, 256, 4.0f, false},
    {Pattern::skid, 64, 1.0f, true},      {Pattern::clouds, 256, 1.0f, false},
};

}  // namespace

SurfaceTextures::~SurfaceTextures() {
  for (Entry& entry : entries_)
    if (entry.texture) glDeleteTextures(1, &entry.texture);
}

std::optional<Pattern> SurfaceTextures::patternOf(render::Surface surface) {
  switch (surface) {
    case render::Surface::asphalt:
      return Pattern::asphalt;
    case render::Surface::road:
      return Pattern::road;
    case render::Surface::grass:
      return Pattern::grass;
    case render::Surface::concrete:
      return Pattern::concrete;
    // These surfaces wear no picture, so the caller gets an empty optional.
    case render::Surface::plain:
    case render::Surface::glow:
      break;
  }
  return std::nullopt;
}

void SurfaceTextures::make() {
  // The pictures are made side by side, a thread each; their upload waits for each in turn.
  std::vector<std::future<Picture>> making;
  for (const Recipe& recipe : recipes)
    making.push_back(std::async(std::launch::async,
                                [recipe] { return SurfacePatterns::make(recipe.pattern, recipe.side); }));
  for (std::size_t i = 0; i < std::size(recipes); ++i) {
    const Recipe& recipe = recipes[i];
    // Waits for this picture, and rethrows here whatever its thread threw.
    const Picture picture = making[i].get();
    Entry& entry = entries_[static_cast<std::size_t>(recipe.pattern)];
    glm::dvec3 sum{0.0};
    // This inner i steps through bytes, four to a pixel, and hides the outer one; alpha is left
    // out of the mean.
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
      sum += glm::dvec3(picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]);
    // Dividing by pixels times 255 brings the mean to 0 to 1: a picture of side 256 has 262144
    // bytes, so 65536 pixels. The floor of 0.02 keeps a black channel from giving a zero mean.
    entry.mean =
        glm::max(glm::vec3(sum / (static_cast<double>(picture.rgba.size() / 4) * 255.0)), glm::vec3(0.02f));
    entry.tile = recipe.tile;
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.side, picture.side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps the left and right edges from blending into each other under filtering; the
    // other direction still repeats along the length.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, recipe.clampAcross ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace app
