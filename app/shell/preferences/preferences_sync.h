#pragma once

#include "app/protocol/preferences.h"

namespace ProjectApp {

/// Knows which keys of the save record the server still lacks, and sends them. The server acknowledges no
/// save, so the version that each key last went out with is kept: the version in a later login reply then
/// tells which were lost with the link.
class PreferencesSync {
 public:
  /// The key goes out with the next flush, with the value that it has by then.
  void Queue(std::string_view key);
  /// Raises the version if a key was queued, and sends every key that waits, with their values in the record
  /// and the version. What the link refuses waits for the next flush.
  void Flush(const Protocol::Preferences& record, std::int64_t& dataVer);
  /// Queues again whatever was sent after that version.
  void QueueSentAfter(std::int64_t serverVersion);

 private:
  std::vector<std::string> m_waitingKeys;
  bool m_hasNewChange = false;
  OrderedMap<std::string, std::int64_t> m_sentVersions;
  Protocol::C2S_preferences m_message;
};

}  // namespace ProjectApp
