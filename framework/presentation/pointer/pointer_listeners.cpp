/*
 * Turns pointer notices into calls of the delegates that game code has set. `ClickListener` keeps
 * state between notices: `Down` starts a press, `OnUpdate` watches its length, and `Up`, `Exit`
 * and `Click` read or clear what the two have noted. The drag and event listeners keep no such
 * state; their `For` tables map a notice to its delegate.
 */
#include "framework/presentation/pointer/pointer_listeners.h"

#include "platform/core/clock.h"

namespace Keltrin {

using enum PointerNotice;

bool ClickListener::Takes(PointerNotice notice) const {
  // Must name the same notices as the cases in `OnPointer`; one that is missing here is reported
  // as not taken.
  return notice == Enter || notice == Exit || notice == Down || notice == Up || notice == Click;
}

void ClickListener::OnPointer(PointerNotice notice, const PointerData& data) {
  switch (notice) {
    case Enter: onPointerEnter(data); break;
    case Exit:
      onPointerExit(data);
      // Leaving the object ends the press: no long press can start any more, and an `Up` that
      // follows does not call `onLongPressUp`.
      isPointerDown = isLongPressTriggered = false;
      break;
    case Down:
      onClickDown(data);
      isPointerDown = true;
      isLongPressTriggered = false;
      pointerDownTime = Clock::Time();
      break;
    case Up:
      onClickUp(data);
      isPointerDown = false;
      // The flag stays set here, because a `Click` that follows still has to know that the press
      // was a long one.
      if (isLongPressTriggered) onLongPressUp(data);
      break;
    case Click:
      // Equal to 2, not at least 2: three quick clicks counted 1, 2, 3 give `onClick` three times
      // and `onDblClick` once.
      if (data.clickCount == 2) onDblClick(data);
      // The flag is set after a long hold even when nobody listens for it. Checking the delegate
      // as well keeps such a hold a normal click.
      if (!(onLongPress && isLongPressTriggered)) onClick(data);
      break;
    default: break;
  }
}

void ClickListener::OnUpdate() {
  // With a duration of 1 and a press at 10.0, the first update at 11.0 or later passes. The flag
  // set below then holds back further calls during the same press.
  if (!isPointerDown || isLongPressTriggered || Clock::Time() - pointerDownTime < longPressDuration) return;
  isLongPressTriggered = true;
  onLongPress(&Object());
}

const VoidDataDelegate* DragDelegates::For(PointerNotice notice) const {
  switch (notice) {
    case PotentialDrag: return &onInitializePotentialDrag;
    case BeginDrag: return &onBeginDrag;
    case Drag: return &onDrag;
    case EndDrag: return &onEndDrag;
    case Drop: return &onDrop;
    case Down: return &onClickDown;
    case Up: return &onClickUp;
    case Click: return &onClick;
    case UpdateSelected: return &onUpdateSelect;
    // Null is also how `Takes` learns that a listener does not want the notice.
    default: return nullptr;
  }
}

const VoidDataDelegate* EventDelegates::For(PointerNotice notice) const {
  switch (notice) {
    case Enter: return &onPointerEnter;
    case Exit: return &onPointerExit;
    case Scroll: return &onScroll;
    case Submit: return &onSubmit;
    case Select: return &onSelect;
    case Deselect: return &onDeselect;
    // `For` is not virtual but hidden by this one, so the shared notices have to be handed to the
    // base table by name.
    default: return DragDelegates::For(notice);
  }
}

}  // namespace Keltrin
