/*
 * Places, draws and hit-tests the base element and manages its ownership. An element belongs to
 * its parent or, without one, to the detached list, and Release takes it from either, so moving
 * and disposing share one path. Rendering passes transform, alpha and greyness down the tree,
 * while hit testing takes the point back through the same transforms.
 */
#include "platform/ui/element.h"

#include <algorithm>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/render/draw_list.h"
#include "platform/ui/stage.h"

namespace Gui {
namespace {

struct Detached {
  std::vector<Owned<Element>> elements;
};

std::vector<Owned<Element>>& DetachedElements() { return Immortal<Detached>().elements; }

}  // namespace

Paint Canvas::PaintWith(Color tint) const {
  if (isGrayed) {
    // The weights add up to 1, so white stays white and a grey tint keeps its brightness.
    const float brightness = 0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b;
    tint = {brightness, brightness, brightness, tint.a};
  }
  return {.tint = tint.WithAlpha(tint.a * alpha),
          .effect = isGrayed ? TextureEffect::Grey : TextureEffect::None};
}

void DisposeDetached() {
  while (!DetachedElements().empty()) DetachedElements().back()->Dispose();
}

void Element::KeepDetached(Owned<Element> element) {
  FrameLoop::AddStep(Phase::Teardown, &Stage::Reset);
  DetachedElements().push_back(std::move(element));
}

Owned<Element> Element::Release() {
  if (m_parent) return m_parent->ReleaseChild(*this);
  auto& detached = DetachedElements();
  const auto place = std::ranges::find(detached, this, [](const Owned<Element>& held) { return held.get(); });
  // Null means that nobody owns the element, which AddChildAt reports as an error.
  if (place == detached.end()) return nullptr;
  Owned<Element> self = std::move(*place);
  detached.erase(place);
  return self;
}

void Element::Dispose() {
  if (!IsAlive()) return;
  // Holding the element here keeps it alive until OnDispose has returned. Expire comes before
  // OnDispose, so a repeated call from a handler returns at the check above.
  const Owned<Element> self = Release();
  Expire();
  OnDispose();
}

Handle<Component> Element::Parent() const { return m_parent; }

void Element::RemoveFromParent() {
  if (m_parent) KeepDetached(Release());
}

bool Element::IsInside(const Element& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

void Element::SetSize(Vec2 size) {
  const Vec2 change = size - m_size;
  if (change == Vec2(0)) return;
  m_size = size;
  OnResized(change);
  if (m_parent) m_parent->OnChildResized();
}

void Element::SetPivot(Vec2 pivot, bool isOrigin) {
  m_pivot = pivot;
  m_isPivotOrigin = isOrigin;
}

// With `move` 0.5, a parent that grows by 100 shifts the element by 50. The totals are kept apart
// from position and size, so the anchor's part can be told from other changes.
void Element::FollowParent(Vec2 change) {
  const Vec2 shift = change * m_anchor.move;
  const Vec2 growth = change * m_anchor.stretch;
  m_anchorShift += shift;
  m_anchorGrowth += growth;
  m_position += shift;
  SetSize(m_size + growth);
}

void Element::SetColor(Color color) {
  m_color = color;
  OnColorChanged();
}

void Element::SetEnabled(bool isEnabled) {
  m_isEnabled = isEnabled;
  OnEnabledChanged();
}

Handle<Group> Element::GetGroup() const { return m_group.As<Group>(); }
void Element::SetGroup(Handle<Group> group) { m_group = group; }

bool Element::IsShown() const { return m_isVisible && m_isOnPage && (!m_group || m_group->IsShown()); }

bool Element::IsOnScreen() const {
  // The topmost ancestor must be the stage's root, so nothing in a detached tree counts as on
  // screen.
  return IsShown() && (m_parent ? m_parent->IsOnScreen() : this == Stage::Root().Get());
}

Affine Element::ToParent() const {
  const Vec2 pivot = m_pivot * m_size;
  const Vec2 pivotInParent = m_position + m_offset + (m_isPivotOrigin ? Vec2(0) : pivot);
  Affine transform = Affine::From(pivotInParent, m_rotation, m_scale);
  // Puts the origin where the pivot stays fixed. At x 10, width 100, pivot 0.5 and scale 2, the
  // pivot lies at 60 and the origin at 60 - 2 * 50 = -40.
  transform.origin = transform.Apply(-pivot);
  return transform;
}

Affine Element::ToRoot() const {
  if (!m_parent) return ToParent();
  // Includes the parent's content offset, as drawing and hit testing do, so converted points agree
  // with what is seen in a scrolled parent.
  return m_parent->ToRoot() * Affine::From(m_parent->m_contentOffset) * ToParent();
}

Vec2 Element::LocalToRoot(Vec2 point) const { return ToRoot().Apply(point); }
Vec2 Element::RootToLocal(Vec2 point) const { return ToRoot().Inverse().Apply(point); }
Vec2 Element::LocalToScreen(Vec2 point) const { return LocalToRoot(point) * Stage::ContentScale(); }
Vec2 Element::ScreenToLocal(Vec2 point) const { return RootToLocal(point / Stage::ContentScale()); }

void Element::Render(const Canvas& outer) const {
  if (!IsShown()) return;
  // An alpha above 1 cannot make an element more opaque than its parent. Only the direct group's
  // alpha counts, not that of a group around it.
  const float alpha = outer.alpha * std::min(m_alpha, 1.0f) * (m_group ? m_group->m_alpha : 1);
  if (alpha <= 0) return;
  Draw({outer.list, outer.toScreen * ToParent(), alpha, outer.isGrayed || m_isGrayed || !m_isEnabled});
}

Hit Element::HitTest(Vec2 point) {
  if (!m_isTouchable || !IsShown()) return {};
  return HitTestLocal(ToParent().Inverse().Apply(point));
}

Hit Element::HitTestLocal(Vec2 point) {
  if (!Area().Contains(point)) return {};
  if (IsControl()) return {this, true};
  // A plain element is hit only if it has ink and its own alpha is above 0; a control is hit even
  // when transparent.
  return HasInk() && m_alpha > 0 ? Hit{this, false} : Hit{};
}

}  // namespace Gui
