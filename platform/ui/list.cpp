/*
 * Shows a number of items as rows built from one component, in a line or a grid that can scroll. A
 * plain list has a row for each item; a virtual one has just enough rows for the view and reuses
 * them. Changes of settings or count end in Arrange, which measures the content, sets the
 * scroller's range and calls FollowScroller to move the content and fill virtual rows.
 * m_shownItems runs parallel to the children and tells which item each row shows.
 */
#include "platform/ui/list.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/draw_list.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/package.h"
#include "platform/ui/stage.h"

namespace Gui {
namespace {

constexpr int kNoItem = -1;
constexpr float kThumbWidth = 6;
constexpr float kShortestThumb = 40;
constexpr Color kThumbColor{0, 0, 0, 0.25f};

}  // namespace

List::List() : m_emptyState(Make<Controller>("empty", std::vector<std::string>{"filled", "empty"})) {
  // A new list has no items, so it starts on page 1, "empty".
  m_emptyState->SetSelectedIndex(1);
}

void List::Configure(Settings settings) {
  m_settings = std::move(settings);
  SetClipsChildren(m_settings.scrolls);
  Arrange();
}

void List::SetVirtual() {
  m_isVirtual = true;
  SetItemCount(m_itemCount);
}

// Also serves to refresh: a call with the same count renders the rows in use again, because what
// they show is forgotten.
void List::SetItemCount(int count) {
  if (count < 0) throw std::invalid_argument(fmt::format("The list {} cannot hold {} items", name, count));
  m_itemCount = count;
  m_emptyState->SetSelectedIndex(count == 0 ? 1 : 0);
  if (!m_isVirtual) {
    SetRowCount(count);
  } else if (ChildCount() == 0) {
    // The row must exist before Arrange, since building it sets m_itemSize, on which Lanes and
    // Pitch depend.
    SetRowCount(std::min(count, 1));  // One row tells the size of all.
  }
  std::ranges::fill(m_shownItems, kNoItem);
  if (!m_isVirtual) {
    // ChildCount() is read anew in each round because a renderer may change the list while the
    // loop runs.
    for (int item = 0; item < ChildCount(); ++item) ShowItem(item, item);
  }
  Arrange();
}

// Surplus rows are taken off the end and parked in m_spareRows, and are used again before a new
// one is built.
void List::SetRowCount(int count) {
  while (ChildCount() > count) {
    m_spareRows.push_back(GetChildAt(ChildCount() - 1));
    m_spareRows.back()->RemoveFromParent();
  }
  while (ChildCount() < count) {
    if (m_spareRows.empty()) {
      const Layout* layout = Package::GetItemByUrl(m_settings.itemUrl).layout;
      if (!layout) throw std::runtime_error(fmt::format("The list {} has no row component", name));
      m_spareRows.push_back(ObjectFactory::Build(*layout));
      m_itemSize = m_spareRows.back()->Size();
    }
    AddChild(m_spareRows.back());
    m_spareRows.pop_back();
  }
  // Rows that stay keep their item, while added ones get kNoItem and so count as not yet rendered.
  m_shownItems.resize(count, kNoItem);
}

void List::ShowItem(int child, int item) {
  // Recorded before the renderer runs, so RowOf and ItemOf already give the right answer inside
  // it.
  m_shownItems.at(child) = item;
  const Handle<Component> row = GetChildAt(child).As<Component>();
  // The flag keeps OnChildResized from arranging in the middle of a render. The old value is put
  // back rather than false, so a nested render does not end the outer one's protection.
  const bool wasRendering = std::exchange(m_isRendering, true);
  Guarded([&] { itemRenderer(item, *row); });
  m_isRendering = wasRendering;
}

Handle<Component> List::RowOf(int item) const {
  const auto shown = std::ranges::find(m_shownItems, item);
  // Negative items are refused because kNoItem itself can stand in m_shownItems and would match an
  // unrendered row.
  if (item < 0 || shown == m_shownItems.end()) return {};
  return GetChildAt(static_cast<int>(shown - m_shownItems.begin())).As<Component>();
}

int List::ItemOf(const Handle<Element>& row) const {
  const int child = GetChildIndex(row);
  return child < 0 || child >= std::ssize(m_shownItems) ? kNoItem : m_shownItems[child];
}

int List::FirstItemInView() const {
  int first = kNoItem;
  for (int child = 0; child < ChildCount(); ++child) {
    const Handle<Element> row = GetChildAt(child);
    // A row that ends within the padding has been scrolled out of its place.
    const float end = (row->Position() + row->Size() - m_settings.paddingStart)[Axis()];
    const int item = ItemOf(row);
    // A row must reach more than 1 unit into the view to count. The smallest item is searched for
    // because virtual rows are not in item order.
    if (end > ScrollPosition() + 1 && (first == kNoItem || item < first)) first = item;
  }
  return first;
}

Vec2 List::InnerSize() const { return Size() - m_settings.paddingStart - m_settings.paddingEnd; }

int List::Lanes() const {
  const float laneWidth = m_itemSize.x + m_settings.gap.x;
  if (m_settings.flow != Flow::Grid || laneWidth <= 0) return 1;
  // n lanes need n widths but only n - 1 gaps, so one gap is added to the space: 320 wide with
  // items of 100 and a gap of 10 gives 330 / 110 = 3.
  return std::max(1, static_cast<int>((InnerSize().x + m_settings.gap.x) / laneWidth));
}

// The minimum of 1 keeps the divisions by Pitch() away from zero when no row has been built.
float List::Pitch() const { return std::max((m_itemSize + m_settings.gap)[Axis()], 1.0f); }

Vec2 List::PlaceOf(int item, float along, Vec2 size) const {
  const int across = 1 - Axis();
  const float laneWidth = (size + m_settings.gap)[across];
  // What the lanes leave free: 350 wide with three lanes of 100 and a gap of 10 leaves 360 - 330 =
  // 30, so centred lanes shift by 15.
  const float spare = (InnerSize() + m_settings.gap)[across] - laneWidth * Lanes();
  Vec2 place = m_settings.paddingStart;
  place[Axis()] += along;
  place[across] += laneWidth * (item % Lanes()) + (m_settings.isCentered ? spare / 2 : 0);
  return place;
}

void List::Arrange() {
  if (!IsAlive()) return;  // A renderer may have closed the screen.
  const int axis = Axis();
  const float gap = m_settings.gap[axis];
  float length = 0;
  if (m_isVirtual) {
    // Rounds up, so 10 items in 3 lanes take (10 + 2) / 3 = 4 lines.
    const int lines = (m_itemCount + Lanes() - 1) / Lanes();
    length = Pitch() * static_cast<float>(lines);
  } else {
    float lineStart = 0;
    for (int item = 0; item < ChildCount(); ++item) {
      const Handle<Element> row = GetChildAt(item);
      // A new line starts after the longest row of the line before, as `length` grows to the
      // furthest end so far.
      if (item % Lanes() == 0) lineStart = length;
      row->SetPosition(PlaceOf(item, lineStart, row->Size()));
      length = std::max(length, lineStart + row->Size()[axis] + gap);
    }
  }
  // `length` includes a gap after the last line, which is taken off here. The result is negative
  // when the content is shorter than the view; a centred Row then begins half of that in, 20 for
  // an overflow of -40.
  const float overflow = length - gap - InnerSize()[axis];
  m_leadIn = m_settings.flow == Flow::Row && m_settings.isCentered ? std::max(-overflow / 2, 0.0f) : 0;
  m_scroller.SetRange(m_settings.scrolls ? overflow : 0, m_settings.isPaged ? Pitch() : 0);
  FollowScroller();
}

void List::ShowVirtualRows() {
  const int linesInView = static_cast<int>(std::ceil(Size()[Axis()] / Pitch())) + 1;
  const int rowCount = std::min(m_itemCount, linesInView * Lanes());
  SetRowCount(rowCount);
  const int firstLine = static_cast<int>((ScrollPosition() - m_settings.paddingStart[Axis()]) / Pitch());
  // The clamp keeps the window within the items when the position lies before the start or past
  // the end.
  const int first = std::clamp(firstLine * Lanes(), 0, m_itemCount - rowCount);
  // Each item has a fixed row, so scrolling renders only the rows that come into view.
  for (int item = first; item < first + rowCount && ChildCount() == rowCount; ++item) {
    // With 5 rows, moving from items 3-7 to 4-8 gives item 8 the row of item 3 (8 % 5 = 3), and
    // the other four stay as they are.
    const int child = item % rowCount;
    const int line = item / Lanes();
    GetChildAt(child)->SetPosition(PlaceOf(item, Pitch() * static_cast<float>(line), m_itemSize));
    if (m_shownItems[child] != item) ShowItem(child, item);
  }
}

void List::FollowScroller() {
  Vec2 offset{0, 0};
  offset[Axis()] = m_leadIn - ScrollPosition();
  SetContentOffset(offset);
  if (m_isVirtual) ShowVirtualRows();
}

void List::ScrollTo(float position) {
  m_scroller.JumpTo(position);
  FollowScroller();
}

Scroller& List::Steer() {
  // Ticks are only needed while the scroller moves; Advance takes itself off again once it rests.
  if (!m_scroller.IsMoving()) Stage::Ticks().Add({this, &List::Advance});
  return m_scroller;
}

void List::Advance(float seconds) {
  m_scroller.Advance(seconds);
  FollowScroller();
  // The IsAlive() check is needed because FollowScroller can run a renderer that disposes of the
  // list.
  if (m_scroller.IsMoving() || !IsAlive()) return;
  // Removed before onScrollEnd, so a handler that starts a new scroll through Steer keeps the tick
  // it has just added.
  Stage::Ticks().Remove({this, &List::Advance});
  onScrollEnd();
}

void List::Draw(const Canvas& canvas) const {
  Component::Draw(canvas);
  if (!CanScroll() || m_settings.isPaged || Axis() == 0) return;
  // The thumb is to the view as the view is to the content: height 400 with a range of 1200 gives
  // 160000 / 1600 = 100.
  const float length = std::max(Height() * Height() / (Height() + m_scroller.Range()), kShortestThumb);
  // The clamp keeps the thumb inside the list when the position lies outside the range.
  const float share = std::clamp(ScrollPosition() / m_scroller.Range(), 0.0f, 1.0f);
  canvas.list.AddRoundedRect({Width() - kThumbWidth, (Height() - length) * share, kThumbWidth, length},
                             kThumbWidth / 2, canvas.toScreen, canvas.PaintWith(kThumbColor));
}

void List::OnChildResized() {
  if (!m_isRendering) Arrange();
}

void List::OnDispose() {
  // Spare rows have no parent, so disposing of the children does not reach them.
  for (const Handle<Element>& row : m_spareRows) {
    if (row) row->Dispose();
  }
  Component::OnDispose();
}

}  // namespace Gui
