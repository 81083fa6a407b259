/*
 * Puts the app's folder paths together as plain strings, anew on each call. Develop mode decides
 * whether the data root is the streaming assets or the data folder; the platform's subfolder is
 * appended to that root, and the file URL forms only add a prefix. The parts are joined with a
 * plain +, so each folder has to keep its closing "/".
 */
#include "framework/util/path_util.h"

#include "framework/core/app_const.h"
#include "framework/util/text_format.h"
#include "platform/assets/assets.h"
#include "platform/device/data_folder.h"

namespace Keltrin::PlatformUtil {

std::string_view PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXPlayer: return "osx";
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor: return "windows";
    case RuntimePlatform::IPhonePlayer: return "ios";
    case RuntimePlatform::Android: return "android";
    case RuntimePlatform::WebGLPlayer: return "webgl";
    case RuntimePlatform::LinuxPlayer: return "linux";
    default: return {};
  }
}

}  // namespace Keltrin::PlatformUtil

namespace Keltrin::PathUtil {

std::string RawDataPath() { return Platform::DataFolder::Path() / ""; }
std::string ProjectPath() { return Platform::Assets::Folder() / ""; }
std::string StreamingAssetsPath() { return Platform::Assets::StreamingFolder() / ""; }
std::string DataPath() { return AppConst::IsDevelopMode ? StreamingAssetsPath() : RawDataPath(); }
// Takes the platform of the build, not `RunningPlatform`, so a test that stands in another
// platform does not move this folder.
std::string PlatformSubDataPath() { return TextFormat::Format("www/{0}/", PlatformUtil::PlatformName()); }
std::string PlatformDataPath() { return DataPath() + PlatformSubDataPath(); }
std::string FileProtoStreamingAssetsPath() { return "file:///" + StreamingAssetsPath(); }
std::string FileProtoPlatformDataPath() { return "file:///" + PlatformDataPath(); }

}  // namespace Keltrin::PathUtil
