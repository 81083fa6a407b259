/*
 * Passes a screen's requests on to `UIMgr`, and holds the steps through which `UIMgr` in turn
 * drives the screen's hooks. Opening runs init, bind and open; closing runs its hooks through
 * `Guarded`, with `StopListening` between `RemoveListener` and `OnClose`. `BaseView` skips all of
 * this and sets itself up in `OnMade`.
 */
#include "framework/presentation/base_ui.h"

#include "framework/presentation/ui_mgr.h"
#include "framework/resources/asset_loader.h"
#include "platform/core/log.h"

namespace Keltrin {
namespace {

void EndLoader(const Owned<DynamicAssetLoader>& loader) {
  if (!loader) return;
  loader->Release();
  loader->Dispose();
}

}  // namespace

void BaseUI::Open(const Payload& args) { UIMgr::Instance().OpenUI(this, args); }

void BaseUI::Close() {
  // Closing does nothing when there is no manager, whereas the other requests go through
  // `Instance`.
  if (const auto mgr = UIMgr::Existing()) mgr->CloseUI(this);
}

void BaseUI::Hide() { UIMgr::Instance().HideUI(this); }

void BaseUI::Display(const Payload& args) { UIMgr::Instance().DisplayUI(this, args); }

DynamicAssetLoader& BaseUI::Loader() {
  if (!m_loader) m_loader = Make<DynamicAssetLoader>();
  return *m_loader;
}

void BaseUI::Process_Init(Handle<BaseUICtrl> ctrl) {
  baseUICtrl = ctrl;
  // A name set before this point wins over the default.
  if (uiName.empty()) uiName = DefaultName();
  SetUIInfo(uiInfo);
  OnInit();
}

void BaseUI::Process_Bind() {
  TakeRoot();
  OnBind();
}

void BaseUI::Process_Open(const Payload& args) {
  AddListener();
  if (m_state == State::Open) OnOpen(args);
}

// A failing hook must not leave a screen on the display that nothing can close any more.
void BaseUI::Process_Close() {
  Guarded([this] { RemoveListener(); });
  StopListening();
  Guarded([this] { OnClose(); });
}

void BaseUI::Process_CloseUIAnimEnd() {
  Guarded([this] { OnCloseUIAnimEnd(); });
}

void BaseUI::Process_Destroy() {
  // The loader ends before `OnDestroy`, so that hook can't count on assets loaded through it.
  EndLoader(m_loader);
  Guarded([this] { OnDestroy(); });
}

void BaseView::OnMade() {
  Init();
  AddListener();
}

void BaseView::Init() {
  modelDispatcher = &ModelDispatcher::Instance();
  loader = Make<DynamicAssetLoader>();
}

void BaseView::Dispose() { EndLoader(loader); }

}  // namespace Keltrin
