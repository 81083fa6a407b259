#pragma once

#include "app/game/main/logic_help.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/G001_playing/G001_playing.h"

namespace ProjectApp {

/// The screen between casts: a tap stops the swinging pointer, whose angle lengthens the line, and hands the
/// cast to the world. Around it stand the energy bar, the idle profit, the three upgrades and the way to
/// everything else.
class MainUI : public Screen<UI::G001_playing::com_playing> {
 public:
  /// For the pointer's angle from its left end, 0 to 180 degrees.
  static float getResultByPercent(float angle);

  /// The top level of each upgrade: one level a row of the levels table.
  int DevelopMax() const;
  /// The coins that the next level of each upgrade costs.
  double LengthUpCost() const;
  double StrengthUpCost() const;
  double EarningUpCost() const;

 private:
  void AddListener() override;
  void OnOpen(const Payload&) override;
  void InitNormal();
  void HideUI();

  /// Both take the swing's value, 0 to 1 and back.
  void OnFloatTap(float value);
  void OnFloatValue(float value);
  void OnTapClick();
  void RealTap();
  void OnBack2Main();
  /// Also shuts or opens the other buttons and the bottle.
  void SetCanTap(bool canTap);

  void SetDevelopItems();
  void OnCoinChange();
  void OnLengthBtnClick();
  void OnStrengthBtnClick();
  void OnEarningBtnClick();
  void SetEnergy();
  void OnUpdateEnergyTime(const Payload& seconds);
  void SetProfit();
  void OnProfitClick();
  void SetGpCardEtrance();
  void OnS2C_Info();

  bool m_canTap = true;
  Tween m_tapTweener;
  double m_shownProfit = -1;
};

/// Opens the main screen when the game starts, and runs the clocks of energy and idle profit.
class MainUICtrl : public ScreenCtrl<MainUI> {
  void AddListener() override;
  void OnGameStart();

  /// As stored; set, it never rises above the maximum.
  int Energy() const;
  void SetEnergy(int value);
  /// Seconds that one refill takes.
  int RecoveryDuration() const;

  void InitEnergy();
  void InitProfit();
  void CheckAll();
  void CheckEnergy();
  void CheckProfit();
  void SyncProfitPrg();
  /// Pays the whole periods since the stamp and moves the stamp on by them.
  void PayProfitPeriods(int atLeast);
  void OnFixedUpdate();

  float m_offsetTime = 0;  ///< Seconds into the current profit period.
};

}  // namespace ProjectApp
