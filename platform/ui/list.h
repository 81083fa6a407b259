#pragma once

#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/scroller.h"

namespace Gui {

/// Rows of one component, which it makes, lays out, scrolls and reuses. Its children are the rows.
///
/// Set `itemRenderer`, then the item count. A row lives as long as the list but may show another item later.
class List : public Component {
 public:
  enum class Flow { Column, Row, Grid };

  struct Settings {
    std::string itemUrl;
    Flow flow = Flow::Column;
    Vec2 gap{0, 0};
    Vec2 paddingStart{0, 0};  ///< Left and top.
    Vec2 paddingEnd{0, 0};    ///< Right and bottom.
    bool isCentered = true;
    bool scrolls = true;
    bool isPaged = false;
    int sampleCount = 3;  ///< Rows to show where there is no game to fill it.
  };

  List();
  std::string_view Kind() const override { return "list"; }

  const Settings& GetSettings() const { return m_settings; }
  void Configure(Settings settings);
  /// From now on only the rows in view exist; they must all be of one size.
  void SetVirtual();

  /// Renders every row afresh, also when the count stays the same.
  void SetItemCount(int count);
  /// The row that shows the item; null when there is none, as for an item of a virtual list out of view.
  Handle<Component> RowOf(int item) const;
  /// -1 for an element that is not one of the rows.
  int ItemOf(const Handle<Element>& row) const;
  /// -1 when the list is empty.
  int FirstItemInView() const;

  float ScrollPosition() const { return m_scroller.Position(); }
  void ScrollToTop() { ScrollTo(0); }
  void ScrollTo(float position);

  /// For the layout's conditions: on page 1, "empty", while there are no items.
  Handle<Controller> EmptyState() const { return m_emptyState; }

  /// Fills a row for the item of that index.
  Delegate<int, Component&> itemRenderer;
  /// A drag or a turn of the wheel has come to rest.
  Event<> onScrollEnd;

 protected:
  void Draw(const Canvas& canvas) const override;
  bool IsControl() const override { return m_settings.scrolls || Component::IsControl(); }
  void OnResized(Vec2) override { Arrange(); }
  void OnChildResized() override;
  void OnDispose() override;

 private:
  friend class Pointer;

  /// 0 when it scrolls sideways, 1 when up and down.
  int Axis() const { return m_settings.flow == Flow::Row ? 0 : 1; }
  bool CanScroll() const { return m_settings.scrolls && m_scroller.Range() > 0; }
  /// For a drag or the wheel: the list follows the scroller until that rests.
  Scroller& Steer();
  void Advance(float seconds);

  void SetRowCount(int count);
  void ShowItem(int child, int item);
  Vec2 InnerSize() const;
  int Lanes() const;
  float Pitch() const;
  Vec2 PlaceOf(int item, float along, Vec2 size) const;
  void Arrange();
  void ShowVirtualRows();
  void FollowScroller();

  Settings m_settings;
  Scroller m_scroller;
  Owned<Controller> m_emptyState;
  std::vector<Handle<Element>> m_spareRows;
  std::vector<int> m_shownItems;  ///< By child index; -1 for a row that is yet to be rendered.
  Vec2 m_itemSize{0, 0};
  float m_leadIn = 0;  ///< Centres a row of items that is shorter than the list.
  int m_itemCount = 0;
  bool m_isVirtual = false;
  bool m_isRendering = false;
};

}  // namespace Gui
