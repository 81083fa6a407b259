#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "framework/util/encoding.h"
#include "framework/util/ordered_map.h"

namespace Keltrin {

struct IniDataValue {
  /// An absent argument leaves the old text.
  void Set(std::optional<std::string> newValue, std::optional<std::string> newComment);

  std::optional<std::string> value;
  std::string comment;  ///< The whole comment line above the entry, with its marker; or empty.
};

struct IniDataSection {
  void Set(const std::string& key, std::optional<std::string> value, std::optional<std::string> comment);
  const IniDataValue* Get(const std::string& key) const;
  void Remove(const std::string& key) { datas.erase(key); }

  std::string section;
  OrderedMap<std::string, IniDataValue> datas;
};

/// An INI document: "key=value" lines under "[section]" headers, each entry with the comment line above it.
/// It can be changed and written back. Entries before the first header belong to the section "", on which the
/// overloads without a section act. A lookup that misses gives nothing; its pointers last until a removal.
class IniDataParser {
 public:
  using Sections = std::map<std::string, IniDataSection>;

  static constexpr std::string_view HintString = "注释使用 # ; //  数据格式为 key=value, 不支持回车";

  IniDataParser() = default;
  explicit IniDataParser(std::string_view data) { InitFormString(data); }

  /// Each replaces the document. A line without "=" throws std::runtime_error; what came before it stays.
  void InitFormString(std::string_view buffer);
  void InitFormBuffer(std::string_view buffer, const Encoding& encoding);
  /// A missing file is created empty.
  void InitFormFile(const std::filesystem::path& file, const Encoding& encoding);

  Sections& GetData() { return m_configData; }
  const IniDataSection* GetSection(const std::string& section = {}) const;

  const IniDataValue* GetValue(const std::string& section, const std::string& key) const;
  const IniDataValue* GetValue(const std::string& key) const { return GetValue({}, key); }
  std::optional<std::string> Get(const std::string& section, const std::string& key) const;
  std::optional<std::string> Get(const std::string& key) const { return Get({}, key); }
  bool Has(const std::string& section, const std::string& key) const { return Get(section, key).has_value(); }
  bool Has(const std::string& key) const { return Has({}, key); }

  /// Creates the section and the entry if need be; an absent value or comment leaves the old one.
  void Set(const std::string& section, const std::string& key, std::optional<std::string> value,
           std::optional<std::string> comment = std::nullopt);
  void Set(const std::string& key, std::optional<std::string> value) { Set({}, key, std::move(value)); }

  void Remove(const std::string& section, const std::string& key);
  void Remove(const std::string& key) { Remove({}, key); }
  void ClearSection(const std::string& section = {}) { m_configData.erase(section); }
  void ClearData() { m_configData.clear(); }

  /// The sections in ascending byte order, so the default one comes first.
  std::string GetString() const;
  static void Content(std::string& builder, const IniDataSection& section);

 private:
  Sections m_configData;
};

}  // namespace Keltrin
