#include "platform/ui/DragArea.h"

namespace engine {

bool DragArea::beginDrag(const PointerEvent& event) {
  if (dragging_ || !isActiveAndEnabled()) return false;
  dragging_ = true;
  pointerId_ = event.pointerId;
  onBeginDrag.invoke(event);
  return true;
}

bool DragArea::drag(const PointerEvent& event) {
  if (!takes(event)) return false;
  onDrag.invoke(event);
  return true;
}

bool DragArea::endDrag(const PointerEvent& event) {
  if (!takes(event)) return false;
  dragging_ = false;
  onEndDrag.invoke(event);
  return true;
}

}  // namespace engine
