#pragma once

#include "framework/core/base_g_ctrl.h"
#include "framework/presentation/base_ui.h"
#include "platform/ui/component.h"

// A screen and its controller, whole. The screen works with fields; its `...Realize` subclass takes them from
// the component, nested parts included, when it binds, and is what the controller makes:
//
//   class TipsUI : public Screen<UI::C505_tips::com_tips> {
//    protected:
//     Handle<Gui::TextField> text_content;
//
//    private:
//     void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Highest; }
//     void OnOpen(const Payload& args) override { text_content->SetText(args.As<std::string>()); }
//   };
//
//   class TipsUIRealize : public TipsUI {
//     void OnBind() override { text_content = ui->com_tipContent->text_content; }
//   };
//
//   class TipsUICtrl : public ScreenCtrl<TipsUIRealize> {
//    public:
//     TipsUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenTipsUI, UICtrlMsg::C_CloseTipsUI, CommonUIConfig::TipsUI) {}
//   };
//
// The screen's name is the class's less "Realize", here "TipsUI"; where that is not it, the subclass sets
// `uiName` when it is made.
namespace Keltrin {

/// Names the package and the component after a class such as `UI::C505_tips::com_tips`.
void DescribeByComponentClass(UIInfo& info, const std::type_info& componentClass);
/// The name of a screen's class, less a closing "Realize".
std::string NameByScreenClass(const std::type_info& screenClass);

/// A screen that shows the component class `Root`. Its package and component come from that class and its
/// `uiName` from its own, so `SetUIInfo` names only the layer and the flags.
template <class Root, class Controller = BaseUICtrl>
class Screen : public BaseUI {
 public:
  Screen() { DescribeByComponentClass(uiInfo, typeid(Root)); }

  /// Set before `OnBind`; null again once the screen is destroyed.
  Handle<Root> ui;

 protected:
  /// The controller that made the screen. Its class need only be complete where this is called.
  Handle<Controller> Ctrl() const { return baseUICtrl.template As<Controller>(); }

 private:
  std::string DefaultName() const final { return NameByScreenClass(typeid(*this)); }
  void TakeRoot() final { ui = AsComponent<Root>(baseUI); }
};

/// The controller of a screen that is open at most once. It listens to its two ids on `UICtrlDispatcher` by
/// itself, so `AddListener` is free for whatever else it hears.
template <class ScreenClass>
class ScreenCtrl : public BaseUICtrl {
 public:
  /// An id of 0 is not listened to. With `isSwitchedOn` false the controller hears nothing at all.
  explicit ScreenCtrl(MsgId openMsg = 0, MsgId closeMsg = 0, bool isSwitchedOn = true)
      : BaseUICtrl(isSwitchedOn), m_openMsg(openMsg), m_closeMsg(closeMsg) {}

  /// Does nothing while a screen is held.
  void OpenUI(const Payload& args = {}) override {
    if (!ui) OpenNewUI(args);
  }

  /// Forgets the screen at once, so that another may open while this one shrinks.
  void CloseUI(const Payload& /*args*/ = {}) override {
    const Handle<ScreenClass> closing = ui;
    if (closing) closing->Close();
    if (ui == closing) ui = nullptr;
  }

 protected:
  /// Opens a screen and holds it in place of any other.
  Handle<ScreenClass> OpenNewUI(const Payload& args = {}) {
    const Owned<ScreenClass> screen = BaseUI::Create<ScreenClass>(this);
    ui = screen;
    screen->Open(args);
    return screen;
  }

  void Assignment() override {
    BaseUICtrl::Assignment();
    if (m_openMsg != 0) Listen(uiCtrlDispatcher, m_openMsg, {this, &BaseUICtrl::OpenUI});
    if (m_closeMsg != 0) Listen(uiCtrlDispatcher, m_closeMsg, {this, &BaseUICtrl::CloseUI});
  }

  /// The screen, or null; also null once anyone else has closed it and it is destroyed.
  Handle<ScreenClass> ui;

 private:
  MsgId m_openMsg;
  MsgId m_closeMsg;
};

}  // namespace Keltrin
