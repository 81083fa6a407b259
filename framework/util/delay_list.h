#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace Keltrin {

/// What a DelayList holds. The list sets the mark and never clears it.
struct IDelayItem {
  bool IsDestroyed = false;
};

/// A list whose additions and removals wait until its owner applies them at a safe point of the frame, so
/// that it can be changed while it is walked. T points to an IDelayItem: a `std::shared_ptr` or a Handle.
/// The plain list operations act at once and ignore what waits.
template <class T>
class DelayList : public std::vector<T> {
 public:
  void DelayAdd(T item) { delayAddList.push_back(std::move(item)); }

  /// Code that walks the list still meets the item, marked, until the next apply.
  template <class Pointer>
  void DelayRemove(const Pointer& item) {
    if (!item) return;
    item->IsDestroyed = true;
    m_hasMarked = true;
  }

  /// Despite its name this acts at once: it removes the first element equal to the one at `index`.
  void DelayRemoveAt(size_t index) { this->erase(std::find(this->begin(), this->end(), this->at(index))); }

  /// First every marked item goes, however it came to be marked, then the waiting ones are appended in
  /// order. An item that was marked while it waited is appended all the same, and goes at the next apply.
  void ApplyDelayCommand() {
    // Only a removal marks an item, so the list, which is walked every frame, is searched only after one.
    if (std::exchange(m_hasMarked, false)) std::erase_if(*this, IsGone);
    m_hasMarked = std::ranges::any_of(delayAddList, IsGone);
    std::move(delayAddList.begin(), delayAddList.end(), std::back_inserter(*this));
    delayAddList.clear();
  }

  std::vector<T> delayAddList;

 private:
  static bool IsGone(const T& item) { return !item || item->IsDestroyed; }

  bool m_hasMarked = false;
};

}  // namespace Keltrin
