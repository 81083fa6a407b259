/*
 * Keeps the lists of running and of visible renderers, in which each renderer remembers its own
 * slot so that it leaves without a search. `Running` and `Reaches` are parallel and must grow and
 * shrink together.
 */
#include "platform/render/renderer.h"

#include "platform/core/immortal.h"

namespace Platform {

Renderer::Renderer() {
  static std::uint64_t births = 0;
  m_birth = ++births;
}

Rect Renderer::Bounds() const { return Affine::From(Object().LocalToWorld()).Apply(LocalBounds()); }

std::vector<Renderer*>& Renderer::Running() { return Immortal<std::vector<Renderer*>>(); }
std::vector<Renderer::Reach>& Renderer::Reaches() { return Immortal<std::vector<Reach>>(); }

void Renderer::OnEnable() {
  m_slot = Running().size();
  Running().push_back(this);
  Reaches().emplace_back();
  WatchShape(true);
}

void Renderer::OnDisable() {
  WatchShape(false);
  std::vector<Renderer*>& running = Running();
  std::vector<Reach>& reaches = Reaches();
  // The last entry fills the gap and learns its new slot; for the last renderer itself this
  // changes nothing.
  running.at(m_slot) = running.back();
  reaches[m_slot] = reaches.back();
  running[m_slot]->m_slot = m_slot;
  running.pop_back();
  reaches.pop_back();
  SetVisible(false);
}

std::vector<Renderer*>& Renderer::Visible() {
  struct VisibleRenderers {
    std::vector<Renderer*> list;  // a type of its own, as `Running` has the plain vector
  };
  return Immortal<VisibleRenderers>().list;
}

void Renderer::SetVisible(bool isVisible) {
  // Without a change there is no announcement, and a renderer is neither listed twice nor removed
  // twice.
  if (std::exchange(m_isVisible, isVisible) == isVisible) return;
  std::vector<Renderer*>& visible = Visible();
  if (isVisible) {
    m_visibleSlot = visible.size();
    visible.push_back(this);
  } else {
    visible.at(m_visibleSlot) = visible.back();
    visible[m_visibleSlot]->m_visibleSlot = m_visibleSlot;
    visible.pop_back();
  }
  Object().AnnounceVisibility(isVisible);
}

}  // namespace Platform
