#pragma once
// How a surface looks: a shared asset (held by std::shared_ptr), so changing a material changes every
// renderer that uses it at once.
//
// Besides its main colour a material has named properties, as its shader declares them: textures,
// colours and floats. The properties are declared once (by the scene file or the code that makes the
// material); setting a property the material does not declare, or with the wrong kind of value,
// changes nothing and returns false, like a shader that has no such input.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace render {

// What a surface is made of, so the window can lay a texture of that kind over it (plain: the
// colour alone). A road runs along the longer side of its renderer, markings down the middle and
// kerbs at the edges; glow is a translucent pad that shines in its colour.
enum class Surface { plain, asphalt, road, grass, concrete, glow };

class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // The main colour (tint) of the surface.
  const glm::vec4& color() const { return color_; }
  void setColor(const glm::vec4& color) { color_ = color; }

  Surface surface() const { return surface_; }
  void setSurface(Surface surface) { surface_ = surface; }
  // A colour that tells the player something (a target zone, a goal, a guide arrow): the window draws
  // it in the palette the player chose. A glowing pad is one always.
  bool signal() const { return signal_ || surface_ == Surface::glow; }
  void setSignal(bool signal) { signal_ = signal; }
  // The surfaces' names as scene files write them, in the enumeration's order.
  static const std::vector<std::string>& surfaceNames();

  // Declares a property with its starting value (redeclaring replaces kind and value).
  void declareTexture(std::string name, std::shared_ptr<Texture> texture = nullptr);
  void declareColor(std::string name, const glm::vec4& color);
  void declareFloat(std::string name, float value);
  // True when the material declares a property of that name, of any kind.
  bool hasProperty(std::string_view name) const { return properties_.find(name) != properties_.end(); }
  // The declared properties' names, in name order, and the kind of one (none when not declared).
  enum class PropertyKind { none, texture, color, number };
  std::vector<std::string> propertyNames() const;
  PropertyKind propertyKind(std::string_view name) const;

  // Texture properties: the texture, or nullptr when unset or not declared.
  bool setTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> texture(std::string_view name) const;
  // Colour properties: transparent black when not declared.
  bool setColor(std::string_view name, const glm::vec4& color);
  glm::vec4 color(std::string_view name) const;
  // Float properties: 0 when not declared.
  bool setFloat(std::string_view name, float value);
  float floatValue(std::string_view name) const;

 private:
  using Value = std::variant<std::shared_ptr<Texture>, glm::vec4, float>;
  template <class T>
  bool set(std::string_view name, T value);
  template <class T>
  const T* get(std::string_view name) const;

  std::string name_;
  glm::vec4 color_{1.0f, 1.0f, 1.0f, 1.0f};
  Surface surface_ = Surface::plain;
  bool signal_ = false;
  std::map<std::string, Value, std::less<>> properties_;
};

}  // namespace render
