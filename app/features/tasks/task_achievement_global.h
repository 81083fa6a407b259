#pragma once

#include "app/shell/config/task_table.h"
#include "framework/core/singleton.h"

namespace ProjectApp {

class TaskAchievementConfigModel;

/// Writes the task counters and the claims into the save record. It counts also while the task screens are
/// switched off.
class TaskAchievementGlobal : public Singleton<TaskAchievementGlobal> {
 public:
  void Init();

  /// Adds to today's count and to that of all time.
  void SaveTaskOffset(const std::string& type, int value);
  void SaveTask(const std::string& key, int value) { SaveTaskOffset(key, value); }
  /// Raises both counts to `value` where they are lower.
  void RecordMaxValue(const std::string& type, int value);

  // `value` is the tier's threshold. A tier that is claimed keeps its first record.
  void SaveClaimDailyTask(const std::string& type, int value, Protocol::TaskReward taskReward);
  void SaveClaimAchievementTask(const std::string& type, int value, Protocol::TaskReward taskReward);

  /// Some task is ready to be claimed.
  bool FinishTaskDetect() const;

 private:
  Handle<TaskAchievementConfigModel> m_taskModel;
};

}  // namespace ProjectApp
