/*
 * Loads the deployment settings from a packaged JSON asset and checks the key lengths before
 * anyone receives them. Get hands out one shared copy, while Parse builds a fresh one from any
 * text.
 */
#include "framework/core/deployment_settings.h"

#include "framework/util/serialize_util.h"
#include "platform/assets/assets.h"

namespace Keltrin {
namespace {

constexpr char kFile[] = "Settings/deployment.json";
constexpr size_t kCipherSettingLength = 16;

DeploymentSettings Load() {
  const auto json = Platform::Assets::ReadFile(kFile);
  if (!json) throw std::runtime_error(std::string(kFile) + " is missing from the assets");
  return DeploymentSettings::Parse(*json);
}

}  // namespace

const DeploymentSettings& DeploymentSettings::Get() {
  // Initialised once, even with concurrent first callers. If Load throws, nothing is kept and the
  // next call reads the file again.
  static const DeploymentSettings settings = Load();
  return settings;
}

DeploymentSettings DeploymentSettings::Parse(std::string_view json) {
  try {
    auto settings = SerializeUtil::ToObject<DeploymentSettings>(json);
    if (settings.AESKey.size() != kCipherSettingLength ||
        settings.AESIVector.size() != kCipherSettingLength) {
      throw JsonError("AESKey and AESIVector must have 16 characters each");
    }
    return settings;
  } catch (const JsonError& error) {
    // Catches the length error above as well as the parser's own, to add the file name.
    throw JsonError(error.what(), kFile);
  }
}

}  // namespace Keltrin
