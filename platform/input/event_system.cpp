#include "platform/input/event_system.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/device/display.h"
#include "platform/input/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace Platform {
namespace {

constexpr double kDoubleClickSeconds = 0.3;
constexpr float kDragThresholdPixels = 10;

struct Raycasters {
  std::vector<const Raycaster*> running;
};

std::vector<Handle<PointerReceiver>> ReceiversOf(const SceneObject& object, PointerNotice notice) {
  std::vector<Handle<PointerReceiver>> receivers = object.GetComponentsInChildren<PointerReceiver>();
  std::erase_if(receivers, [&](const Handle<PointerReceiver>& receiver) {
    return &receiver->Object() != &object || !receiver->IsRunning() || !receiver->Takes(notice);
  });
  return receivers;
}

}  // namespace

void Raycaster::OnEnable() { Immortal<Raycasters>().running.push_back(this); }
void Raycaster::OnDisable() { std::erase(Immortal<Raycasters>().running, this); }

void Raycaster::CastColliders(bool is2D, Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits) const {
  const auto camera = Object().GetComponent<Camera>();
  if (!camera) return;
  for (const Handle<Collider>& collider : Collider::At(Vec2(camera->ScreenToWorldPoint({screenPoint, 0})))) {
    const Handle<SceneObject> object = &collider->Object();
    const bool isSeen = (camera->cullingMask >> object->layer & 1) != 0;
    if (collider->Is2D() == is2D && isSeen && std::ranges::find(hits, object) == hits.end())
      hits.push_back(object);
  }
}

void Raycaster2D::Cast(Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits) const {
  CastColliders(true, screenPoint, hits);
}

void Raycaster3D::Cast(Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits) const {
  CastColliders(false, screenPoint, hits);
}

void GraphicRaycaster::Cast(Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits) const {
  const auto camera = Object().GetComponent<Camera>();
  if (!camera) return;
  const Vec3 point = camera->ScreenToWorldPoint({screenPoint, 0});
  const auto sprites = Object().GetComponentsInChildren<SpriteRenderer>();
  for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
    SceneObject& object = (*sprite)->Object();
    if ((*sprite)->IsRunning() && (*sprite)->LocalBounds().Contains(Vec2(object.ToLocal(point)))) {
      hits.emplace_back(&object);
    }
  }
}

std::vector<Handle<SceneObject>> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<Handle<SceneObject>> hits;
  for (const Raycaster* raycaster : Immortal<Raycasters>().running) raycaster->Cast(screenPoint, hits);
  return hits;
}

void EventSystem::Send(Handle<SceneObject> object, PointerNotice notice, const PointerData& data) {
  if (!object) return;
  for (const Handle<PointerReceiver>& receiver : ReceiversOf(*object, notice)) {
    if (receiver) Guarded([&] { receiver->OnPointer(notice, data); });
  }
}

Handle<SceneObject> EventSystem::FindTaker(Handle<SceneObject> object, PointerNotice notice) {
  while (object && ReceiversOf(*object, notice).empty()) object = object->Parent();
  return object;
}

void PointerInputModule::OnEnable() { Input::SetHandler(InputLayer::World, this); }
void PointerInputModule::OnDisable() { Input::SetHandler(InputLayer::World, nullptr); }

void PointerInputModule::OnUpdate() {
  if (m_selected) Send(m_selected, PointerNotice::UpdateSelected);
}

bool PointerInputModule::IsOn() const {
  const auto system = Object().GetComponent<EventSystem>();
  return system && system->IsRunning();
}

void PointerInputModule::Send(Handle<SceneObject> object, PointerNotice notice) const {
  if (IsOn()) EventSystem::Send(object, notice, m_data);
}

Handle<SceneObject> PointerInputModule::TakerUnderPointer(PointerNotice notice) const {
  return EventSystem::FindTaker(m_data.hitObject, notice);
}

Handle<SceneObject> PointerInputModule::PressTaker() const {
  const Handle<SceneObject> taker = TakerUnderPointer(PointerNotice::Down);
  return taker ? taker : TakerUnderPointer(PointerNotice::Click);
}

void PointerInputModule::Follow(const PointerEvent& event) {
  m_data.position = {event.position.x, static_cast<float>(Display::Height()) - event.position.y};
  m_data.delta = {event.delta.x, -event.delta.y};
  const auto hits = EventSystem::RaycastAll(m_data.position);
  m_data.hitObject = hits.empty() ? nullptr : hits.front();

  const Handle<SceneObject> entered = TakerUnderPointer(PointerNotice::Enter);
  if (entered == m_data.enteredObject) return;
  Send(m_data.enteredObject, PointerNotice::Exit);
  m_data.enteredObject = entered;
  Send(entered, PointerNotice::Enter);
}

bool PointerInputModule::OnPointerDown(const PointerEvent& event) {
  Follow(event);
  m_pressPosition = m_data.position;
  m_data.rawPressObject = m_data.hitObject;
  m_data.pressObject = PressTaker();
  m_data.dragObject = TakerUnderPointer(PointerNotice::Drag);

  const bool isRepeat =
      m_data.pressObject == m_lastPressed && Clock::UnscaledTime() - m_lastPressTime < kDoubleClickSeconds;
  m_data.clickCount = isRepeat ? m_data.clickCount + 1 : 1;
  m_lastPressed = m_data.pressObject;
  m_lastPressTime = Clock::UnscaledTime();

  if (const Handle<SceneObject> selected = TakerUnderPointer(PointerNotice::Select); selected != m_selected) {
    Send(std::exchange(m_selected, selected), PointerNotice::Deselect);
    Send(selected, PointerNotice::Select);
  }
  Send(m_data.pressObject, PointerNotice::Down);
  Send(m_data.dragObject, PointerNotice::PotentialDrag);
  return true;
}

void PointerInputModule::OnPointerMove(const PointerEvent& event) {
  Follow(event);
  if (!m_isDragging && m_data.dragObject &&
      glm::distance(m_pressPosition, m_data.position) >= kDragThresholdPixels) {
    m_isDragging = true;
    Send(m_data.dragObject, PointerNotice::BeginDrag);
  }
  if (m_isDragging) Send(m_data.dragObject, PointerNotice::Drag);
}

void PointerInputModule::OnPointerUp(const PointerEvent& event) {
  Follow(event);
  Send(m_data.pressObject, PointerNotice::Up);
  if (std::exchange(m_isDragging, false)) {
    Send(TakerUnderPointer(PointerNotice::Drop), PointerNotice::Drop);
    Send(m_data.dragObject, PointerNotice::EndDrag);
  } else if (m_data.pressObject == PressTaker()) {
    Send(m_data.pressObject, PointerNotice::Click);
  }
  m_data.rawPressObject = m_data.pressObject = m_data.dragObject = nullptr;
}

bool PointerInputModule::OnPointerHover(const PointerEvent& event) {
  Follow(event);
  return false;
}

bool PointerInputModule::OnWheel(Vec2 position, float notches) {
  Follow({.position = position});
  const Handle<SceneObject> taker = TakerUnderPointer(PointerNotice::Scroll);
  m_data.scroll = notches;
  Send(taker, PointerNotice::Scroll);
  m_data.scroll = 0;
  return static_cast<bool>(taker);
}

bool PointerInputModule::OnKey(Key key) {
  if (key != Key::Enter || !m_selected) return false;
  Send(m_selected, PointerNotice::Submit);
  return true;
}

}  // namespace Platform
