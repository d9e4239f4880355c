#pragma once
// The menu's animator stand-in: named boolean parameters that open and close panels. A parameter may
// be linked to an object, which is then active exactly while the parameter is true, so setting
// "Play" to true shows the play panel and setting it to false hides it again.
//
// Links are references into the scene; a copy keeps the parameters but not the links.
//
// Scene files write both as lists: "parameters": [{"name": "Play", "value": false}] and
// "links": [{"name": "Play", "object": "Canvas/PlayPanel"}].

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace ui {

// One parameter as files write it.
struct AnimatorParameter {
  std::string name;
  bool value = false;
};

// One link as files write it: the object shown while the parameter is true.
struct AnimatorLink {
  std::string name;
  engine::Handle<engine::SceneObject> object;
};

class Animator : public engine::Component {
 public:
  Animator() = default;
  Animator(const Animator& other) : engine::Component(other), parameters_(other.parameters_) {}

  // Sets a parameter (creating it) and shows or hides the objects linked to it.
  void setBool(std::string_view name, bool value);
  // A parameter's value; false for a name never set.
  bool getBool(std::string_view name) const;
  // Every parameter set so far, by name.
  const std::map<std::string, bool, std::less<>>& parameters() const { return parameters_; }

  // Links `object` to a parameter and at once shows or hides it by the parameter's value.
  void link(std::string_view name, engine::SceneObject& object);

  // The parameters as a list; setting it sets each listed parameter as setBool does (others keep
  // their values).
  std::vector<AnimatorParameter> parameterList() const;
  void setParameterList(std::vector<AnimatorParameter> parameters);
  // The links as a list; setting it replaces the links and shows or hides each linked object as
  // link does (entries without an object are left out).
  std::vector<AnimatorLink> linkList() const;
  void setLinkList(std::vector<AnimatorLink> links);

  static void describe(engine::TypeBuilder<Animator>& t);

 private:
  std::map<std::string, bool, std::less<>> parameters_;
  std::vector<std::pair<std::string, engine::Handle<engine::SceneObject>>> links_;
};

}  // namespace ui
