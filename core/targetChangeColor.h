#pragma once
// The target zone of a cargo level: it turns green while a cargo piece is inside, counts each entry
// in the stored "sayi" (shared with every counter of the level) and, once the count reaches
// kargosayisi, shows the level's finish object. The first entry removes the zone's box collider, so
// only one entry per zone is ever counted. Other components reach it through Instance.

#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/Renderer.h"

class targetChangeColor : public engine::Component {
 public:
  // The zone of the running level (the last one created).
  static engine::Handle<targetChangeColor> Instance;

  std::vector<engine::Handle<render::Renderer>> _rend;  // the zone's visible parts
  int kargosayisi = 0;                                  // counted entries that complete the level
  engine::Handle<engine::SceneObject> finish;           // shown when they are reached

  void onCreate() override;
  // Clears "sayi" for the new level.
  void onStart() override;
  // Follows "sayi", which other counters of the level raise too.
  void onFrame() override;
  void onTriggerBegin(engine::Collider& other) override;
  void onTriggerEnd(engine::Collider& other) override;

  // Paints the zone in its empty colour.
  void ChangeColor();

  int count() const { return sayi; }
  const glm::vec4& emptyColor() const { return baseColor; }
  const glm::vec4& fullColor() const { return finishColor; }
  // The colour the zone shows (its first part's; white without parts); set, it paints every part.
  glm::vec4 color() const;
  void paintAll(glm::vec4 color);

  static void describe(engine::TypeBuilder<targetChangeColor>& t);

 private:
  // Paints one part; each part gets its own copy of its material first, so painting the zone never
  // recolours other objects that share the material.
  void paint(render::Renderer& part, const glm::vec4& color);

  glm::vec4 baseColor{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 finishColor{0.0f, 1.0f, 0.0f, 1.0f};
  int sayi = 0;
  std::vector<engine::Handle<render::Renderer>> ownMaterials_;
};
