/*
 * Hands log lines to the platform's log, with one shared switch that drops information lines but
 * not warnings or errors, and a replaceable serializer for objects.
 */
#include "framework/util/log_util.h"

#include <atomic>

#include "platform/core/log.h"
#include "platform/core/type_name.h"

namespace Keltrin::LogUtil {
namespace {

std::atomic<bool> g_isEnableLog = true;
std::atomic<SerializeFunc> g_serializeFunc = nullptr;

}  // namespace

void EnableLog(bool isEnableLog, SerializeFunc serializeFunc) {
  g_isEnableLog = isEnableLog;
  g_serializeFunc = serializeFunc;
}

bool IsEnableLog() { return g_isEnableLog; }

void Log(std::string_view message) {
  if (IsEnableLog()) Platform::Log::Info(message);
}

void LogWarning(std::string_view message) { Platform::Log::Warning(message); }
void LogError(std::string_view message) { Platform::Log::Error(message); }
void LogError(const std::exception& failure) { LogError(Describe(failure)); }

std::string Describe(const std::exception& failure) {
  // For a polymorphic reference typeid gives the class of the actual object, not std::exception.
  return Platform::ShortTypeName(typeid(failure)) + ": " + failure.what();
}

void LogObject(std::string_view prefix, const JsonValue& object) {
  if (!IsEnableLog()) return;
  // Read once, so that the pointer tested is also the one called, even if `EnableLog` swaps it
  // meanwhile.
  const SerializeFunc serialize = g_serializeFunc;
  LogFormat("{0}\n{1}", prefix, serialize ? serialize(object) : object.Dump());
}

}  // namespace Keltrin::LogUtil
