/*
 * Runs one drag from start to end: beginDrag() claims a pointer, and drag() and endDrag() answer
 * to that pointer alone until the drag is over.
 */
#include "platform/ui/DragArea.h"

namespace ui {

bool DragArea::beginDrag(const PointerEvent& event) {
  if (dragging_ || !isLive()) return false;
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
  // Cleared before the listeners run, so one of them may already begin the next drag from
  // onEndDrag.
  dragging_ = false;
  onEndDrag.invoke(event);
  return true;
}

void DragArea::describe(engine::TypeBuilder<DragArea>& t) {
  t.name("DragArea");
  t.about("An area of the screen that reports the swipes started on it.");
  t.field("rect", &DragArea::rect);
  t.event("onBeginDrag", &DragArea::onBeginDrag);
  t.event("onDrag", &DragArea::onDrag);
  t.event("onEndDrag", &DragArea::onEndDrag);
}

}  // namespace ui
