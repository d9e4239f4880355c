#pragma once
// A picture on the graphics side, shared by the materials that use it (held by std::shared_ptr).
// Kinds of textures (render targets, say) derive from it.

#include <string>
#include <utility>

namespace render {

class Texture {
 public:
  Texture() = default;
  Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
  virtual ~Texture() = default;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int width() const { return width_; }
  int height() const { return height_; }

 protected:
  void setSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace render
