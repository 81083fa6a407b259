/*
 * Puts both buttons behind one busy flag: whichever tap sets it first goes on to `pay` or the
 * video, and a tap that finds it set does nothing.
 */
#include "app/game/main/collect_buttons.h"

#include "app/game/main/logic_help.h"
#include "app/shell/channel/channel_mgr.h"

namespace ProjectApp {

void CollectButtons::Bind(Handle<Gui::Button> once, Handle<Gui::Button> withVideo, std::string videoEvent,
                          Delegate<int> pay) {
  constexpr int kVideoFactor = 3;
  // `once` may be null; `withVideo` is used unchecked and must exist.
  if (once)
    once->onClick.Set({this, [this, pay] {
                         if (!std::exchange(m_isBusy, true)) pay(1);
                       }});
  withVideo->onClick.Set({this, [this, pay, videoEvent] {
                            if (std::exchange(m_isBusy, true)) return;
                            if (!videoEvent.empty()) ChannelMgr::Instance().SendStatisticEvent(videoEvent);
                            // The video may outlast this object, so `self` is tested before the
                            // flag is cleared; a rewarded video pays even then.
                            LogicHelp::WatchVideo([self = Handle(this), pay](bool isRewarded) {
                              if (isRewarded) return pay(kVideoFactor);
                              if (self) self->m_isBusy = false;
                            });
                          }});
}

}  // namespace ProjectApp
