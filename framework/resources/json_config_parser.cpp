#include "framework/resources/json_config_parser.h"

#include "framework/core/app_const.h"
#include "framework/core/dispatchers.h"
#include "framework/core/messages.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/util/log_util.h"
#include "framework/util/path_util.h"
#include "framework/util/sealed_text.h"
#include "platform/core/frame_loop.h"
#include "platform/device/file.h"

namespace Keltrin {
namespace {

constexpr char kDocumentExtension[] = ".bytes";
constexpr char kSourceFolder[] = "Assets/_Res/Resources/";

}  // namespace

JsonConfigParser::JsonConfigParser(std::string assetPath, std::string configName,
                                   Delegate<JsonConfigParser&> onLoadedFunc)
    : m_assetPath(std::move(assetPath)),
      m_configName(std::move(configName)),
      m_onLoadedFunc(std::move(onLoadedFunc)) {
  EngineLoadConfig();
}

void JsonConfigParser::EngineLoadConfig() {
  if (AllConfigDict) return std::exchange(m_onLoadedFunc, nullptr)(*this);
  if (!PlatformUtil::IsEditor && !AppConst::ConfigServerVersion.empty()) {
    const std::string downloaded =
        PathConst::ConfigDir() + AppConst::ConfigServerVersion + kDocumentExtension;
    if (File::Exists(downloaded)) {
      std::string sealedText;
      ReportingFailure([&] { sealedText = File::Read(downloaded); });
      return OnLoaded(sealedText);
    }
  }
  OnLoadedTextAsset(ResMgr::Instance().Loader().SyncLoadTextAsset(m_assetPath));
}

void JsonConfigParser::IOLoadConfig() {
  m_assetPath = kSourceFolder + m_assetPath + kDocumentExtension;
  std::string sealedText;
  ReportingFailure([&] { sealedText = File::Read(m_assetPath); });
  OnLoaded(sealedText);
}

void JsonConfigParser::OnLoadedTextAsset(const Asset<TextAsset>& textAsset) {
  if (!textAsset) {
    ReportingFailure(
        [this] { throw std::runtime_error("There is no configuration document at " + m_assetPath); });
  }
  OnLoaded(textAsset->text);
}

void JsonConfigParser::OnLoaded(const std::string& sealedText) {
  ReadConfig(sealedText);
  std::exchange(m_onLoadedFunc, nullptr)(*this);
}

void JsonConfigParser::ReadConfig(const std::string& sealedText) {
  ReportingFailure([&] {
    JsonValue document = JsonValue::Parse(SealedText::Open(sealedText));
    if (!document.IsObject()) throw JsonError("the document is not an object");
    if (AllConfigDict) return;
    AllConfigDict = std::move(document);
    FrameLoop::AddStep(Phase::Shutdown, [] { AllConfigDict.reset(); });
  });
}

const JsonValue& JsonConfigParser::Table() const {
  const JsonValue& table = AllConfigDict.value()[m_configName];
  if (!table.IsArray()) throw JsonError("the document has no such table");
  return table;
}

void JsonConfigParser::ReportingFailure(const std::function<void()>& work) const {
  try {
    work();
  } catch (const std::exception& failure) {
    NotificationErrorMsg();
    LogUtil::LogErrorFormat("[JsonConfigParser]{0} Error: {1}", m_configName, LogUtil::Describe(failure));
    throw;
  }
}

void JsonConfigParser::NotificationErrorMsg() {
  WSNetMgr::Instance().state = WSNetState::ConfigParseError;
  AppDispatcher::Instance().Dispatch(AppMsg::System_ConfigInitError);
}

}  // namespace Keltrin
