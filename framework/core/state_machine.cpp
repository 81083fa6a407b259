#include "framework/core/state_machine.h"

#include "framework/util/log_util.h"

namespace Keltrin {

bool StateMachine::RegistState(std::shared_ptr<IState> state) {
  if (!state) {
    LogUtil::LogError("State is null");
    return false;
  }
  const int id = state->GetStateID();
  const bool isNew = m_states.try_emplace(id, std::move(state)).second;
  if (!isNew) LogUtil::LogError("Already have this state : " + std::to_string(id));
  return isNew;
}

bool StateMachine::CancelState(int stateId) {
  if (!IsRegistState(stateId)) {
    LogUtil::LogError("Dont have this state");
    return false;
  }
  if (IsInCurState(stateId)) {
    LogUtil::LogError("This state is curState");
    return false;
  }
  m_states.erase(stateId);
  return true;
}

std::shared_ptr<IState> StateMachine::GetState(int stateId) const {
  const auto found = m_states.find(stateId);
  return found == m_states.end() ? nullptr : found->second;
}

bool StateMachine::SwitchState(int newStateId, const Payload& param1, const Payload& param2) {
  if (IsInCurState(newStateId)) {
    LogUtil::Log("State of the same no switch : " + std::to_string(newStateId));
    return false;
  }
  const auto to = GetState(newStateId);
  if (!to) return false;

  const auto from = m_curState;
  if (from) from->OnLeave(to.get(), param1, param2);
  BetweenSwitchStateCallBack(from.get(), to.get(), param1, param2);
  m_curState = to;
  to->OnEnter(*this, from.get(), param1, param2);
  return true;
}

void StateMachine::StopState(const Payload& param1, const Payload& param2) {
  if (const auto state = m_curState) state->OnLeave(nullptr, param1, param2);
  m_curState = nullptr;
}

// Each call holds its state, which may switch away and cancel itself meanwhile.
void StateMachine::OnUpdate() {
  if (const auto state = m_curState) state->OnUpdate();
}

void StateMachine::OnFixedUpdate() {
  if (const auto state = m_curState) state->OnFixedUpdate();
}

void StateMachine::OnLateUpdate() {
  if (const auto state = m_curState) state->OnLateUpdate();
}

}  // namespace Keltrin
