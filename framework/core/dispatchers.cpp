/*
 * Instantiates the listener templates that the header declares extern, and logs exceptions handed
 * to LogListenerFailure.
 */
#include "framework/core/dispatchers.h"

#include "framework/util/log_util.h"

namespace Keltrin {

template class ListenerTable<MsgId, MsgListener>;
template class ListenerLists<MsgId, const Payload&>;

void LogListenerFailure(const std::exception& failure) { LogUtil::LogError(failure); }

}  // namespace Keltrin
