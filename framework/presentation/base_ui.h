#pragma once

#include <memory>

#include "framework/core/base_ctrl.h"
#include "framework/presentation/ui_info.h"
#include "platform/tween/tween.h"

namespace Gui {
class Component;
class Element;
class Graph;
class Window;
}  // namespace Gui

namespace Keltrin {

class DynamicAssetLoader;

/// One showing of one UI component. Its controller makes it, `UIMgr` owns it from `Open` until it is
/// destroyed, and it is never opened again. The hooks below are listed in the order in which they run.
///
/// Screens of the game derive from `Screen`, which adds the typed component.
class BaseUI : public Trackable, public Subscriber, public std::enable_shared_from_this<BaseUI> {
 public:
  /// Builds a screen for that controller and runs its `SetUIInfo` and `OnInit`.
  template <std::derived_from<BaseUI> T, class... Args>
  static Owned<T> Create(Handle<BaseUICtrl> ctrl, Args&&... args) {
    Owned<T> screen = Make<T>(std::forward<Args>(args)...);
    screen->Process_Init(ctrl);
    return screen;
  }

  void Open(const Payload& args = {});
  /// Ignored unless the screen is open. Harmless inside the screen's own handlers.
  void Close();
  void Hide();
  void Display(const Payload& args = {});
  /// Closes the screen by way of its controller, as its close message would.
  void CtrlCloseUI() { baseUICtrl->CloseUI(); }

  /// Made on first use, and released with the screen.
  DynamicAssetLoader& Loader();
  std::string GetUIPackagePath() const { return "UI/" + uiInfo.packageName; }

  /// What `UIMgr::GetDynamicUI` finds it by. A screen without a name does not open.
  std::string uiName;
  UIInfo uiInfo;
  /// False from `Open` until the screen is destroyed, so also while it shrinks.
  bool isClose = true;
  Handle<BaseUICtrl> baseUICtrl;

  // Null unless the screen is open or shrinking.
  Handle<Gui::Element> baseGObj;
  Handle<Gui::Component> baseUI;
  Handle<Gui::Window> baseWindow;
  Handle<Gui::Graph> uiMask;

 protected:
  virtual void SetUIInfo([[maybe_unused]] UIInfo& info) {}
  virtual void OnInit() {}
  /// The first hook in which the component exists.
  virtual void OnBind() {}
  virtual void OnOpenBefore([[maybe_unused]] const Payload& args) {}
  virtual void AddListener() {}
  virtual void OnOpen([[maybe_unused]] const Payload& args) {}
  virtual void OnOpenUIAnimEnd() {}

  /// Each frame, with `isTickUpdate`.
  virtual void Update() {}
  virtual void OnHide() {}
  virtual void OnDisplay([[maybe_unused]] const Payload& args) {}

  /// Only for what was not subscribed with `Listen` or `ListenToServer`.
  virtual void RemoveListener() {}
  virtual void OnClose() {}
  virtual void OnCloseUIAnimEnd() {}
  /// The component has gone.
  virtual void OnDestroy() {}

  Handle<ModelDispatcher> modelDispatcher = &ModelDispatcher::Instance();

 private:
  friend class UIMgr;

  enum class State { New, Open, Closing, Destroyed };

  // For `Screen`, which must not rely on overrides of the hooks to call their base.
  virtual std::string DefaultName() const { return {}; }
  virtual void TakeRoot() {}

  // The steps that `UIMgr` runs, each a fixed order of hooks.
  void Process_Init(Handle<BaseUICtrl> ctrl);
  void Process_Bind();
  void Process_OpenBefore(const Payload& args) { OnOpenBefore(args); }
  /// Stops after an `AddListener` that closes the screen.
  void Process_Open(const Payload& args);
  void Process_OpenUIAnimEnd() { OnOpenUIAnimEnd(); }
  void Process_Close();
  void Process_CloseUIAnimEnd();
  void Process_Destroy();
  void Process_Display(const Payload& args) { OnDisplay(args); }
  void Process_Hide() { OnHide(); }

  State m_state = State::New;
  bool m_blocksWorld = false;  ///< Counted among the screens that keep pointer events from the world.
  Tween m_scaleTween;
  Owned<DynamicAssetLoader> m_loader;
};

/// A view that `UIMgr` does not manage: it only listens and loads. Build it with `Make`.
class BaseView : public Trackable, public Subscriber {
 public:
  void OnMade();
  /// Releases the loader. A view that subscribed goes on listening until it unsubscribes or is dropped.
  virtual void Dispose();

 protected:
  virtual void Init();
  virtual void AddListener() {}
  virtual void RemoveListener() { StopListening(); }

  Handle<ModelDispatcher> modelDispatcher;
  Owned<DynamicAssetLoader> loader;
};

}  // namespace Keltrin
