#include "platform/render/renderer.h"

#include "platform/core/immortal.h"

namespace Platform {

Renderer::Renderer() {
  static std::uint64_t births = 0;
  m_birth = ++births;
}

Rect Renderer::Bounds() const { return Affine::From(Object().LocalToWorld()).Apply(LocalBounds()); }

std::vector<Renderer*>& Renderer::Running() { return Immortal<std::vector<Renderer*>>(); }

void Renderer::OnEnable() {
  m_slot = Running().size();
  Running().push_back(this);
}

void Renderer::OnDisable() {
  std::vector<Renderer*>& running = Running();
  running.at(m_slot) = running.back();
  running[m_slot]->m_slot = m_slot;
  running.pop_back();
  SetVisible(false);
}

void Renderer::SetVisible(bool isVisible) {
  if (std::exchange(m_isVisible, isVisible) != isVisible) Object().AnnounceVisibility(isVisible);
}

const Rect& Renderer::KeptLocalBounds() {
  const std::uint64_t stamp = BoundsStamp();
  if (stamp == 0 || stamp != m_outline.boundsStamp)
    m_outline = {.boundsStamp = stamp, .local = LocalBounds()};
  return m_outline.local;
}

void Renderer::KeepWorldBounds() {
  m_outline.world = Affine::From(Object().LocalToWorld()).Apply(m_outline.local);
  m_outline.placementStamp = Object().PlacementStamp();
}

}  // namespace Platform
