#pragma once

#include <deque>

#include "framework/core/base_mgr.h"
#include "framework/presentation/base_ui.h"

namespace Platform {
class EventSystem;
}

namespace Keltrin {

/// Puts screens on the display: it builds each one's component, hangs it into its layer, runs its hooks, and
/// supplies the mask, the animation and the tick that its `UIInfo` asks for. It owns a screen from its
/// opening until its destruction and announces both on `AppDispatcher`. It never decides which screen to
/// show.
class UIMgr : public BaseMonoMgr<UIMgr> {
 public:
  using Elements = std::vector<Handle<Gui::Element>>;

  /// Before `Init`, which loads these packages in order.
  void RegisterCommonPackage(std::string_view packageName);
  /// A font that does not load is skipped.
  void RegisterFont(const std::string& defaultFontName, const std::vector<std::string>& otherFontNames = {});

  void Init() override;
  void DisposeBefore() override { DisposeAllUI(); }

  /// Throws when the component cannot be built or has no layer, or the screen was opened before.
  void OpenUI(Handle<BaseUI> ui, const Payload& args = {});
  /// Ignores a screen that is not open.
  void CloseUI(Handle<BaseUI> ui);
  void DisplayUI(Handle<BaseUI> ui, const Payload& args = {});
  void HideUI(Handle<BaseUI> ui);

  // Each closes the newest screen first.
  void CloseAllUI();
  void SwitchSceneCloseAllUI();
  /// Also unloads every UI package.
  void DisposeAllUI();

  /// The oldest open screen of that name, or null. A shrinking screen no longer counts as open.
  Handle<BaseUI> GetDynamicUI(std::string_view uiName) const;
  bool IsExistUI(std::string_view uiName) const { return static_cast<bool>(GetDynamicUI(uiName)); }
  int GetExistDynamicUICount() const { return static_cast<int>(m_openUIs.size()); }
  /// Oldest first.
  std::vector<Handle<BaseUI>> GetExistDynamicUIs() const { return {m_openUIs.begin(), m_openUIs.end()}; }

  // The stack of `Normal` screens. One that closes beneath another keeps its entry, so that going back opens
  // it again; these two then give null for it.
  Handle<BaseUI> GetNowBaseUI() const;
  Handle<BaseUI> GetBeforeBaseUI() const;
  /// Sends the top entry's close message.
  void CloseNowNormalUI();
  /// Sends the top entry's close message and then the open message of the one below it.
  void OpenBeforeNormalUI();

  /// Moves a screen above the others of a layer.
  void SetUILayer(Handle<BaseUI> ui, UILayerType layer);
  /// Moves a screen to the first place of a layer, which is beneath the others.
  void SetUILayerToTop(Handle<BaseUI> ui, UILayerType layer);
  /// Lifts elements into a layer without moving them on the display, and remembers where they first stood.
  void SetGObjectLayer(UILayerType layer, const Elements& elements);
  /// Puts lifted elements back. One whose former parent has gone meanwhile is disposed.
  void ResetGObjectLayer(const Elements& elements);
  Handle<Gui::Window> GetLayerWindow(UILayerType layer) const;

  /// While off, world objects get no pointer events; screens take their touches directly and go on.
  void EnableEventSystem(bool enable);
  /// Counted: the world gets pointer events again once every false has been answered by a true.
  void SetWorldRaycasterEnabled(bool enabled);
  static void NotificationEvent(MsgId msgId, Handle<BaseUI> ui);

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  /// Carries its own copy of the description, since it may outlast its screen.
  struct StackEntry {
    Handle<BaseUI> ui;
    UIInfo info;
  };

  /// Where a lifted element came from.
  struct UIParentInfo {
    Handle<Gui::Element> element;
    Handle<Gui::Component> parent;
    int index;
  };

  bool CreateUI(BaseUI& ui);
  void OpenUIProcess(BaseUI& ui, const Payload& args);
  void DestroyUI(BaseUI& ui);
  void Grow(BaseUI& ui);
  void Shrink(BaseUI& ui);
  bool IsLikeStackTop(const UIInfo& info) const;
  void AddMask(BaseUI& ui);
  void ReturnMask(BaseUI& ui);

  Handle<EventSystem> m_eventSystem;
  std::vector<std::string> m_commonPackagePaths;
  std::vector<Handle<Gui::Window>> m_layerWindows;  ///< By the value of `UILayerType`.
  std::deque<Handle<Gui::Graph>> m_maskPool;
  std::vector<UIParentInfo> m_liftedElements;

  std::vector<Owned<BaseUI>> m_openUIs;  ///< Newest last.
  std::vector<Owned<BaseUI>> m_closingUIs;
  std::vector<Handle<BaseUI>> m_tickUpdateUIs;  ///< Open screens that asked for a tick when they opened.
  std::vector<Handle<BaseUI>> m_tickPass;       ///< Kept so that frames do not allocate.
  std::vector<StackEntry> m_normalUIRecord;     ///< Top last.
  int m_closeWorldRaycastRefCount = 0;
};

}  // namespace Keltrin
