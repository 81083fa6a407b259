#pragma once

#include <array>

#include "framework/core/base_mgr.h"

namespace Keltrin {

enum class TickUpdateType { Update = 1, LateUpdate = 2, FixedUpdate = 3 };

/// Calls listed actions every frame, late in every frame or every fixed step, for code that is no component.
/// An action may add and remove actions, itself included, without any other being skipped.
class TickUpdateMgr : public BaseMonoMgr<TickUpdateMgr> {
 public:
  /// Priorities run from 0, which is called first, to 4; others count as the nearer end.
  static constexpr int kPriorityCount = 5;

  /// The plain list, called each frame before the prioritised ones. A failure in it ends that frame's pass.
  void AddUpdate(Action action) { m_generalList.push_back(std::move(action)); }
  void RemoveUpdate(const Action& action);

  /// A failure in these lists is logged and the next action runs.
  void Add(Action action, TickUpdateType type, int priority);
  void Remove(const Action& action, TickUpdateType type, int priority);

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override { RunPrioritised(TickUpdateType::LateUpdate); }
  void OnFixedUpdate() override { RunPrioritised(TickUpdateType::FixedUpdate); }
  void OnDestroy() override;

 private:
  using List = std::vector<Action>;
  static constexpr int kTypeCount = 3;

  List& ListOf(TickUpdateType type, int priority);
  void RunPrioritised(TickUpdateType type);

  List m_generalList;
  std::array<std::array<List, kPriorityCount>, kTypeCount> m_lists;
};

}  // namespace Keltrin
