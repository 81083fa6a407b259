#pragma once

#include "app/prelude.h"
#include "framework/resources/base_vo_model.h"

namespace ProjectApp {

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
};

class TaskVOModel : public BaseVOModel<TaskVOModel, TaskVO> {
  std::string_view DescName() const override { return "R_任务表_A.xlsx"; }
};

}  // namespace ProjectApp
