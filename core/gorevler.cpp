/*
 * Sets up a mission's scene from a fixed table of starting places. gorev1 swaps the road and then
 * walks the table, where each row names one handle field of the component, and gives that actor
 * its position and heading. Another press places the actors again.
 */
#include "core/gorevler.h"

#include "platform/engine/World.h"

namespace {

struct Start {
  // A pointer to member, so one table serves every instance: this->*start.actor picks that
  // component's own handle.
  engine::Handle<engine::Transform> gorevler::*actor;
  glm::vec3 position;
  // Values beyond a full turn face the same way as their remainder: -449.174 + 360 gives -89.174.
  float turn;  // degrees about the vertical axis
};

// In the order the actors are placed; the values are the level's own, used as written.
const Start starts[] = {
    {&gorevler::kamyon, {1706.033f, 1.289999f, 2983.604f}, -449.174f},
    {&gorevler::kamyonaı, {1705.04f, 1.289999f, 2958.28f}, -449.174f},
    {&gorevler::kamyonpark, {1110.44f, 0.03000069f, 2168.45f}, -266.569f},
    {&gorevler::kamyonaıdur, {1119.05f, 1.4f, 2145.94f}, -174.594f},
    {&gorevler::baslat, {1702.54f, 0.4500008f, 2966.86f}, -87.701f},
    {&gorevler::dozer, {1711.456f, 1.549999f, 2996.055f}, -466.372f},
};

}  // namespace

void gorevler::gorev1() {
  if (yol1) yol1->setActive(true);
  // A second press finds yol0 gone already.
  if (yol0) world().destroy(*yol0);
  // An actor whose handle is empty is skipped, and the rest are still placed.
  for (const Start& start : starts) {
    if (const engine::Handle<engine::Transform>& actor = this->*start.actor) {
      actor->setPose(start.position, engine::angleAxis(start.turn, glm::vec3(0, 1, 0)));
    }
  }
}

void gorevler::describe(engine::TypeBuilder<gorevler>& t) {
  t.name("gorevler");
  t.about(
      "A free-roam mission's start button: swaps in the mission's road and puts the trucks, the start marker "
      "and the bulldozer in their starting places.");
  t.field("kamyon", &gorevler::kamyon);
  t.field("kamyonaı", &gorevler::kamyonaı);
  t.field("kamyonpark", &gorevler::kamyonpark);
  t.field("kamyonaıdur", &gorevler::kamyonaıdur);
  t.field("baslat", &gorevler::baslat);
  t.field("dozer", &gorevler::dozer);
  t.field("robotaraba", &gorevler::robotaraba);
  t.field("yol0", &gorevler::yol0);
  t.field("yol1", &gorevler::yol1);
  t.field("yol2", &gorevler::yol2);
  t.field("yol3", &gorevler::yol3);
  t.field("yol4", &gorevler::yol4);
  t.field("yol5", &gorevler::yol5);
  t.action("gorev1", &gorevler::gorev1);
  t.action("gorev2", &gorevler::gorev2);
}
