#pragma once

#include <array>
#include <exception>
#include <string>

namespace Keltrin {

/// Logs where the program is.
struct AnalyzeUtil {
  /// The whole stack.
  static void PrintExtractStackTrace();
  /// The frame of this very function, with its file and line.
  static void PrintCurrStackTrace();
};

/// Looks an exception up on the web.
struct SearchUtil {
  /// Programming answers, a search engine, game-programming answers and a second search engine.
  static inline std::array<std::string, 4> Hosts{"stackoverflow.com", "www.google.com",
                                                 "gamedev.stackexchange.com", "www.baidu.com"};

  /// Opens a page on each host, searching for the message.
  static void ExceptionSearch(const std::exception& e);
};

}  // namespace Keltrin
