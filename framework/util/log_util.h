#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "framework/util/json_record.h"
#include "framework/util/text_format.h"

/// The one entry through which the framework and the game write log lines. Information lines can be switched
/// off, and are then not even formatted; warnings and errors are always written. A line begins with its
/// writer's class in brackets: "[GlobalMgr]StartUp Start".
namespace Keltrin::LogUtil {

using SerializeFunc = std::string (*)(const JsonValue& object);

/// Pass `SerializeUtil::ToJson` as the serializer; without one, objects are written as compact JSON too.
void EnableLog(bool isEnableLog, SerializeFunc serializeFunc = nullptr);
bool IsEnableLog();

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Writes the failure's type and message. A caught exception does not know where it was thrown, and C++20
/// offers no way to take a stack trace, so no call stack is written.
void LogError(const std::exception& failure);

/// The text that `LogError` writes for a failure, for lines that say more around it.
std::string Describe(const std::exception& failure);

template <class... Args>
void LogFormat(std::string_view format, const Args&... args) {
  if (IsEnableLog()) Log(TextFormat::Format(format, args...));
}

template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... args) {
  LogError(TextFormat::Format(format, args...));
}

/// One entry: the prefix, a line break and the serialized object.
void LogObject(std::string_view prefix, const JsonValue& object);

template <class T>
void LogObject(std::string_view prefix, const T& object) {
  if (IsEnableLog()) LogObject(prefix, ToJsonValue(object));
}

}  // namespace Keltrin::LogUtil
