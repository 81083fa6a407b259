#pragma once

#include <map>
#include <memory>

#include "framework/prelude.h"

namespace Keltrin {

class StateMachine;

/// One state of a `StateMachine`. The two payloads of a switch are passed through unchanged.
class IState {
 public:
  virtual ~IState() = default;

  virtual int GetStateID() const = 0;
  /// `prevState` is null when the machine was idle.
  virtual void OnEnter(StateMachine& stateMachine, IState* prevState, const Payload& param1,
                       const Payload& param2) = 0;
  /// `nextState` is null when the machine stops.
  virtual void OnLeave(IState* nextState, const Payload& param1, const Payload& param2) = 0;
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
};

/// Holds states by id and switches between them. Its owner forwards the per-frame calls.
class StateMachine {
 public:
  static constexpr int NullStateID = -1;

  /// Runs between leaving one state and entering the next, with (from, to, param1, param2).
  Delegate<IState*, IState*, const Payload&, const Payload&> BetweenSwitchStateCallBack;

  /// Refuses, with an error line, a null state and an id that is taken.
  bool RegistState(std::shared_ptr<IState> state);
  /// Refuses, with an error line, an unknown id and the current state.
  bool CancelState(int stateId);
  bool IsRegistState(int stateId) const { return m_states.contains(stateId); }
  std::shared_ptr<IState> GetState(int stateId) const;

  bool IsInCurState(int stateId) const { return m_curState && m_curState->GetStateID() == stateId; }
  std::shared_ptr<IState> GetCurState() const { return m_curState; }
  int GetCurStateID() const { return m_curState ? m_curState->GetStateID() : NullStateID; }

  /// False when the id is unknown or current already.
  bool SwitchState(int newStateId, const Payload& param1 = {}, const Payload& param2 = {});
  void StopState(const Payload& param1 = {}, const Payload& param2 = {});

  void OnUpdate();
  void OnFixedUpdate();
  void OnLateUpdate();

 private:
  std::map<int, std::shared_ptr<IState>> m_states;
  std::shared_ptr<IState> m_curState;
};

}  // namespace Keltrin
