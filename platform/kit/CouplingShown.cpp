/*
 * Derives everything from the coupling's state each frame and keeps none of its own, so label and
 * marker cannot drift apart. A missing coupling reads as not coupled.
 */
#include "platform/kit/CouplingShown.h"

namespace kit {

void CouplingShown::onFrame() {
  const bool coupled = coupling && coupling->coupled();
  if (label) {
    const std::string& line = coupled ? coupledLine : uncoupledLine;
    if (label->text != line) label->text = line;
    label->color = coupled ? coupledColor : uncoupledColor;
  }
  // The marker should be active exactly when uncoupled, so equal values mean it is wrong: coupled
  // and active, it is hidden; uncoupled and inactive, it is shown.
  if (engine::SceneObject* sign = uncoupledSign.get(); sign && sign->ownActive() == coupled)
    sign->setActive(!coupled);
}

void CouplingShown::describe(engine::TypeBuilder<CouplingShown>& t) {
  t.name("CouplingShown");
  t.about(
      "Tells whether the trailer is coupled, on a label in two colours, and shows the hitch's marker only "
      "while it is not.");
  t.field("coupling", &CouplingShown::coupling);
  t.field("label", &CouplingShown::label);
  t.field("uncoupledSign", &CouplingShown::uncoupledSign);
  t.field("coupledLine", &CouplingShown::coupledLine);
  t.field("uncoupledLine", &CouplingShown::uncoupledLine);
  t.field("coupledColor", &CouplingShown::coupledColor);
  t.field("uncoupledColor", &CouplingShown::uncoupledColor);
}

}  // namespace kit
