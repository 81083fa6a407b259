/*
 * Receivers that do not handle pointer notices themselves but hand them on. A connector calls one
 * chosen listener directly, while a penetrater has `EventUtil` cast again and send the notice to
 * what lies beneath. In both, the list of notices in the template arguments decides what `Takes`
 * accepts, so a new relay needs just a class name and a list.
 */
#pragma once

#include "framework/presentation/pointer/event_util.h"
#include "framework/presentation/pointer/pointer_listeners.h"

namespace Keltrin {

/// Hands the given notices of its own object to the listener of another.
template <class Self, class Listener, PointerNotice... Notices>
class BaseConnector : public SingleReceiver<Self> {
 public:
  // The fold compares the notice with each one in the list: for `DragConnector`, `Drag` gives true
  // and `Down` gives false.
  bool Takes(PointerNotice notice) const override { return ((notice == Notices) || ...); }
  void OnPointer(PointerNotice notice, const PointerData& data) override {
    // Calls the listener without asking its `Takes`, so the list should hold notices that the
    // listener handles. While no listener is set, notices are dropped.
    if (listener) listener->OnPointer(notice, data);
  }

  Handle<Listener> listener;
};

/// Passes the given notices of its own object on to the objects that lie beneath it.
template <class Self, PointerNotice... Notices>
class BasePenetrater : public SingleReceiver<Self> {
 public:
  // Adding twice gives back the same component, so a single `Remove` is enough to undo it.
  static Handle<Self> Add(ObjectOrComponent go) { return Self::Get(go); }
  static void Remove(ObjectOrComponent go) {
    if (const Handle<Self> penetrater = go.object.GetComponent<Self>()) penetrater->Destroy();
  }

  bool Takes(PointerNotice notice) const override { return ((notice == Notices) || ...); }
  void OnPointer(PointerNotice notice, const PointerData& data) override {
    // The three press notices name their receiver in `pressObject`. The rest take the drag way and
    // name it in `dragObject`, and that includes `Scroll` from `EventPenetrater`.
    if (notice == PointerNotice::Down || notice == PointerNotice::Up || notice == PointerNotice::Click) {
      EventUtil::PenetrateExecuteClick(data, notice, isPenetrateOnce);
    } else {
      EventUtil::PenetrateExecuteDrag(data, notice, isPenetrateOnce);
    }
  }

  bool isPenetrateOnce = true;  ///< Only to the first object beneath.
};

namespace Relays {

using enum PointerNotice;

// The bare notice names come from the `using enum` inside `Relays`, which keeps words as common as
// `Drag` and `Select` out of `Keltrin` for whoever includes this header.
class ClickConnector : public BaseConnector<ClickConnector, ClickListener, Enter, Exit, Down, Up, Click> {};
// Takes just the drag itself: the listener's delegates for a potential drag, a drop and clicks are
// not reached through this connector.
class DragConnector : public BaseConnector<DragConnector, DragListener, BeginDrag, Drag, EndDrag> {};
// `PotentialDrag` and `Drop` are not in the list, although `EventListener` has delegates for both.
class EventConnector
    : public BaseConnector<EventConnector, EventListener, Enter, Exit, Down, Up, Click, BeginDrag, Drag,
                           EndDrag, Scroll, Submit, Select, Deselect, UpdateSelected> {};

class ClickPenetrater : public BasePenetrater<ClickPenetrater, Down, Up, Click> {};
class DragPenetrater : public BasePenetrater<DragPenetrater, BeginDrag, Drag, EndDrag> {};
class EventPenetrater
    : public BasePenetrater<EventPenetrater, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll> {};

}  // namespace Relays

using Relays::ClickConnector, Relays::DragConnector, Relays::EventConnector;
using Relays::ClickPenetrater, Relays::DragPenetrater, Relays::EventPenetrater;

}  // namespace Keltrin
