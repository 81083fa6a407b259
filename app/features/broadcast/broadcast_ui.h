#pragma once

#include <deque>
#include <functional>

#include "app/features/broadcast/broadcast_model.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/CS607_broadcast/CS607_broadcast.h"

namespace ProjectApp {

/// The strip over which announcements scroll, two at most at a time. It closes itself when the last has left.
class BroadcastUI : public Screen<UI::CS607_broadcast::com_broadcast> {
 public:
  bool OpenAniPlay() const { return tra_broadcastOpen && tra_broadcastOpen->IsPlaying(); }
  bool CloseAniPlay() const { return tra_broadcastClose && tra_broadcastClose->IsPlaying(); }

 protected:
  using Slot = Handle<Gui::TextField>;

  Handle<Gui::Transition> tra_broadcastOpen;  ///< Without it the strip starts at once.
  Handle<Gui::Transition> tra_broadcastClose;
  Slot text_broadcast1;
  Slot text_broadcast2;

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload&) override { PlayBroadcastOpenAni(); }
  void Update() override;

  void PlayBroadcastOpenAni();
  void PlayBroadcastClsoeAni();
  void CloseUIEvent() { CtrlCloseUI(); }
  /// Starts the next announcement, if one waits and a slot is free.
  void AddBroadcastMoveEvent();
  /// Null while both are in use.
  Slot GetNotUseBroadcast() const;
  void AddNewBroadcast(Slot gText);
  /// Moves the slot on by one frame, and answers whether it is still on the strip.
  bool MoveNotice(Slot gText);

  // Both hold the strip's own slots, so they live and die with it.
  /// A mover for each slot in use; each frame drops those that answer false.
  std::deque<std::function<bool()>> mBroadcaseEventList;
  std::vector<Slot> useTextFieldList;  ///< In the order in which they started.
};

/// The marquee as it opens: it takes the two slots and the two transitions of its strip.
class BroadcastUIRealize : public BroadcastUI {
  void OnBind() override;
};

/// Queues the announcements of the server and of the game, and opens the marquee while the player is looking.
class BroadcastUICtrl : public ScreenCtrl<BroadcastUIRealize> {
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
