#pragma once

#include "app/features/broadcast/broadcast_model.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/CS607_broadcast/CS607_broadcast.h"

namespace ProjectApp {

/// The strip over which announcements scroll, two at most at a time. It closes itself when the last has left.
class BroadcastUI : public Screen<UI::CS607_broadcast::com_broadcast> {
 public:
  bool OpenAniPlay() const { return ui->com_broad->tra_broadcastOpen->IsPlaying(); }
  bool CloseAniPlay() const { return ui->com_broad->tra_broadcastClose->IsPlaying(); }

 private:
  using Slot = Handle<Gui::TextField>;

  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload&) override { PlayBroadcastOpenAni(); }
  void Update() override;

  void PlayBroadcastOpenAni();
  void PlayBroadcastClsoeAni();
  /// Starts the next announcement, if one waits and a slot is free.
  void AddBroadcastMoveEvent();
  /// Null while both are in use.
  Slot GetNotUseBroadcast() const;
  void AddNewBroadcast(Slot gText);
  void MoveNotice(Slot gText);
  void CloseIfIdle();

  std::vector<Slot> m_useTextFieldList;  ///< In the order in which they started.
};

/// Queues the announcements of the server and of the game, and opens the marquee while the player is looking.
class BroadcastUICtrl : public ScreenCtrl<BroadcastUI> {
 public:
  BroadcastUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenBroadcastUI, UICtrlMsg::C_CloseBroadcastUI, CommonUIConfig::BroadcastUI) {
  }

  void AddBroadcast(const Protocol::S2C_broadcast_data& msg);

 private:
  void AddListener() override;
  void AddServerListener() override;
  void OnInternalBroadcast(const Payload& data);
  void OnS2C_broadcast(const Protocol::S2C_broadcast& message);
  void EnableBroadcastFunc();
};

}  // namespace ProjectApp
