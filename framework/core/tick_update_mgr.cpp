#include "framework/core/tick_update_mgr.h"

#include <algorithm>

#include "framework/util/log_util.h"

namespace Keltrin {
namespace {

/// Leaves a gap, which the next pass closes, so that a running pass keeps its place.
void RemoveFirst(std::vector<Action>& list, const Action& action) {
  if (const auto found = std::ranges::find(list, action); found != list.end()) *found = nullptr;
}

void RunList(std::vector<Action>& list, void (*call)(const Action&)) {
  std::erase_if(list, [](const Action& action) { return !action; });
  for (std::size_t i = 0; i < list.size(); ++i) call(Action(list[i]));
}

}  // namespace

void TickUpdateMgr::RemoveUpdate(const Action& action) { RemoveFirst(m_generalList, action); }

void TickUpdateMgr::Add(Action action, TickUpdateType type, int priority) {
  ListOf(type, priority).push_back(std::move(action));
}

void TickUpdateMgr::Remove(const Action& action, TickUpdateType type, int priority) {
  RemoveFirst(ListOf(type, priority), action);
}

void TickUpdateMgr::OnUpdate() {
  RunList(m_generalList, [](const Action& action) { action(); });
  RunPrioritised(TickUpdateType::Update);
}

void TickUpdateMgr::OnDestroy() {
  m_generalList.clear();
  m_lists = {};
}

TickUpdateMgr::List& TickUpdateMgr::ListOf(TickUpdateType type, int priority) {
  return m_lists.at(static_cast<int>(type) - 1)[std::clamp(priority, 0, kPriorityCount - 1)];
}

void TickUpdateMgr::RunPrioritised(TickUpdateType type) {
  for (int priority = 0; priority < kPriorityCount; ++priority) {
    RunList(ListOf(type, priority), [](const Action& action) {
      try {
        action();
      } catch (const std::exception& failure) {
        LogUtil::LogError(failure);
      }
    });
  }
}

}  // namespace Keltrin
