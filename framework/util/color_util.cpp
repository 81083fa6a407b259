#include "framework/util/color_util.h"

#include <charconv>

#include "framework/util/log_util.h"
#include "framework/util/math_util.h"

namespace Keltrin::ColorUtil {
namespace {

constexpr size_t kFullDigitCount = 8;
constexpr float kChannelMax = 255;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},  {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},
    {"grey", 0x808080},  {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080},  {"olive", 0x808000},   {"orange", 0xFFA500},  {"purple", 0x800080},
    {"red", 0xFF0000},   {"silver", 0xC0C0C0},  {"teal", 0x008080},    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00}};

std::optional<Color> FromRgbaDigits(std::string_view digits) {
  uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != kFullDigitCount || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
    return std::nullopt;
  return Color::FromHex(rgba >> 8, (rgba & 0xFF) / kChannelMax);
}

std::optional<Color> FromHtml(std::string_view text) {
  if (!text.starts_with('#')) {
    for (const auto& [name, rgb] : kNamedColors) {
      if (TextFormat::ToLower(text) == name) return Color::FromHex(rgb);
    }
    return std::nullopt;
  }
  text.remove_prefix(1);
  const bool isShortForm = text.size() <= kFullDigitCount / 2;
  std::string digits;
  for (const char digit : text) digits.append(isShortForm ? 2 : 1, digit);
  return FromRgbaDigits(digits.size() == kFullDigitCount ? digits : digits + "FF");
}

}  // namespace

bool HtmlParseColor(std::string_view htmlStr, Color& color) {
  const auto parsed = FromHtml(htmlStr);
  if (!parsed) LogUtil::LogErrorFormat("[ColorConst]Parse Html String Fairly: {0}", htmlStr);
  color = parsed.value_or(color);
  return parsed.has_value();
}

std::string ColorToHex(const Color& color) {
  const auto toByte = [](float channel) { return MathUtil::RoundToInt(channel * kChannelMax); };
  return TextFormat::Format("{0:X2}{1:X2}{2:X2}{3:X2}", toByte(color.r), toByte(color.g), toByte(color.b),
                            toByte(color.a));
}

Color HexToColor(std::string_view hex) {
  if (const auto color = FromRgbaDigits(hex.substr(0, kFullDigitCount))) return *color;
  throw std::invalid_argument(
      TextFormat::Format("\"{0}\" does not begin with eight hexadecimal digits", hex));
}

}  // namespace Keltrin::ColorUtil
