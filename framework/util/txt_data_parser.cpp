/*
 * Reads a UTF-8 file into a list of trimmed lines and a map from each key to the parts behind it.
 * `Read` cuts the lines and `AddLine` fills both; further reads add to them until `Dispose`.
 */
#include "framework/util/txt_data_parser.h"

#include "framework/util/encoding.h"
#include "framework/util/log_util.h"
#include "framework/util/split_util.h"
#include "platform/device/file.h"

namespace Keltrin {

void TxtDataParser::Read(const std::filesystem::path& path) {
  try {
    const std::string text = EncodeConst::UTF8.GetString(Platform::File::Read(path));
    for (std::string_view rest = WithoutByteOrderMark(text); !rest.empty();) {
      const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
      AddLine(TextFormat::Trim(line));
      rest.remove_prefix(line.size());
      // "\r\n" counts as one line ending and so adds no blank record.
      if (rest.starts_with('\r')) rest.remove_prefix(1);
      if (rest.starts_with('\n')) rest.remove_prefix(1);
    }
  } catch (const std::exception& failure) {
    LogUtil::LogError(failure);
    throw;
  }
}

void TxtDataParser::AddLine(std::string_view line) {
  m_lineList.emplace_back(line);
  const auto parts = SplitUtil::Split(line, '=');
  // `try_emplace` leaves the first entry untouched. The new line is already in `m_lineList`, so
  // the reported number includes it.
  if (!m_keyDic.try_emplace(std::string(parts.front()), parts.begin() + 1, parts.end()).second) {
    throw std::invalid_argument(
        TextFormat::Format("Line {0} repeats the key \"{1}\"", m_lineList.size(), parts.front()));
  }
}

const std::vector<std::string>* TxtDataParser::GetValue(const std::string& key) const {
  // Map entries do not move, so the pointer survives further reads but not `Dispose`.
  const auto found = m_keyDic.find(key);
  return found == m_keyDic.end() ? nullptr : &found->second;
}

void TxtDataParser::Dispose() {
  m_lineList.clear();
  m_keyDic.clear();
}

}  // namespace Keltrin
