#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Keltrin {

/// A table of lines such as "key=first=second". Every line is a record, a blank one included; walking the
/// parser gives the trimmed lines in file order.
class TxtDataParser {
 public:
  explicit TxtDataParser(const std::filesystem::path& path) { Read(path); }

  /// Adds the file's lines. A missing file or a repeated key is logged and thrown.
  void Read(const std::filesystem::path& path);

  /// The parts after the key; null for an unknown key.
  const std::vector<std::string>* GetValue(const std::string& key) const;

  auto begin() const { return m_lineList.begin(); }
  auto end() const { return m_lineList.end(); }

  void Dispose();

 private:
  void AddLine(std::string_view line);

  std::vector<std::string> m_lineList;
  std::map<std::string, std::vector<std::string>> m_keyDic;
};

}  // namespace Keltrin
