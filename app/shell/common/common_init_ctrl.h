#pragma once

#include <array>

#include "app/shell/messages.h"
#include "framework/core/base_ctrl.h"
#include "framework/core/task_sequence.h"

namespace ProjectApp {

/// Which steps the game-start popup sequence has.
struct GameStartConst {
  static inline bool openCheckIn = true;
  static inline bool openOffine = true;
  static inline bool OpenSubscribe = true;
  static inline bool OpenReferralCode = true;
  static inline bool OpenRaffle = true;
};

/// Sets up the features' shared state once the save record is loaded, and runs the popups of a game's start
/// one after another when `GameStartProcess` asks for them.
class CommonInitCtrl : public BaseCtrl {
  void AddListener() override;
  void InitCommonTools();
  /// The invitation task starts from the count that the player info holds at the game's start.
  void InitInviteTask();
  void SaveInviteTask(int count);

  void InitGameStartProcess();
  void NextGameStartProcess();
  bool ChoosesSubscription() const;
  /// A step that sends `openMsg` if `isDue` says so, and then waits for the popup unless no screen answers
  /// it.
  void AddStep(bool isSwitchedOn, bool (*isDue)(), MsgId openMsg, bool hasScreen);

  /// The chances of the subscription offer over the referral code at an even and at an odd game-start count
  /// (the first of each pair; an even count picks the offer only when the draw is exactly 0).
  static constexpr std::array<float, 2> singularProbability{0, 1};
  static constexpr std::array<float, 2> pluralProbability{1, 0};

  Owned<TaskSequence> m_taskSequence;
  Handle<TaskProcedure> m_procedure;  ///< The step that waits for its popup.
};

}  // namespace ProjectApp
