#pragma once
// A load context over the running world, for setting fields and passing action arguments outside a
// scene file (the console). References name live objects by path ("Canvas/Panel", inactive ones
// included) or {"object": path, "component": "Type"}; templates and the named resources of a file
// cannot be named here.

#include "platform/engine/LoadContext.h"

namespace engine {

class World;

class LiveContext final : public LoadContext {
 public:
  LiveContext(World& world, const ComponentRegistry& registry) : LoadContext(registry), world_(world) {}

  bool checking() const override { return false; }
  bool resolve(const nlohmann::json& value, const ReferenceQuery& query, Referable*& target) override;
  bool resource(std::string_view section, const nlohmann::json& value,
                std::shared_ptr<void>& resource) override;

 private:
  World& world_;
};

}  // namespace engine
