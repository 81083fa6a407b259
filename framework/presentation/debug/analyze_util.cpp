/*
 * Writes stack traces to the log and opens web searches for an exception's message.
 */
#include "framework/presentation/debug/analyze_util.h"

#include <source_location>

#include "framework/prelude.h"
#include "framework/util/log_util.h"
#include "platform/debug/system_report.h"
#include "platform/device/desktop.h"

namespace Keltrin {
namespace {

/// In the order of `SearchUtil::Hosts`.
constexpr std::array<const char*, 4> kSearchPaths{
    "/search?q=", "/search?q=", "/search.html?q=", "/s?ie=utf-8&f=8&rsv_bp=1&ch=&tn=baiduerr&bar=&wd="};

}  // namespace

void AnalyzeUtil::PrintExtractStackTrace() {
  LogUtil::LogFormat("[AnalyzeUtil]PrintExtractStackTrace:\n{0}", SystemReport::StackTrace());
}

void AnalyzeUtil::PrintCurrStackTrace() {
  // Taken in the body, not as a default argument, so it names this line and not the caller's.
  const auto here = std::source_location::current();
  LogUtil::LogFormat(
      "[AnalyzeUtil]PrintCurrStackTrace:\n"
      "当前堆栈跟踪级别:{0}\n"
      "文件:{1}\n"
      "方法:{2}\n"
      "行号:{3}\n"
      "列号:{4}",
      SystemReport::StackTrace(1), here.file_name(), __func__, here.line(), here.column());
}

void SearchUtil::ExceptionSearch(const std::exception& e) {
  // Host and path are paired by index: the third host gets "/search.html?q=". Replacing an entry
  // of `Hosts` means checking the path in the same position.
  for (std::size_t i = 0; i < Hosts.size(); ++i)
    Desktop::OpenWebPage("https://" + Hosts[i] + kSearchPaths[i] + e.what());
}

}  // namespace Keltrin
