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

}  // namespace Platform
