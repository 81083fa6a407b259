#include "app/shell/preferences/preferences_sync.h"

#include <algorithm>

#include "app/shell/preferences/preferences_mgr.h"

namespace ProjectApp {

void PreferencesSync::Queue(std::string_view key) {
  m_hasNewChange = true;
  if (std::ranges::find(m_waitingKeys, key) == m_waitingKeys.end()) m_waitingKeys.emplace_back(key);
}

void PreferencesSync::Flush(const Protocol::Preferences& record, std::int64_t& dataVer) {
  if (m_waitingKeys.empty()) return;
  if (std::exchange(m_hasNewChange, false)) ++dataVer;

  const JsonValue values = ToJsonValue(record);
  auto& data = m_message.data.emplace();
  for (const std::string& key : m_waitingKeys) data[key] = values[key];
  data[PreferencesMgr::DataVerKey] = dataVer;
  // Keys whose send the link refused stay waiting and go with the next flush, whether or not more change:
  // nothing else would carry them to the server.
  if (!m_message.Send()) return;
  for (const std::string& key : m_waitingKeys) m_sentVersions[key] = dataVer;
  m_waitingKeys.clear();
}

void PreferencesSync::QueueSentAfter(std::int64_t serverVersion) {
  for (const auto& [key, version] : m_sentVersions) {
    if (version > serverVersion) Queue(key);
  }
}

}  // namespace ProjectApp
