#pragma once
// A screen area that reports drags (swipes) started on it: one drag at a time, by one pointer. The
// window, the console and tests act as the player through beginDrag(), drag() and endDrag(). A drag
// needs the area enabled on an active object; disabling it drops a drag under way without onEndDrag.
//
// Copies keep the rectangle but not the listeners (see Button).

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/ScreenRect.h"

namespace ui {

class DragArea : public engine::Component {
 public:
  DragArea() = default;
  DragArea(const DragArea& other) : engine::Component(other), rect(other.rect) {}

  ScreenRect rect;
  engine::Event<PointerEvent> onBeginDrag;  // the first movement of a drag
  engine::Event<PointerEvent> onDrag;       // every further movement
  engine::Event<PointerEvent> onEndDrag;    // the pointer let go

  // Starts a drag; false when one is under way or the area cannot take drags now.
  bool beginDrag(const PointerEvent& event);
  // Continues the drag of the same pointer; false otherwise.
  bool drag(const PointerEvent& event);
  // Ends the drag of the same pointer; false otherwise.
  bool endDrag(const PointerEvent& event);
  bool dragging() const { return dragging_; }

  void onSwitchOff() override { dragging_ = false; }

  static void describe(engine::TypeBuilder<DragArea>& t);

 private:
  bool takes(const PointerEvent& event) const { return dragging_ && event.pointerId == pointerId_; }

  bool dragging_ = false;
  int pointerId_ = 0;
};

}  // namespace ui
