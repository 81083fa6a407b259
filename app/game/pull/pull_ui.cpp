/*
 * Shows the catch count during a cast and, when told to, runs a timed pull game on the same
 * screen. A looping tick drains the bar and the time; a full bar wins and time running out loses.
 * Both end in `SetFinish`, which stores the result, announces it and closes the screen. The
 * controller decides whether a cast gets the game.
 */
#include "app/game/pull/pull_ui.h"

#include "app/game/main/logic_help.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"

namespace ProjectApp {

namespace {
constexpr int kFullBar = 8;
constexpr float kTickSeconds = 0.3f;
constexpr float kFlashSeconds = 0.2f;
constexpr Color kFlashColor = Color::FromHex(0xEC4A12);
}  // namespace

void PullUI::InitNormal() {
  Listen(GamePlayDispatcher::Instance(), GamePlayMsg::FishingGet, {this, &PullUI::OnGetFish});
  Listen(UICtrlDispatcher::Instance(), UICtrlMsg::StartPullGame, {this, &PullUI::OnStartPullGame});
  Listen(UICtrlDispatcher::Instance(), UICtrlMsg::Back2Main, {this, &PullUI::CtrlCloseUI});
  Listen(GamePlayDispatcher::Instance(), GamePlayMsg::FishingClosedHook, {this, [this] {
                                                                            // The tween is active just while the game runs, so a
                                                                            // hook that closes before or after it changes
                                                                            // nothing here.
                                                                            if (m_loopTween.IsActive())
                                                                              SetFinish();
                                                                          }});
  ui->gp_game->SetVisible(false);
  ui->btn_click->onClick.Set({this, &PullUI::OnBtnCircleClick});
  SetFishState(0);
  const Handle<Gui::Image> face = ui->btn_click->ic_color;
  LogicHelp::LoopDelayCall(face.Get(), kFlashSeconds, [face] {
    face->SetColor(face->GetColor() == kFlashColor ? Color::White() : kFlashColor);
  });
}

void PullUI::OnClose() { m_loopTween.Kill(); }

void PullUI::SetFishState(int count) {
  ui->text_cathFIsh->SetText(Format("{0}/{1}", count, LogicHelp::GetDevelopFishNum()));
}

void PullUI::OnStartPullGame() {
  ui->gp_game->SetVisible(true);
  ui->PB_pull->SetValue(m_curValue);
  // A repeated start must not leave two loops, which would drain the bar twice as fast.
  m_loopTween.Kill();
  m_loopTween = LogicHelp::LoopDelayCall(this, kTickSeconds, {this, &PullUI::OnLoop});
}

void PullUI::OnLoop() {
  if (m_totalSec <= 0) {
    m_result = false;
    return SetFinish();
  }
  m_totalSec -= kTickSeconds;
  SetCurValue(CurValue() - 1);
}

void PullUI::SetCurValue(int value) {
  const int old = std::exchange(m_curValue, std::clamp(value, 0, kFullBar));
  // At an empty bar a tick asks for -1, gets 0 and changes nothing, so no redraw follows.
  if (m_curValue != old) OnCurValueChange();
}

void PullUI::OnCurValueChange() {
  ui->PB_pull->SetValue(m_curValue);
  if (m_curValue == kFullBar) {
    m_result = true;
    SetFinish();
  }
}

void PullUI::SetFinish() {
  m_loopTween.Kill();
  ui->gp_game->SetVisible(false);
  // Set before the message goes out, so that its listeners can read the flag.
  LogicConst::catchFish = m_result;
  SendUI(UICtrlMsg::FinishPullGame, m_result);
  if (m_result) {
    ChannelMgr::Instance().SendStatisticEvent("mermaid_harvest");
    SendGame(GamePlayMsg::FishingMiniGameEnd, true);
  }
  CtrlCloseUI();
}

void PullUICtrl::OnTapResult() {
  LogicConst::isMiniGame = LogicConst::catchFish = false;
  // The count rises on every call, also when no game follows. With a `mermaid_cd` of 5, the fifth
  // call after a game is the first that can bring one; if the gold hook or the draw prevents it,
  // the count stands and the next call can.
  if (++m_totalTimes < CommonVOStatic::mermaid_cd || Prefs().IsGoldHook() ||
      !LogicHelp::GetResultByChance(CommonVOStatic::mermaid_chance))
    return;
  ChannelMgr::Instance().SendStatisticEvent("mermaid_trigger");
  LogicConst::isMiniGame = true;
  SendUI(UICtrlMsg::SendIsMiniGame);
  m_totalTimes = 0;
}

}  // namespace ProjectApp
