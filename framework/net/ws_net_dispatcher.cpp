/*
 * Received messages wait in a queue until an update moves a limited batch out and delivers it in
 * order of arrival. Delivery logs the message with secrets masked, then calls the three listener
 * groups for its type.
 */
#include "framework/net/ws_net_dispatcher.h"

#include "framework/core/app_const.h"
#include "framework/net/json_proto.h"
#include "framework/net/log_mask.h"
#include "framework/util/log_util.h"

namespace Keltrin {

// Pairs with the `extern template` in the header: other files rely on this one instantiation to
// link.
template class ListenerTable<std::string, OnProtoMsgEvent>;

void WSNetDispatcher::Init(int maxHandleCount, std::shared_ptr<const std::set<std::string>> logIgnoreList) {
  m_maxHandleCount = maxHandleCount;
  m_logIgnoreList = std::move(logIgnoreList);
}

void WSNetDispatcher::Dispatch(std::shared_ptr<const BaseS2CJsonProto> protoMsg) {
  if (!protoMsg) throw std::invalid_argument("There is no message to dispatch");
  m_protoMsgQueue.push_back(std::move(protoMsg));
}

void WSNetDispatcher::ClearProtoMsg() {
  m_protoMsgQueue.clear();
  LogUtil::Log("[WSNetDispatcher]ClearProtoMsg");
}

void WSNetDispatcher::Clear() {
  m_protoMsgQueue.clear();
  for (Listeners* group : {&m_priority, &m_normal, &m_once}) group->Clear();
}

std::string_view WSNetDispatcher::ParentRootName() const { return AppObjConst::DispatcherGoName; }

void WSNetDispatcher::OnUpdate() {
  // With 25 messages queued and a limit of 10, three updates deliver 10, 10 and 5. The batch is
  // taken out before any listener runs, so a message queued by a listener waits for a later
  // update, and `ClearProtoMsg` does not stop the batch in progress.
  while (!m_protoMsgQueue.empty() && std::ssize(m_batch) < m_maxHandleCount) {
    m_batch.push_back(std::move(m_protoMsgQueue.front()));
    m_protoMsgQueue.pop_front();
  }
  for (const auto& protoMsg : m_batch) Deliver(*protoMsg);
  m_batch.clear();
}

void WSNetDispatcher::Deliver(const BaseS2CJsonProto& protoMsg) {
  // An error reply skips the ignore list, so it is reported even for a type whose deliveries are
  // not logged.
  if (!protoMsg.err.empty()) {
    LogUtil::LogErrorFormat("[WSNetDispatcher]DispatchResponse: {0} Error: {1}\n{2}", protoMsg.type,
                            MaskSecrets(protoMsg.err), MaskSecrets(protoMsg.GetJson()));
  } else if (LogUtil::IsEnableLog() && !(m_logIgnoreList && m_logIgnoreList->contains(protoMsg.type))) {
    LogUtil::LogFormat("[WSNetDispatcher]DispatchResponse: {0}\n{1}", protoMsg.type,
                       MaskSecrets(protoMsg.GetJson()));
  }
  for (const Listeners* group : {&m_priority, &m_normal, &m_once}) {
    group->Call(FailurePolicy::LogAll, protoMsg.type, protoMsg);
  }
  m_once.RemoveAll(protoMsg.type);
}

}  // namespace Keltrin
