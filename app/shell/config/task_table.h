#pragma once

#include "app/prelude.h"
#include "app/protocol/preferences.h"
#include "framework/resources/base_vo_model.h"

namespace ProjectApp {

/// The tasks that the game knows how to count.
struct TaskKey {
  static constexpr const char* kWatchVideos = "Watch_N_videos";
  static constexpr const char* kShare = "Have_N_share";
  static constexpr const char* kInviteFriends = "Invite_N_Friends";
  // These two have no counter; the player's personal record answers for them.
  static constexpr const char* kSignIn = "Landing_account";
  static constexpr const char* kBindPhone = "Binding_phone";
};

/// One tier of one task.
struct TaskVO : BaseVO {
  static constexpr std::string_view VOName = "Task";

  int type = 0;         ///< 2 is an achievement; anything else is a daily task.
  std::string taskKey;  ///< Also the key of its counter and of its row in the language table.
  std::string desc;
  int value = 0;  ///< The count that finishes the tier.
  int joinId = 0;
  int rewardType = 0;  ///< Kept in the claim record.
  int reward = 0;      ///< Diamonds.

  JSON_RECORD_DERIVED(BaseVO, type, taskKey, desc, value, joinId, rewardType, reward)

  bool isAchieve() const { return type == 2; }
  Protocol::TaskReward GetTaskRewardData() const { return {.c = rewardType, .get = reward}; }
  /// The key itself when the language table has no text for it.
  std::string GetName() const;

  /// The player's count: today's, or for an achievement that of all time. 0 before the login.
  int GetRecord() const;
  bool IsFinish() const { return GetRecord() >= value; }
  int IsFinishInt() const { return IsFinish() ? 1 : 0; }
  bool IsClaim() const;
};

class TaskVOModel : public BaseVOModel<TaskVOModel, TaskVO> {
  std::string_view DescName() const override { return "R_任务表_A.xlsx"; }
};

}  // namespace ProjectApp
