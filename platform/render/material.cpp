/*
 * Numbers parameter names and reads a block's values back by those numbers.
 */
#include "platform/render/material.h"

namespace Platform {

int Shader::PropertyId(std::string_view name) {
  static std::map<std::string, int> ids;
  // The size is taken before the insertion, so the first name gets 1, the next 2, and none gets 0.
  return ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1).first->second;
}

float PropertyBlock::GetFloat(int id) const {
  const auto found = m_floats.find(id);
  return found == m_floats.end() ? 0 : found->second;
}

Color PropertyBlock::GetColor(int id) const {
  const auto found = m_colors.find(id);
  return found == m_colors.end() ? Color{0, 0, 0, 0} : found->second;
}

}  // namespace Platform
