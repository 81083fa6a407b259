#include "framework/resources/json_config_parser.h"

#include "framework/core/app_const.h"
#include "framework/core/dispatchers.h"
#include "framework/core/messages.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/util/log_util.h"
#include "framework/util/path_util.h"
#include "framework/util/sealed_text.h"
#include "platform/device/file.h"

namespace Keltrin {
namespace {

constexpr char kDocumentExtension[] = ".bytes";
constexpr char kSourceFolder[] = "Assets/_Res/Resources/";

std::string ReadSealedDocument(const std::string& assetPath) {
  if (!PlatformUtil::IsEditor && !AppConst::ConfigServerVersion.empty()) {
    const std::string downloaded =
        PathConst::ConfigDir() + AppConst::ConfigServerVersion + kDocumentExtension;
    if (File::Exists(downloaded)) return File::Read(downloaded);
  }
  const Asset<TextAsset> packaged = ResMgr::Instance().Loader().SyncLoadTextAsset(assetPath);
  if (!packaged) throw std::runtime_error("There is no configuration document at " + assetPath);
  return packaged->text;
}

}  // namespace

JsonConfigParser::JsonConfigParser(std::string assetPath, std::string configName,
                                   Delegate<JsonConfigParser&> onLoadedFunc)
    : m_assetPath(std::move(assetPath)),
      m_configName(std::move(configName)),
      m_onLoadedFunc(std::move(onLoadedFunc)) {
  EngineLoadConfig();
}

void JsonConfigParser::EngineLoadConfig() {
  if (!AllConfigDict) ReportingFailure([this] { ReadConfig(ReadSealedDocument(m_assetPath)); });
  std::exchange(m_onLoadedFunc, nullptr)(*this);
}

void JsonConfigParser::IOLoadConfig() {
  m_assetPath = kSourceFolder + m_assetPath + kDocumentExtension;
  ReportingFailure([this] { ReadConfig(File::Read(m_assetPath)); });
  std::exchange(m_onLoadedFunc, nullptr)(*this);
}

void JsonConfigParser::ReadConfig(const std::string& sealedText) {
  JsonValue document = JsonValue::Parse(SealedText::Open(sealedText));
  if (!document.IsObject()) throw JsonError("the document is not an object");
  if (!AllConfigDict) AllConfigDict = std::move(document);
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
