/*
 * Takes each screen from New through Open and Closing to Destroyed. OpenUI builds the component,
 * places it in its layer's window and runs the screen's steps; CloseUI unlists it and destroys it,
 * either at once or after a shrinking tween. Back navigation works from m_normalUIRecord and only
 * sends ids to the controllers, which do the opening and closing. Init has to run before a screen
 * is opened, because it makes the layer windows.
 */
#include "framework/presentation/ui_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/engine_launcher.h"
#include "framework/core/keep_alive_util.h"
#include "framework/presentation/camera_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/resources/resources_loader.h"
#include "framework/util/log_util.h"
#include "platform/input/event_system.h"
#include "platform/ui/button.h"
#include "platform/ui/graph.h"
#include "platform/ui/package.h"
#include "platform/ui/stage.h"
#include "platform/ui/tweens.h"
#include "platform/ui/window.h"

namespace Keltrin {
namespace {

constexpr Vec2 kDesignSize{720, 1280};
constexpr Vec2 kCenterPivot{0.5f, 0.5f};
constexpr Vec2 kFullScale{1, 1};
/// What a screen grows from and shrinks to.
constexpr Vec2 kAnimEffectScale{0.3f, 0.3f};
constexpr float kAnimSeconds = 0.3f;
/// A button's scale while it is held.
constexpr float kButtonDownEffectValue = 0.95f;
constexpr Vec2 kMaskSize{5000, 5000};
constexpr char kFontFolder[] = "DynamicFont/";

// Goes through nested components to any depth but stops at a button, so whatever lies inside a
// button is left alone.
void SetButtonDownEffect(const Gui::Component& component) {
  for (int i = 0; i < component.ChildCount(); ++i) {
    const Handle<Gui::Element> child = component.GetChildAt(i);
    if (const auto button = child.As<Gui::Button>()) {
      button->downEffectValue = kButtonDownEffectValue;
    } else if (const auto inner = child.As<Gui::Component>()) {
      SetButtonDownEffect(*inner);
    }
  }
}

/// Changes the parent without moving the element's origin on the display.
void Reparent(const Handle<Gui::Element>& element, Gui::Component& parent, int index) {
  const Handle<Gui::Component> former = element->Parent();
  // Worked out before the move, while the position still relates to the former parent. Without a
  // parent, the position is taken as being in root coordinates already.
  const Vec2 onRoot = former ? former->LocalToRoot(element->Position()) : element->Position();
  parent.AddChildAt(element, index);
  element->SetPosition(parent.RootToLocal(onRoot));
}

void SendToControllers(MsgId msgId) {
  if (msgId != 0) UICtrlDispatcher::Instance().Dispatch(msgId);
}

}  // namespace

void UIMgr::RegisterCommonPackage(std::string_view packageName) {
  std::string path = TextFormat::Format("UI/{0}", packageName);
  // Only notes the path, once per name; Init adds the packages, so a name must be registered
  // before then to be among them.
  if (std::ranges::count(m_commonPackagePaths, path) == 0) m_commonPackagePaths.push_back(std::move(path));
}

void UIMgr::RegisterFont(const std::string& defaultFontName, const std::vector<std::string>& otherFontNames) {
  Gui::Config& config = Gui::Stage::Settings();
  // A font that does not load is left out of the table, though the default font's name stays set.
  const auto add = [&](const std::string& name, TypedLoads& loader) {
    if (const Asset<Font> font = loader.SyncLoadFont(kFontFolder + name)) config.fonts[name] = font;
  };
  config.defaultFont = defaultFontName;
  add(defaultFontName, ResourcesLoader::Instance());
  for (const std::string& name : otherFontNames) add(name, ResMgr::Instance().Loader());
}

void UIMgr::Init() {
  LogUtil::Log("[UIMgr]InitUIMgr");
  const auto root = AppObjConst::UIGo = KeepAliveUtil::CreateRoot(AppObjConst::UIGoName);
  root->layer = LayerMaskConst::UI;
  root->SetPosition(CameraConst::UICameraPos);
  if (const auto events = KeltrinPlugin::EngineEventSystem::Instance()) m_eventSystem = events->eventSystem;

  Gui::Stage::Object()->SetParent(root, /*keepWorldPlacement=*/false);
  Gui::Stage::SetDesignSize(kDesignSize);
  for (const std::string_view name : UILayerConst::AllUILayer) {
    const auto window = Gui::Create<Gui::Window>();
    window->name = name;
    // The order equals the window's index, from 0 for Bottom to 7 for System. This match with the
    // values of UILayerType is what lets GetLayerWindow index by layer.
    window->SetSortingOrder(static_cast<int>(m_layerWindows.size()));
    window->Show();
    m_layerWindows.push_back(window);
  }
  for (const std::string& path : m_commonPackagePaths) ResMgr::Instance().AddFguiPackage(path);
}

void UIMgr::OnDestroy() {
  // No closing step or notice is called here; the lists are dropped before the stage is reset.
  m_openUIs.clear();
  m_closingUIs.clear();
  m_tickUpdateUIs.clear();
  Gui::Stage::Reset();
  if (AppObjConst::UIGo) AppObjConst::UIGo->Destroy();
}

void UIMgr::OnUpdate() {
  // A tick may close screens, its own included, so the walk goes over a copy.
  m_tickPass.assign(m_tickUpdateUIs.rbegin(), m_tickUpdateUIs.rend());
  // The newest screen ticks first. State and flag are read again at each turn, because an earlier
  // tick may have closed a screen that is still in the copy.
  for (const Handle<BaseUI>& ui : m_tickPass) {
    if (ui && ui->m_state == BaseUI::State::Open && ui->uiInfo.isTickUpdate) Guarded([&] { ui->Update(); });
  }
}

// Opening

void UIMgr::OpenUI(Handle<BaseUI> ui, const Payload& args) {
  // Held for the whole call, so that a screen closing itself in one of its steps is not freed
  // beneath the code still using it.
  const Owned<BaseUI> screen = ui->shared_from_this();
  // Nothing here sets a state back to New, so a closed screen cannot be opened again and a new
  // object is needed. One that CreateUI turned down is still New.
  if (screen->m_state != BaseUI::State::New)
    throw std::logic_error(screen->uiName + " has been opened before");

  screen->isClose = false;
  if (!Gui::Package::GetByName(screen->uiInfo.packageName)) {
    ResMgr::Instance().AddFguiPackage(screen->GetUIPackagePath());
  }
  if (CreateUI(*screen)) OpenUIProcess(*screen, args);
}

// A missing name is logged and gives false, while an unknown layer or component throws. All three
// are checked before the screen is given its root, so a failure leaves it without one.
bool UIMgr::CreateUI(BaseUI& ui) {
  const UIInfo& info = ui.uiInfo;
  if (ui.uiName.empty()) {
    LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Name Is Null", ShortTypeName(typeid(ui)),
                            info.packageName, info.assetName);
    return false;
  }
  const Handle<Gui::Window> window = GetLayerWindow(info.layerType);
  const Handle<Gui::Component> root = Gui::Package::CreateObject(info.packageName, info.assetName);
  if (!root) {
    throw std::runtime_error(
        TextFormat::Format("{0} names no component: {1}/{2}", ui.uiName, info.packageName, info.assetName));
  }

  ui.baseGObj = ui.baseUI = root;
  if (info.gComType == UIGComType::Window) ui.baseWindow = root.As<Gui::Window>();
  if (info.isNeedUIMask) AddMask(ui);
  root->SetSize(Gui::Stage::Root()->Size());
  SetButtonDownEffect(*root);
  window->AddChild(root);
  return true;
}

void UIMgr::OpenUIProcess(BaseUI& ui, const Payload& args) {
  const UIInfo& info = ui.uiInfo;
  // State and list are set before the first step, so that a CloseUI from inside a step finds the
  // screen open and can unlist it.
  ui.m_state = BaseUI::State::Open;
  m_openUIs.push_back(ui.shared_from_this());

  // Each step of the screen, and each listener of the notice, may close it again. The rest of the road is
  // then passed by, so that a closed screen neither subscribes again nor stays counted anywhere.
  const auto isStillOpen = [&] { return ui.m_state == BaseUI::State::Open; };
  ui.Process_Bind();
  if (!isStillOpen()) return;
  ui.Process_OpenBefore(args);
  if (!isStillOpen()) return;
  ui.Process_Open(args);
  if (!isStillOpen()) return;
  if (info.layerType == UILayerType::Normal && !IsLikeStackTop(info)) m_normalUIRecord.push_back({&ui, info});
  NotificationEvent(AppMsg::UIEvent_UIOpen, &ui);
  if (!isStillOpen()) return;
  if (info.isTickUpdate) m_tickUpdateUIs.push_back(&ui);

  // Kept apart from uiInfo, so that DestroyUI gives back exactly what was taken here even if the
  // flag changes while the screen is open.
  ui.m_blocksWorld = info.isClosetWorldRaycast;
  if (ui.m_blocksWorld) SetWorldRaycasterEnabled(false);
  if (info.isNeedUIAnimation) Grow(ui);
}

void UIMgr::Grow(BaseUI& ui) {
  ui.baseUI->SetPivot(kCenterPivot);
  ui.baseUI->SetScale(kAnimEffectScale);
  // The tween is kept so that CloseUI can stop it halfway. OutBack runs slightly past full size
  // before it settles.
  ui.m_scaleTween = Gui::TweenScale(ui.baseUI, kFullScale, kAnimSeconds)
                        .SetEase(Ease::OutBack)
                        .OnComplete({&ui, &BaseUI::Process_OpenUIAnimEnd});
}

// Closing

void UIMgr::CloseUI(Handle<BaseUI> ui) {
  // Only an open screen can be closed, so a second call during the shrinking, or one made from
  // Process_Close, does nothing.
  if (!ui || ui->m_state != BaseUI::State::Open) return;
  const Owned<BaseUI> screen = ui->shared_from_this();
  screen->m_state = BaseUI::State::Closing;
  // Otherwise a screen closed while still growing would have two tweens working on its scale, and
  // could yet report the end of its opening.
  screen->m_scaleTween.Kill();
  std::erase(m_openUIs, screen);
  m_closingUIs.push_back(screen);
  // A screen closed beneath the top keeps its entry, so OpenBeforeNormalUI can still read its
  // opening id.
  if (screen->uiInfo.layerType == UILayerType::Normal && IsLikeStackTop(screen->uiInfo)) {
    std::erase_if(m_normalUIRecord, [&](const StackEntry& entry) { return entry.ui == ui; });
  }
  // Whatever its flag says by now: a screen that cleared it while open must not stay listed once closed.
  std::erase(m_tickUpdateUIs, ui);

  screen->Process_Close();
  if (screen->uiInfo.isNeedUIAnimation) {
    Shrink(*screen);
  } else {
    DestroyUI(*screen);
  }
}

void UIMgr::Shrink(BaseUI& ui) {
  // A double tap must not press "collect" a second time, so an unseen shield goes over the screen.
  const auto shield = Gui::Create<Gui::Element>();
  shield->SetSize(kMaskSize);
  shield->SetPivot(kCenterPivot, /*isOrigin=*/true);
  shield->SetBlocksTouches(true);
  ui.baseUI->AddChild(shield);

  // The callback takes only a handle; during the tween it is m_closingUIs that holds the screen.
  const auto finish = [this, screen = Handle(&ui)] {
    // Off the display first, so the step that follows finds the component out of its layer but not
    // yet disposed.
    screen->baseUI->RemoveFromParent();
    screen->Process_CloseUIAnimEnd();
    DestroyUI(*screen);
  };
  ui.m_scaleTween = Gui::TweenScale(ui.baseUI, kAnimEffectScale, kAnimSeconds)
                        .SetEase(Ease::InBack)
                        .OnComplete({this, finish});
}

void UIMgr::DestroyUI(BaseUI& ui) {
  // Erasing the screen from m_closingUIs could drop its last owner while the lines below still use
  // it.
  const Owned<BaseUI> screen = ui.shared_from_this();
  std::erase(m_closingUIs, screen);
  // The mask is a child of the component, so it has to be taken out before that is disposed if it
  // is to be used again.
  if (ui.uiMask) ReturnMask(ui);
  if (ui.m_blocksWorld) SetWorldRaycasterEnabled(true);
  if (ui.baseUI) ui.baseUI->Dispose();
  ui.m_state = BaseUI::State::Destroyed;
  ui.isClose = true;
  ui.Process_Destroy();
  // Listeners hear of the closing last, when the state is already Destroyed and the component
  // disposed.
  NotificationEvent(AppMsg::UIEvent_UIClose, &ui);
}

void UIMgr::CloseAllUI() {
  const std::vector<Handle<BaseUI>> screens = GetExistDynamicUIs();
  // Closing changes m_openUIs, so the walk goes over a separate list, from its end. A screen that
  // has closed meanwhile is passed by, since CloseUI ignores null and anything not open.
  for (auto ui = screens.rbegin(); ui != screens.rend(); ++ui) CloseUI(*ui);
}

void UIMgr::SwitchSceneCloseAllUI() {
  const std::vector<Handle<BaseUI>> screens = GetExistDynamicUIs();
  for (auto ui = screens.rbegin(); ui != screens.rend(); ++ui) {
    // The flag is read here, before CloseUI can check for null, so the handle needs its own test:
    // closing one screen may have destroyed another on the list.
    if (*ui && (*ui)->uiInfo.isSwitchSceneCloseUI) CloseUI(*ui);
  }
}

void UIMgr::DisposeAllUI() {
  CloseAllUI();
  Gui::Package::RemoveAll();
}

// While open

void UIMgr::DisplayUI(Handle<BaseUI> ui, const Payload& args) {
  ui->baseUI->SetVisible(true);
  ui->Process_Display(args);
  NotificationEvent(AppMsg::UIEvent_UIDisplay, ui);
}

void UIMgr::HideUI(Handle<BaseUI> ui) {
  // Only visibility changes here. The state remains Open, so OnUpdate and GetDynamicUI still take
  // the screen into account.
  ui->baseUI->SetVisible(false);
  ui->Process_Hide();
  NotificationEvent(AppMsg::UIEvent_UIHide, ui);
}

Handle<BaseUI> UIMgr::GetDynamicUI(std::string_view uiName) const {
  // Looks at open screens only, so one that is still shrinking is not found. If several share a
  // name, the one opened first is returned.
  const auto found = std::ranges::find_if(m_openUIs, [&](const auto& ui) { return ui->uiName == uiName; });
  return found == m_openUIs.end() ? nullptr : found->get();
}

void UIMgr::EnableEventSystem(bool enable) { m_eventSystem->SetEnabled(enable); }

void UIMgr::SetWorldRaycasterEnabled(bool enabled) {
  // Counts the screens that block the world. With two of them open, closing one lowers the count
  // from 2 to 1 and the raycaster stays off; closing the other brings it to 0 and turns it on.
  m_closeWorldRaycastRefCount += enabled ? -1 : 1;
  CameraMgr::Instance().SetWorldRaycasterEnabled(m_closeWorldRaycastRefCount <= 0);
}

void UIMgr::NotificationEvent(MsgId msgId, Handle<BaseUI> ui) {
  AppDispatcher::Instance().Dispatch(msgId, ui);
}

// The stack of Normal screens

bool UIMgr::IsLikeStackTop(const UIInfo& info) const {
  if (m_normalUIRecord.empty()) return false;
  const UIInfo& top = m_normalUIRecord.back().info;
  // Compares names and not objects, so two screens made from the same component count as alike.
  return top.packageName == info.packageName && top.assetName == info.assetName;
}

Handle<BaseUI> UIMgr::GetNowBaseUI() const {
  return m_normalUIRecord.empty() ? nullptr : m_normalUIRecord.back().ui;
}

Handle<BaseUI> UIMgr::GetBeforeBaseUI() const {
  return m_normalUIRecord.size() < 2 ? nullptr : m_normalUIRecord.rbegin()[1].ui;
}

void UIMgr::CloseNowNormalUI() {
  if (!m_normalUIRecord.empty()) SendToControllers(m_normalUIRecord.back().info.closeMsg);
}

void UIMgr::OpenBeforeNormalUI() {
  if (m_normalUIRecord.size() < 2) return;
  // Read before the close, which can remove the top entry and so change which one is second. With
  // A below B, B's closing id is sent first and A's opening id after it.
  const MsgId openBefore = m_normalUIRecord.rbegin()[1].info.openMsg;
  CloseNowNormalUI();
  SendToControllers(openBefore);
}

// Masks

void UIMgr::AddMask(BaseUI& ui) {
  if (m_maskPool.empty()) {
    ui.uiMask = Gui::Create<Gui::Graph>();
  } else {
    ui.uiMask = m_maskPool.front();
    m_maskPool.pop_front();
  }
  // A screen may have faded or hidden the mask that it had, so a reused one is set up as a new one is.
  Gui::Graph& mask = *ui.uiMask;
  mask.name = "UIMask";
  mask.SetPivot(kCenterPivot, /*isOrigin=*/true);
  mask.DrawRect(kMaskSize, 0, Color::Black(), ui.uiInfo.uiMaskCustomColor);
  mask.SetAlpha(1);
  mask.SetVisible(true);
  if (ui.uiInfo.isNeedUIMaskCloseUIEvent) mask.onClick.Add({&ui, &BaseUI::CtrlCloseUI});
  // Index 0 puts the mask beneath the screen's other children, so they stay visible and can be
  // touched.
  ui.baseUI->AddChildAt(ui.uiMask, 0);
}

void UIMgr::ReturnMask(BaseUI& ui) {
  const Handle<Gui::Graph> mask = std::exchange(ui.uiMask, nullptr);
  mask->RemoveFromParent();
  // Without this, a reused mask would still call the screen it served before.
  mask->onClick.Clear();
  m_maskPool.push_back(mask);
}

// Layers

Handle<Gui::Window> UIMgr::GetLayerWindow(UILayerType layer) const {
  // None is -1 and becomes the largest size_t, so the single comparison below refuses it together
  // with values that are too high. Before Init there are no windows, and every layer is refused.
  const auto index = static_cast<std::size_t>(layer);
  if (index >= m_layerWindows.size())
    throw std::out_of_range(TextFormat::Format("UI layer {0} has no window", layer));
  return m_layerWindows[index];
}

void UIMgr::SetUILayer(Handle<BaseUI> ui, UILayerType layer) {
  // Moves the component alone. uiInfo.layerType keeps its value, so CloseUI goes on treating the
  // screen by the layer it was opened on.
  if (ui) GetLayerWindow(layer)->AddChild(ui->baseUI);
}

void UIMgr::SetUILayerToTop(Handle<BaseUI> ui, UILayerType layer) {
  if (ui) GetLayerWindow(layer)->AddChildAt(ui->baseUI, 0);
}

void UIMgr::SetGObjectLayer(UILayerType layer, const Elements& elements) {
  Gui::Window& window = *GetLayerWindow(layer);
  // Drops the records of elements that have since been destroyed, so they do not pile up.
  std::erase_if(m_liftedElements, [](const UIParentInfo& place) { return !place.element; });
  for (const Handle<Gui::Element>& element : elements) {
    // Only the first lift notes the place. An element lifted again to another layer still returns
    // to its original parent, not to the layer window in between.
    if (std::ranges::count(m_liftedElements, element, &UIParentInfo::element) == 0) {
      m_liftedElements.push_back({element, element->Parent(), element->Parent()->GetChildIndex(element)});
    }
    Reparent(element, window, window.ChildCount());
  }
}

void UIMgr::ResetGObjectLayer(const Elements& elements) {
  for (const Handle<Gui::Element>& element : elements) {
    const auto place = std::ranges::find(m_liftedElements, element, &UIParentInfo::element);
    if (!element || place == m_liftedElements.end()) continue;
    // Copied because the erase below invalidates the iterator. With the record gone, a later lift
    // notes the place afresh.
    const UIParentInfo former = *place;
    m_liftedElements.erase(place);
    // If the former parent no longer exists, the element has nowhere to return to and is disposed.
    if (former.parent) {
      Reparent(element, *former.parent, former.index);
    } else {
      element->Dispose();
    }
  }
}

}  // namespace Keltrin
