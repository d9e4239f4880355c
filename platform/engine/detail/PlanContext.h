#pragma once
// The load context of the scene loader: references and resources are looked up in a ScenePlan, and
// once the scene is built, in the objects built from it. Internal to the scene loader.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/detail/ScenePlan.h"

namespace engine {

// What a reference value names: a planned object and, when given, a component type by name.
struct NamedTarget {
  int object = -1;  // -1 for null
  bool inTemplate = false;
  const nlohmann::json* component = nullptr;  // the "component" member, when given
};

class PlanContext final : public LoadContext {
 public:
  // Checking: nothing is built yet.
  explicit PlanContext(const ScenePlan& plan) : LoadContext(*plan.registry), plan_(plan) {}
  // Building: `objects` are the built objects, index for index; `resources` the made resources.
  PlanContext(const ScenePlan& plan, const std::vector<SceneObject*>& objects,
              const std::vector<std::shared_ptr<void>>& resources)
      : LoadContext(*plan.registry), plan_(plan), objects_(&objects), resources_(&resources) {}

  bool checking() const override { return objects_ == nullptr; }
  bool resolve(const nlohmann::json& value, const ReferenceQuery& query, Referable*& target) override;
  bool resource(std::string_view section, const nlohmann::json& value,
                std::shared_ptr<void>& resource) override;

  // Reads a reference value (a path, {"object"|"template": path, "component": type}, or null).
  bool name(const nlohmann::json& value, NamedTarget& target);
  // The component type a reference names explicitly ("Transform" gives nullptr and sets isTransform).
  bool namedType(const nlohmann::json& component, const ComponentInfo*& type, bool& isTransform);

 private:
  // query.accepts(sample), remembered by the sample's type: a reference names a few types many times,
  // and each test is a dynamic_cast.
  bool accepts(const ReferenceQuery& query, const std::type_info& type, const Component& sample);

  struct Acceptance {
    bool (*test)(const Component&);
    const std::type_info* type;
    bool accepted;
  };
  const ScenePlan& plan_;
  std::vector<Acceptance> acceptances_;
  const std::vector<SceneObject*>* objects_ = nullptr;
  const std::vector<std::shared_ptr<void>>* resources_ = nullptr;
};

}  // namespace engine
