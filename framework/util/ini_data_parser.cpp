#include "framework/util/ini_data_parser.h"

#include <utility>

#include "framework/util/split_util.h"
#include "framework/util/text_format.h"
#include "platform/device/file.h"

namespace Keltrin {

void IniDataValue::Set(std::optional<std::string> newValue, std::optional<std::string> newComment) {
  if (newValue) value = std::move(newValue);
  if (newComment) comment = std::move(*newComment);
}

void IniDataSection::Set(const std::string& key, std::optional<std::string> value,
                         std::optional<std::string> comment) {
  datas[key].Set(std::move(value), std::move(comment));
}

const IniDataValue* IniDataSection::Get(const std::string& key) const {
  const auto found = datas.find(key);
  return found == datas.end() ? nullptr : &found->second;
}

void IniDataParser::InitFormString(std::string_view buffer) {
  using TextFormat::Trim;
  ClearData();
  std::string section;
  std::string pendingComment;
  int lineNumber = 0;
  for (const std::string_view rawLine : SplitUtil::Split(buffer, '\n')) {
    ++lineNumber;
    const std::string_view line = Trim(rawLine);
    if (line.empty()) continue;
    if (line.starts_with("//") || line.starts_with('#') || line.starts_with(';')) {
      pendingComment = line;
    } else if (line.starts_with('[') && line.ends_with(']')) {
      section = line.substr(1, line.size() - 2);
    } else if (const size_t equals = line.find('='); equals != line.npos) {
      Set(section, std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1))),
          std::exchange(pendingComment, {}));
    } else {
      throw std::runtime_error(
          TextFormat::Format("initialize is error : {0} 行填写错误, {1}", lineNumber, HintString));
    }
  }
}

void IniDataParser::InitFormBuffer(std::string_view buffer, const Encoding& encoding) {
  InitFormString(WithoutByteOrderMark(encoding.GetString(buffer)));
}

void IniDataParser::InitFormFile(const std::filesystem::path& file, const Encoding& encoding) {
  if (!std::filesystem::exists(file)) Platform::File::Write(file, {});
  InitFormBuffer(Platform::File::Read(file), encoding);
}

const IniDataSection* IniDataParser::GetSection(const std::string& section) const {
  const auto found = m_configData.find(section);
  return found == m_configData.end() ? nullptr : &found->second;
}

const IniDataValue* IniDataParser::GetValue(const std::string& section, const std::string& key) const {
  const IniDataSection* found = GetSection(section);
  return found ? found->Get(key) : nullptr;
}

std::optional<std::string> IniDataParser::Get(const std::string& section, const std::string& key) const {
  const IniDataValue* entry = GetValue(section, key);
  return entry ? entry->value : std::nullopt;
}

void IniDataParser::Set(const std::string& section, const std::string& key, std::optional<std::string> value,
                        std::optional<std::string> comment) {
  IniDataSection& target = m_configData[section];
  target.section = section;
  target.Set(key, std::move(value), std::move(comment));
}

void IniDataParser::Remove(const std::string& section, const std::string& key) {
  if (const auto found = m_configData.find(section); found != m_configData.end()) found->second.Remove(key);
}

std::string IniDataParser::GetString() const {
  std::string text;
  for (const auto& [name, section] : m_configData) Content(text, section);
  return text;
}

void IniDataParser::Content(std::string& builder, const IniDataSection& section) {
  if (!section.section.empty()) builder += TextFormat::Format("[{0}]\n", section.section);
  for (const auto& [key, entry] : section.datas) {
    if (!entry.comment.empty()) builder += entry.comment + "\n";
    builder += TextFormat::Format("{0}={1}\n", key, entry.value.value_or(""));
  }
}

}  // namespace Keltrin
